// Drawn sheets of identical lines: classes of reorderings, pinned sheets,
// every exercise the one with its number, k and s varied within a group
// and matched in size between the groups, and the settings refused.
#include "exercise_fixtures.h"
#include "search/exercise_numbers.h"
#include "sheets/worksheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

TEST(Exercises, ComeInClassesOfSixReorderings)
{
    struct Case {
        ValueRange range;
        std::int64_t distinct;
    };
    for (const Case &c :
         {Case{{-6, 6}, 152}, Case{{1, 12}, 6}, Case{{-7, 7}, 2776}}) {
        const std::vector<Exercise> all = all_exercises(c.range);
        std::map<ExerciseClass, int> members;
        for (const Exercise &e : all) {
            members[class_of(e)]++;
            for (int order = 0; order < row_orders; order++)
                EXPECT_EQ(class_of(reorder_rows(e, order)), class_of(e));
        }
        EXPECT_EQ(static_cast<std::int64_t>(members.size()), c.distinct);
        EXPECT_EQ(distinct_exercises(static_cast<std::int64_t>(all.size())),
                  c.distinct);
        for (const auto &[rows, count] : members)
            EXPECT_EQ(count, row_orders);
    }
}

std::vector<std::vector<std::int64_t>> numbers_of(const Sheet &sheet)
{
    std::vector<std::vector<std::int64_t>> numbers;
    for (const auto &group : sheet.groups) {
        numbers.emplace_back();
        for (const LineExercise &n : group)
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
         {{827, 136, 467, 673, 581, 137}, {671, 36, 716, 804, 865, 657}}},
        {{{1, 12}, 36, 3, 2, 999999}, {{20, 8, 7}, {22, 5, 12}}},
        {{{-8, 8}, 163416, 4, 1, 2026}, {{94302, 101760, 116691, 55820}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.settings.sheet_number);
        Sheet sheet = draw_sheet(c.settings);
        EXPECT_EQ(sheet.problem, SheetProblem::none);
        EXPECT_EQ(numbers_of(sheet), c.numbers);
    }
    // The first exercise of the first sheet, so that any change of the
    // draw shows.
    const Sheet sheet = draw_sheet(cases[0].settings);
    ASSERT_FALSE(sheet.groups.empty());
    EXPECT_EQ(shown_values(sheet.groups[0][0].exercise),
              (ShownValues{5, -2, -6, 1, 2, -1, 4, -4, -5, 3, 6, -3}));
}

// Every exercise of a sheet is the exercise with its number, the groups
// are as large as asked, and no two exercises share a class. Within group
// A, k and s repeat only where the range has no other (`occurring` lists
// all it has). Where the range has `plenty` of classes for the sheet and
// is symmetric about 0, so that every sign occurs with each magnitude,
// the same holds in group B, and its exercise i has the magnitudes of k
// and s of exercise i of group A.
void expect_sound(
    const SheetSettings &settings, const Sheet &sheet,
    const std::set<std::pair<std::int64_t, std::int64_t>> &occurring,
    bool plenty)
{
    ASSERT_EQ(sheet.problem, SheetProblem::none);
    ASSERT_EQ(sheet.groups.size(), static_cast<std::size_t>(settings.groups));
    const bool matched =
        plenty && settings.range.lower == -settings.range.upper;
    std::set<ExerciseClass> classes;
    for (std::size_t g = 0; g < sheet.groups.size(); g++) {
        const auto &group = sheet.groups[g];
        ASSERT_EQ(group.size(), static_cast<std::size_t>(settings.per_group));
        std::set<std::pair<std::int64_t, std::int64_t>> hidden;
        for (std::size_t i = 0; i < group.size(); i++) {
            const LineExercise &n = group[i];
            const LineExercise &model = sheet.groups[0][i];
            if (matched) {
                EXPECT_EQ(std::abs(n.solution.k), std::abs(model.solution.k));
                EXPECT_EQ(std::abs(n.solution.point_r[0]),
                          std::abs(model.solution.point_r[0]));
            }
            hidden.emplace(n.solution.k, n.solution.point_r[0]);
            std::optional<Exercise> e = exercise_at(settings.range, n.number);
            ASSERT_TRUE(e.has_value());
            EXPECT_EQ(shown_values(*e), shown_values(n.exercise));
            EXPECT_EQ(n.solution.position, Position::identical);
            EXPECT_EQ(n.solution.k, e->k);
            EXPECT_EQ(n.solution.point_r, (Vector{e->s, e->s, e->s}));
            EXPECT_TRUE(classes.insert(class_of(n.exercise)).second)
                << "exercise " << n.number << " repeats a class";
        }
        if (hidden.size() < group.size() && (g == 0 || matched)) {
            EXPECT_EQ(hidden, occurring) << "k and s repeat";
        }
    }
}

// The k and s of every exercise of `range`.
std::set<std::pair<std::int64_t, std::int64_t>>
hidden_values_in(ValueRange range)
{
    std::set<std::pair<std::int64_t, std::int64_t>> hidden;
    for (const Exercise &e : all_exercises(range))
        hidden.emplace(e.k, e.s);
    return hidden;
}

TEST(DrawSheet, EachClassOnceHiddenValuesVariedAndMatched)
{
    const auto wide = hidden_values_in({-6, 6});
    const auto narrow = hidden_values_in({1, 12});
    for (std::int64_t number = 1; number <= 40; number++) {
        expect_sound({{-6, 6}, 912, 6, 2, number},
                     draw_sheet({{-6, 6}, 912, 6, 2, number}), wide, true);
        // 48 of the 152 classes: the magnitudes of k and s of group A may
        // have no class left for group B.
        expect_sound({{-6, 6}, 912, 24, 2, number},
                     draw_sheet({{-6, 6}, 912, 24, 2, number}), wide, false);
        // 1..12 has six classes: a sheet of six takes them all.
        expect_sound({{1, 12}, 36, 3, 2, number},
                     draw_sheet({{1, 12}, 36, 3, 2, number}), narrow, false);
    }
}

TEST(DrawSheet, ReachesTheFirstAndLastExercise)
{
    std::set<std::int64_t> drawn;
    for (std::int64_t number = 1; number <= 60; number++)
        for (const auto &group : draw_sheet({{1, 12}, 36, 6, 1, number}).groups)
            for (const LineExercise &n : group)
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

} // namespace
