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
              R"("pointR":[1,1,1]}]]})");
}

// One exercise of each position on a mixed sheet, with the fields of its
// worked solution.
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
    MixedSheet sheet{MixedProblem::none, {true, true, true, false}, 4, {}};
    sheet.groups = {{item(1, identical), item(0, parallel)},
                    {item(0, crossing), item(0, skew)}};
    EXPECT_EQ(
        mixed_sheet_json(sheet),
        R"({"problem":"none","positions":[true,true,true,false],)"
        R"("largest":4,"groups":[[)"
        R"({"art":"identisch","number":1,)"
        R"("values":[-6,-5,5,-3,-2,2,3,1,-1,6,4,-4],)"
        R"("quotients":[[-2,1],[-2,1],[-2,1]],"k":-2,"s":-3,)"
        R"("pointR":[-3,-3,-3]},)"
        R"({"art":"parallel","values":[1,2,3,4,5,6,9,-3,-9,-8,-10,-12],)"
        R"("quotients":[[-2,1],[-2,1],[-2,1]],"k":-2,"pointR":[2,-1,-2]}],[)"
        R"({"art":"schneidend","values":[1,2,3,4,5,6,-5,14,-2,10,-7,11],)"
        R"("quotients":[[5,2],[-7,5],[11,6]],"unequal":[0,1],"pair":[0,1],)"
        R"("check":2,"r":1,"t":1,"left":9,"right":9,"point":[5,7,9]},)"
        R"({"art":"windschief","values":[1,2,3,4,5,6,-5,14,-3,10,-7,11],)"
        R"("quotients":[[5,2],[-7,5],[11,6]],"unequal":[0,1],"pair":[0,1],)"
        R"("check":2,"r":1,"t":1,"left":9,"right":8}]]})");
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
