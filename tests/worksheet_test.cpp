// Exercise numbers, totals with a limit, the generator of sheets, drawn
// sheets and worked solutions.
#include "search/exercise_numbers.h"
#include "search/exercise_search.h"
#include "sheets/sheet_json.h"
#include "sheets/sheet_random.h"
#include "sheets/worksheet.h"
#include "worked_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

namespace {

std::vector<Exercise> all_exercises(ValueRange range)
{
    std::vector<Exercise> found;
    auto keep = [&found](const Exercise &e) {
        found.push_back(e);
        return true;
    };
    search_exercises(range, accept_action(keep));
    return found;
}

using Shown = std::array<double, 12>;

Shown shown_of(const Exercise &e)
{
    return {e.a1, e.a2, e.a3, e.u1, e.u2, e.u3,
            e.b1, e.b2, e.b3, e.w1, e.w2, e.w3};
}

// The rows (a, u, b, w) of an exercise sorted, which is the same for an
// exercise and all its reorderings and different for any other.
std::array<std::array<double, 4>, 3> class_of(const Exercise &e)
{
    std::array<std::array<double, 4>, 3> rows = {{{e.a1, e.u1, e.b1, e.w1},
                                                  {e.a2, e.u2, e.b2, e.w2},
                                                  {e.a3, e.u3, e.b3, e.w3}}};
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST(ExerciseAt, IsTheSearchsExerciseAtThatPlace)
{
    for (ValueRange range : {ValueRange{-6, 6}, ValueRange{1, 12},
                             ValueRange{-7, 7}, ValueRange{5, -5}}) {
        SCOPED_TRACE(testing::Message() << range.lower << ".." << range.upper);
        const std::vector<Exercise> all = all_exercises(range);
        const auto total = static_cast<std::int64_t>(all.size());
        for (std::int64_t number : {std::int64_t{1}, total / 2 + 1, total}) {
            if (number < 1 || number > total)
                continue;
            std::optional<Exercise> e = exercise_at(range, number);
            ASSERT_TRUE(e.has_value()) << number;
            EXPECT_EQ(shown_of(*e),
                      shown_of(all[static_cast<std::size_t>(number - 1)]));
        }
        EXPECT_FALSE(exercise_at(range, total + 1).has_value());
        EXPECT_FALSE(exercise_at(range, 0).has_value());
    }
}

TEST(CountExercises, StopsAtTheLimitOrWhenAskedTo)
{
    struct Case {
        ValueRange range;
        std::int64_t limit;
        ExerciseTotal expected;
    };
    const Case cases[] = {
        {{-6, 6}, 3000000, {912, CountState::exact}},
        {{-6, 6}, 912, {912, CountState::exact}},
        {{-6, 6}, 911, {912, CountState::limit_reached}},
        {{-8, 8}, 100000, {100001, CountState::limit_reached}},
        {{1, 12}, 0, {1, CountState::limit_reached}},
        {{2, 13}, 10, {0, CountState::exact}},
        {{5, -5}, 10, {0, CountState::exact}},
    };
    for (const Case &c : cases) {
        ExerciseTotal got = count_exercises(c.range, c.limit, no_progress());
        EXPECT_EQ(got.count, c.expected.count) << c.range.lower;
        EXPECT_EQ(got.state, c.expected.state) << c.range.lower;
    }
}

TEST(CountExercises, ReportsProgressAndCanBeStopped)
{
    std::vector<std::int64_t> seen;
    auto watch = [&seen](std::int64_t counted) {
        seen.push_back(counted);
        return seen.size() < 2;
    };
    ExerciseTotal got =
        count_exercises({-8, 8}, 3000000, progress_action(watch));
    EXPECT_EQ(seen, (std::vector<std::int64_t>{progress_interval,
                                               2 * progress_interval}));
    EXPECT_EQ(got.count, 2 * progress_interval);
    EXPECT_EQ(got.state, CountState::stopped);
}

TEST(WhyNoExercise, NamesTheArgument)
{
    struct Case {
        ValueRange range;
        EmptyReason reason;
    };
    const Case cases[] = {
        {{5, -5}, EmptyReason::empty_range},
        {{-6, 5}, EmptyReason::too_few_values},
        {{1, 12}, EmptyReason::none},
        {{-12, 1}, EmptyReason::no_factor},
        {{32, 1120}, EmptyReason::values_too_large},
        {{2, 13}, EmptyReason::none}, // empty, but only a walk shows it
        {{-6, 6}, EmptyReason::none},
    };
    for (const Case &c : cases)
        EXPECT_EQ(why_no_exercise(c.range), c.reason) << c.range.lower;
}

TEST(SheetRandom, IsSplitMix64)
{
    // The published first outputs of SplitMix64 from the state 0.
    SheetRandom random(0);
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(random.next(), 0x06C45D188009454Fu);
}

TEST(SheetRandom, DrawsDistinctNumbersBelowTheBound)
{
    SheetRandom random(4711);
    for (std::uint64_t n : {1u, 2u, 7u, 152u}) {
        for (std::uint64_t m = 0; m <= std::min<std::uint64_t>(n, 12); m++) {
            std::vector<std::uint64_t> drawn = random.distinct_below(n, m);
            random.shuffle(drawn);
            std::set<std::uint64_t> distinct(drawn.begin(), drawn.end());
            EXPECT_EQ(distinct.size(), m);
            EXPECT_TRUE(distinct.empty() || *distinct.rbegin() < n);
        }
    }
}

TEST(Exercises, ComeInClassesOfSixReorderings)
{
    struct Case {
        ValueRange range;
        std::int64_t distinct;
    };
    for (const Case &c :
         {Case{{-6, 6}, 152}, Case{{1, 12}, 6}, Case{{-7, 7}, 2776}}) {
        const std::vector<Exercise> all = all_exercises(c.range);
        std::map<std::array<std::array<double, 4>, 3>, int> members;
        for (const Exercise &e : all)
            members[class_of(e)]++;
        EXPECT_EQ(static_cast<std::int64_t>(members.size()), c.distinct);
        EXPECT_EQ(distinct_exercises(static_cast<std::int64_t>(all.size())),
                  c.distinct);
        for (const auto &[rows, count] : members)
            EXPECT_EQ(count, row_orders);
    }
}

TEST(SolveIdentical, GivesTheHiddenFactorAndParameter)
{
    for (const Exercise &e : all_exercises({-6, 6})) {
        IdenticalSolution solution = solve_identical(e);
        EXPECT_EQ(solution.k, static_cast<std::int64_t>(e.k));
        EXPECT_EQ(solution.s, static_cast<std::int64_t>(e.s));
    }
}

std::vector<std::vector<std::int64_t>> numbers_of(const Sheet &sheet)
{
    std::vector<std::vector<std::int64_t>> numbers;
    for (const auto &group : sheet.groups) {
        numbers.emplace_back();
        for (const NumberedExercise &n : group)
            numbers.back().push_back(n.number);
    }
    return numbers;
}

TEST(DrawSheet, PinnedSheets)
{
    struct Case {
        SheetSettings settings;
        std::vector<std::vector<std::int64_t>> numbers;
    };
    const Case cases[] = {
        {{{-6, 6}, 912, 6, 2, 4711},
         {{98, 500, 516, 555, 890, 911}, {30, 184, 207, 232, 526, 550}}},
        {{{-6, 6}, 912, 6, 1, 1}, {{318, 570, 707, 778, 782, 826}}},
        {{{1, 12}, 36, 3, 2, 999999}, {{3, 7, 18}, {19, 22, 23}}},
        {{{-8, 8}, 163416, 4, 1, 2026}, {{9498, 39632, 51411, 62953}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.settings.sheet_number);
        Sheet sheet = draw_sheet(c.settings);
        EXPECT_EQ(sheet.problem, SheetProblem::none);
        EXPECT_EQ(numbers_of(sheet), c.numbers);
    }
}

// Every exercise of a sheet is the exercise with its number, the groups
// are as large as asked, and no two exercises share a class.
void expect_sound(const SheetSettings &settings, const Sheet &sheet)
{
    ASSERT_EQ(sheet.problem, SheetProblem::none);
    ASSERT_EQ(sheet.groups.size(), static_cast<std::size_t>(settings.groups));
    std::set<std::array<std::array<double, 4>, 3>> classes;
    for (const auto &group : sheet.groups) {
        ASSERT_EQ(group.size(), static_cast<std::size_t>(settings.per_group));
        for (const NumberedExercise &n : group) {
            std::optional<Exercise> e = exercise_at(settings.range, n.number);
            ASSERT_TRUE(e.has_value());
            EXPECT_EQ(shown_of(*e), shown_of(n.exercise));
            EXPECT_TRUE(classes.insert(class_of(n.exercise)).second)
                << "exercise " << n.number << " repeats a class";
        }
    }
}

TEST(DrawSheet, HoldsEachClassOnceAcrossBothGroups)
{
    for (std::int64_t number = 1; number <= 40; number++) {
        expect_sound({{-6, 6}, 912, 24, 2, number},
                     draw_sheet({{-6, 6}, 912, 24, 2, number}));
        // 1..12 has six classes: a sheet of six takes them all.
        expect_sound({{1, 12}, 36, 3, 2, number},
                     draw_sheet({{1, 12}, 36, 3, 2, number}));
    }
}

TEST(DrawSheet, ReachesTheFirstAndLastExercise)
{
    std::set<std::int64_t> drawn;
    for (std::int64_t number = 1; number <= 60; number++)
        for (const auto &group : draw_sheet({{1, 12}, 36, 6, 1, number}).groups)
            for (const NumberedExercise &n : group)
                drawn.insert(n.number);
    EXPECT_TRUE(drawn.count(1));
    EXPECT_TRUE(drawn.count(36));
}

TEST(DrawSheet, RefusesWhatItCannotDraw)
{
    struct Case {
        SheetSettings settings;
        SheetProblem problem;
    };
    const Case cases[] = {
        {{{1, 12}, 36, 4, 2, 1}, SheetProblem::too_few_exercises},
        {{{1, 12}, 36, 7, 1, 1}, SheetProblem::too_few_exercises},
        {{{2, 13}, 0, 1, 1, 1}, SheetProblem::too_few_exercises},
        {{{-6, 6}, 912, 6, 1, 0}, SheetProblem::bad_settings},
        {{{-6, 6}, 912, 6, 1, 1000000}, SheetProblem::bad_settings},
        {{{-6, 6}, 912, 6, 3, 1}, SheetProblem::bad_settings},
        {{{-6, 6}, 912, 0, 1, 1}, SheetProblem::bad_settings},
        {{{-6, 6}, 912, most_per_group + 1, 1, 1}, SheetProblem::bad_settings},
        {{{-6, 6}, 918, 24, 2, 7}, SheetProblem::bad_settings},
        {{{6, -6}, 0, 1, 1, 1}, SheetProblem::bad_settings},
    };
    for (const Case &c : cases)
        EXPECT_EQ(draw_sheet(c.settings).problem, c.problem)
            << c.settings.per_group << " " << c.settings.sheet_number;
    EXPECT_EQ(largest_per_group(36, 2), 3);
    EXPECT_EQ(largest_per_group(912, 2), most_per_group);
}

TEST(SheetJson, IsWhatThePageReads)
{
    EXPECT_EQ(total_json({-6, 6}, {912, CountState::exact}),
              R"({"count":912,"state":"exact","reason":"none"})");
    EXPECT_EQ(total_json({-12, 1}, {0, CountState::exact}),
              R"({"count":0,"state":"exact","reason":"no_factor"})");
    EXPECT_EQ(total_json({-20, 20}, {3000001, CountState::limit_reached}),
              R"({"count":3000001,"state":"limit","reason":"none"})");
    const SheetSettings settings{{1, 12}, 36, 1, 1, 5};
    Sheet sheet{SheetProblem::none, {{{1, *exercise_at(settings.range, 1)}}}};
    EXPECT_EQ(sheet_json(settings, sheet),
              R"({"problem":"none","distinct":6,"largest":6,"groups":[[)"
              R"({"art":"identisch","number":1,)"
              R"("values":[1,3,9,6,5,2,7,8,11,12,10,4],)"
              R"("quotients":[[2,1],[2,1],[2,1]],"k":2,"s":1,)"
              R"("pointR":[1,1,1]}]]})");
}

} // namespace
