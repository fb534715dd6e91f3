// JSON as the page reads it: the writer's commas and nesting, totals, and
// the exercises of both kinds of sheet in one form.
#include "exercise_fixtures.h"
#include "search/exercise_numbers.h"
#include "sheets/json_writer.h"
#include "sheets/mixed_sheet.h"
#include "sheets/sheet_json.h"
#include "sheets/worksheet.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

TEST(JsonWriter, PutsCommasBetweenMembersAndNothingElse)
{
    JsonWriter json;
    json.begin_object();
    json.key("empty");
    json.begin_array();
    json.end_array();
    json.integer_field("n", -7);
    json.key("nested");
    json.begin_array();
    json.integers(std::array<int, 2>{1, 2});
    json.begin_object();
    json.end_object();
    json.boolean(false);
    json.word("w");
    json.end_array();
    json.word_field("last", "x");
    json.end_object();
    EXPECT_EQ(
        json.text(),
        R"({"empty":[],"n":-7,"nested":[[1,2],{},false,"w"],"last":"x"})");
}

TEST(SheetJson, TotalsAndAnIdenticalSheet)
{
    EXPECT_EQ(total_json({-6, 6}, {912, CountState::exact}),
              R"({"count":912,"state":"exact","reason":"none"})");
    EXPECT_EQ(total_json({-12, 1}, {0, CountState::exact}),
              R"({"count":0,"state":"exact","reason":"no_factor"})");
    EXPECT_EQ(total_json({-20, 20}, {3000001, CountState::limit_reached}),
              R"({"count":3000001,"state":"limit","reason":"none"})");
    const SheetSettings settings{{1, 12}, 36, 1, 1, 5};
    const Exercise first = *exercise_at(settings.range, 1);
    const Sheet sheet{SheetProblem::none,
                      {{{1, first, identical_solution(first)}}}};
    EXPECT_EQ(sheet_json(settings, sheet),
              R"({"problem":"none","distinct":6,"largest":6,"groups":[[)"
              R"({"art":"identisch","number":1,)"
              R"("values":[1,3,9,6,5,2,7,8,11,12,10,4],)"
              R"("quotients":[[2,1],[2,1],[2,1]],"k":2,"s":1,)"
              R"("pointR":[1,1,1],"steps":{"factors":[{"row":0,"k":[2,1]},)"
              R"({"row":1,"k":[2,1]},{"row":2,"k":[2,1]}],)"
              R"("points":[{"row":0,"difference":6,"r":1},)"
              R"({"row":1,"difference":5,"r":1},)"
              R"({"row":2,"difference":2,"r":1}]}}]]})");
}

// One exercise of each position on a mixed sheet, and one whose equations
// I and II do not determine r and t, with the fields of their worked and
// written solutions.
TEST(SheetJson, MixedSheetWithEveryPosition)
{
    const ValueRange range{-20, 20};
    const auto item = [&](std::int64_t number, const Exercise &e) {
        return SheetExercise{number, e, *solve_position(e, NiceRules{range})};
    };
    const Exercise identical = exercise_of({-6, -5, 5, -3, -2, 2, -2, -3});
    const Exercise parallel{{1, 2, 3},      {4, 5, 6}, {9, -3, -9},
                            {-8, -10, -12}, 0,         0};
    const Exercise crossing{{1, 2, 3},    {4, 5, 6}, {-5, 14, -2},
                            {10, -7, 11}, 0,         0};
    const Exercise skew{{1, 2, 3}, {4, 5, 6}, {-5, 14, -3}, {10, -7, 11}, 0, 0};
    const Exercise by_i_and_iii{{1, -2, 7}, {2, 3, 5}, {9, 10, 16},
                                {4, 6, -1}, 0,         0};
    MixedSheet sheet{MixedProblem::none, {true, true, true, false}, 4, {}};
    sheet.groups = {{item(1, identical), item(0, parallel)},
                    {item(0, crossing), item(0, skew), item(0, by_i_and_iii)}};
    EXPECT_EQ(
        mixed_sheet_json(sheet),
        R"({"problem":"none","positions":[true,true,true,false],)"
        R"("largest":4,"groups":[[)"
        R"({"art":"identisch","number":1,)"
        R"("values":[-6,-5,5,-3,-2,2,3,1,-1,6,4,-4],)"
        R"("quotients":[[-2,1],[-2,1],[-2,1]],"k":-2,"s":-3,)"
        R"("pointR":[-3,-3,-3],"steps":{"factors":[{"row":0,"k":[-2,1]},)"
        R"({"row":1,"k":[-2,1]},{"row":2,"k":[-2,1]}],)"
        R"("points":[{"row":0,"difference":9,"r":-3},)"
        R"({"row":1,"difference":6,"r":-3},)"
        R"({"row":2,"difference":-6,"r":-3}]}},)"
        R"({"art":"parallel","values":[1,2,3,4,5,6,9,-3,-9,-8,-10,-12],)"
        R"("quotients":[[-2,1],[-2,1],[-2,1]],"k":-2,"pointR":[2,-1,-2],)"
        R"("steps":{"factors":[{"row":0,"k":[-2,1]},{"row":1,"k":[-2,1]},)"
        R"({"row":2,"k":[-2,1]}],"points":[{"row":0,"difference":8,"r":2},)"
        R"({"row":1,"difference":-5,"r":-1},)"
        R"({"row":2,"difference":-12,"r":-2}]}}],[)"
        R"({"art":"schneidend","values":[1,2,3,4,5,6,-5,14,-2,10,-7,11],)"
        R"("quotients":[[5,2],[-7,5],[11,6]],"unequal":[0,1],"pair":[0,1],)"
        R"("check":2,"r":1,"t":1,"left":9,"right":9,"point":[5,7,9],)"
        R"("steps":{"factors":[{"row":0,"k":[5,2]},{"row":1,"k":[-7,5]}],)"
        R"("system":[[4,-10,-6],[5,7,12],[6,-11,-5]],)"
        R"("elimination":{"eliminated":"r","rows":[1,0],"factors":[4,5],)"
        R"("subtract":true,"scaled":[[20,28,48],[20,-50,-30]],)"
        R"("combined":[0,78,78],"value":1},)"
        R"("substitution":{"row":0,"product":-10,"rest":4,"value":1},)"
        R"("products":[4,5,6]}},)"
        R"({"art":"windschief","values":[1,2,3,4,5,6,-5,14,-3,10,-7,11],)"
        R"("quotients":[[5,2],[-7,5],[11,6]],"unequal":[0,1],"pair":[0,1],)"
        R"("check":2,"r":1,"t":1,"left":9,"right":8,)"
        R"("steps":{"factors":[{"row":0,"k":[5,2]},{"row":1,"k":[-7,5]}],)"
        R"("system":[[4,-10,-6],[5,7,12],[6,-11,-6]],)"
        R"("elimination":{"eliminated":"r","rows":[1,0],"factors":[4,5],)"
        R"("subtract":true,"scaled":[[20,28,48],[20,-50,-30]],)"
        R"("combined":[0,78,78],"value":1},)"
        R"("substitution":{"row":0,"product":-10,"rest":4,"value":1}}},)"
        R"({"art":"schneidend","values":[1,-2,7,2,3,5,9,10,16,4,6,-1],)"
        R"("quotients":[[2,1],[2,1],[-1,5]],"unequal":[0,2],"pair":[0,2],)"
        R"("check":1,"r":2,"t":-1,"left":4,"right":4,"point":[5,4,17],)"
        R"("steps":{"factors":[{"row":0,"k":[2,1]},{"row":1,"k":[2,1]},)"
        R"({"row":2,"k":[-1,5]}],"system":[[2,-4,8],[3,-6,12],[5,1,9]],)"
        R"("passed":{"rows":[0,1],"times":[3,2]},)"
        R"("elimination":{"eliminated":"t","rows":[0,2],"factors":[1,4],)"
        R"("subtract":false,"scaled":[[2,-4,8],[20,4,36]],)"
        R"("combined":[22,0,44],"value":2},)"
        R"("substitution":{"row":2,"product":10,"rest":-1,"value":-1},)"
        R"("products":[4,6,10]}}]]})");
}

TEST(SheetJson, ProblemsWithoutExercises)
{
    const MixedSheet stopped{MixedProblem::stopped, {}, 0, {}};
    EXPECT_EQ(mixed_sheet_json(stopped),
              R"({"problem":"stopped","positions":[false,false,false,false],)"
              R"("largest":0,"groups":[]})");
    const SheetSettings settings{{1, 12}, 36, 7, 1, 5};
    EXPECT_EQ(sheet_json(settings, {SheetProblem::too_few_exercises, {}}),
              R"({"problem":"too_few","distinct":6,"largest":6,"groups":[]})");
}

} // namespace
