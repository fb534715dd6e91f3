// Mixed sheets: the list of parallel exercises; every exercise nice and of
// its position by an independent computation in exact fractions, hidden
// values varied within a group, group B matched to group A, only the
// chosen positions and spread evenly, identical exercises with their
// numbers, no class twice, pinned sheets, and the settings refused with
// their reasons.
#include "exact_positions.h"
#include "exercise_fixtures.h"
#include "parallel_listing.h"
#include "search/exercise_numbers.h"
#include "sheets/line_positions.h"
#include "sheets/mixed_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr PositionChoice all_positions = {true, true, true, true};

TEST(ListParallel, FindsOneWhereThereIsOne)
{
    struct Row {
        ValueRange range;
        bool holds;
    };
    for (const Row &row :
         {Row{{-6, 6}, true}, Row{{1, 12}, true}, Row{{2, 13}, true},
          Row{{-11, 1}, false}, Row{{100, 111}, false}, Row{{10, 60}, false},
          Row{{-6, 5}, false}})
        EXPECT_EQ(!list_parallel(row.range, 0, no_progress()).has_value(),
                  row.holds)
            << row.range.lower << ".." << row.range.upper;
}

TEST(ListParallel, ListsEveryNiceParallelExercise)
{
    // 1..12 has 1032 of them, as trying all 12! orders of its values
    // shows (the benchmark count_positions does); 102 of them keep every r
    // of the point test inside the range, as the rule now asks.
    std::optional<std::vector<Exercise>> listed =
        list_parallel({1, 12}, 4096, no_progress());
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed->size(), 1032u);
    std::set<ShownValues> distinct;
    std::size_t nice = 0;
    for (const Exercise &p : *listed) {
        std::optional<PositionSolution> solved =
            solve_position(p, NiceRules{{1, 12}});
        if (solved) {
            EXPECT_EQ(solved->position, Position::parallel);
            nice++;
        }
        distinct.insert(shown_values(p));
    }
    EXPECT_EQ(nice, 102u);
    EXPECT_EQ(distinct.size(), listed->size());
    EXPECT_FALSE(list_parallel({-6, 6}, 4096, no_progress()).has_value());
}

// The hidden values that two exercises of one position in a group must
// not share: k and s, k alone for parallel lines, r and t.
std::array<std::int64_t, 2> key_of(const exact::Found &found)
{
    switch (found.position) {
    case Position::identical:
        return {found.k, found.point_r[0]};
    case Position::parallel:
        return {found.k, 0};
    case Position::intersecting:
    case Position::skew:
        break;
    }
    return {found.r, found.t};
}

// The magnitudes of the hidden values, which group B shares with A.
std::array<std::int64_t, 4> sizes_of(const exact::Found &found)
{
    if (found.position == Position::identical ||
        found.position == Position::parallel)
        return {std::abs(found.k), std::abs(found.point_r[0]),
                std::abs(found.point_r[1]), std::abs(found.point_r[2])};
    return {std::abs(found.r), std::abs(found.t), 0, 0};
}

struct Row {
    SheetSettings settings;
    int sheets; // sheet numbers 1 to this many
    // The range is symmetric, so that every sign of a hidden value occurs
    // with its magnitude, or of one sign, so that a magnitude is a value,
    // and has plenty of classes of each magnitude for the sheet: group B
    // then matches group A in size and varies its hidden values as group
    // A does.
    bool plenty;
};

// Every exercise of every sheet of `row` is a nice exercise of the
// position it names, with the hidden values it names; checks everything
// the header promises of the sheets together.
void expect_sound(const Row &row)
{
    const SheetSettings &base = row.settings;
    const NiceRules rules{base.range, base.numbers};
    std::vector<MixedSheet> sheets;
    // The keys that occur at all, as far as any sheet shows them.
    std::array<std::set<std::array<std::int64_t, 2>>, 4> occurring;
    for (int number = 1; number <= row.sheets; number++) {
        SheetSettings settings = base;
        settings.sheet_number = number;
        sheets.push_back(draw_mixed_sheet(settings, no_progress()));
        for (const auto &group : sheets.back().groups)
            for (const LineExercise &e : group)
                if (std::optional<exact::Found> found =
                        exact::solve(e.exercise, rules))
                    occurring[static_cast<std::size_t>(found->position)].insert(
                        key_of(*found));
    }
    for (const MixedSheet &sheet : sheets) {
        ASSERT_EQ(sheet.problem, MixedProblem::none);
        ASSERT_EQ(sheet.groups.size(), static_cast<std::size_t>(base.groups));
        std::set<ExerciseClass> classes;
        std::vector<exact::Found> first_group;
        for (std::size_t g = 0; g < sheet.groups.size(); g++) {
            const auto &group = sheet.groups[g];
            ASSERT_EQ(group.size(), static_cast<std::size_t>(base.per_group));
            std::array<int, 4> held{};
            std::array<std::vector<std::array<std::int64_t, 2>>, 4> keys;
            for (std::size_t i = 0; i < group.size(); i++) {
                const LineExercise &e = group[i];
                const std::optional<exact::Found> found =
                    exact::solve(e.exercise, rules);
                ASSERT_TRUE(found.has_value());
                const Position position = found->position;
                const auto p = static_cast<std::size_t>(position);
                EXPECT_EQ(e.solution.position, position);
                EXPECT_TRUE(base.positions[p]);
                if (position == Position::identical ||
                    position == Position::parallel) {
                    EXPECT_EQ(e.solution.k, found->k);
                    EXPECT_EQ(e.solution.point_r, found->point_r);
                } else {
                    EXPECT_EQ(e.solution.r, found->r);
                    EXPECT_EQ(e.solution.t, found->t);
                }
                held[p]++;
                keys[p].push_back(key_of(*found));
                EXPECT_TRUE(classes.insert(class_of(e.exercise)).second);
                if (g == 0) {
                    first_group.push_back(*found);
                } else {
                    EXPECT_EQ(position, first_group[i].position);
                    if (row.plenty) {
                        EXPECT_EQ(sizes_of(*found), sizes_of(first_group[i]));
                    }
                }
                // Numbered: identical exercises of the search, where the
                // range's total is known.
                if (position != Position::identical || base.total < 0 ||
                    !shows_nice_numbers(e.exercise, base.range)) {
                    EXPECT_EQ(e.number, 0);
                } else {
                    const std::optional<Exercise> numbered =
                        exercise_at(base.range, e.number);
                    ASSERT_TRUE(numbered.has_value());
                    EXPECT_EQ(shown_values(*numbered),
                              shown_values(e.exercise));
                }
            }
            const int positions = static_cast<int>(std::count(
                sheet.positions.begin(), sheet.positions.end(), true));
            const int fewest = base.per_group / positions;
            for (std::size_t p = 0; p < 4; p++) {
                if (!sheet.positions[p]) {
                    EXPECT_EQ(held[p], 0);
                    continue;
                }
                EXPECT_TRUE(base.positions[p]);
                EXPECT_GE(held[p], fewest);
                EXPECT_LE(held[p], fewest + 1);
                // A key repeats only once the group holds every key seen.
                // In group B a key may also repeat where the classes of
                // the others or of the magnitudes of group A are all on
                // the sheet already.
                const std::set<std::array<std::int64_t, 2>> distinct(
                    keys[p].begin(), keys[p].end());
                if (distinct.size() < keys[p].size() &&
                    (g == 0 || row.plenty)) {
                    EXPECT_EQ(distinct, occurring[p])
                        << "position " << p << " repeats a key";
                }
            }
        }
    }
}

TEST(DrawMixedSheet, SoundInEveryKindOfRange)
{
    const PositionChoice identical_and_skew = {true, false, false, true};
    const PositionChoice parallel_only = {false, true, false, false};
    const PositionChoice no_identical = {false, true, true, true};
    const PositionChoice no_skew = {true, true, true, false};
    const Row rows[] = {
        {{{-6, 6}, 912, 12, 2, 1, all_positions}, 10, true},
        {{{-6, 6}, 912, 30, 2, 1, identical_and_skew}, 4, false},
        {{{-6, 6}, 912, 7, 2, 1, parallel_only}, 6, false},
        {{{1, 12}, 36, 12, 2, 1, all_positions}, 6, false},
        {{{-11, 1}, 0, 9, 2, 1, all_positions}, 4, false},
        {{{5, 60}, 711192, 10, 2, 1, no_identical}, 4, true},
        // More identical exercises than can be numbered.
        {{{-20, 20}, -1, 16, 2, 1, all_positions}, 4, true},
        {{{-1000, 1000}, -1, 30, 2, 1, all_positions}, 2, true},
        {{{-1000000, 1000000}, -1, 30, 2, 1, all_positions}, 2, true},
        {{{-3, 3}, 0, 12, 2, 1, all_positions, Numbers::repeated}, 6, true},
        {{{1, 9}, 0, 8, 2, 1, all_positions, Numbers::repeated}, 6, true},
        {{{-5, 5}, 0, 10, 2, 1, no_skew, Numbers::repeated}, 6, true},
        // Numbers that may repeat in a range whose identical exercises of
        // different numbers are numbered.
        {{{-6, 6}, 912, 12, 2, 1, all_positions, Numbers::repeated}, 4, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.settings.range) + " " +
                     std::to_string(row.settings.per_group));
        expect_sound(row);
    }
}

// Wide ranges hold identical exercises too, shown without a number.
TEST(DrawMixedSheet, WideRangesHoldIdenticalExercises)
{
    const MixedSheet sheet =
        draw_mixed_sheet({{-20, 20}, -1, 12, 2, 7}, no_progress());
    ASSERT_EQ(sheet.problem, MixedProblem::none);
    EXPECT_TRUE(sheet.positions[0]);
    int identical = 0;
    for (const auto &group : sheet.groups)
        for (const LineExercise &e : group)
            if (e.solution.position == Position::identical) {
                identical++;
                EXPECT_EQ(e.number, 0);
            }
    EXPECT_EQ(identical, 6);
}

std::string positions_of(const std::vector<LineExercise> &group)
{
    std::string letters;
    for (const LineExercise &e : group)
        letters += "IPSW"[static_cast<int>(e.solution.position)];
    return letters;
}

TEST(DrawMixedSheet, PinnedSheet)
{
    const MixedSheet sheet =
        draw_mixed_sheet({{-6, 6}, 912, 12, 2, 4711}, no_progress());
    ASSERT_EQ(sheet.problem, MixedProblem::none);
    EXPECT_EQ(positions_of(sheet.groups[0]), "SSPIIWPWPSIW");
    EXPECT_EQ(positions_of(sheet.groups[1]), positions_of(sheet.groups[0]));
    EXPECT_EQ(shown_values(sheet.groups[0][0].exercise),
              (ShownValues{4, 1, -2, -1, -5, -6, 6, -3, -4, 2, 3, 5}));
    EXPECT_EQ(shown_values(sheet.groups[1][0].exercise),
              (ShownValues{1, -2, 2, -4, -3, 6, 3, -6, 4, -5, -1, 5}));
}

// Points of intersection near the range: over many sheets of the newest
// rules, every coordinate of S lies in the range widened by half its
// width, and every sheet is drawn; the sheets of the earlier rules (as a
// v=2 link draws them) keep theirs. Prints the largest coordinate seen
// under each of the rules.
TEST(DrawMixedSheet, PointsOfIntersectionNearTheRange)
{
    const PositionChoice crossing = {false, false, true, true};
    struct Range {
        ValueRange range;
        Numbers numbers;
        bool aimed = false; // draws aimed at the near points (rules 5)
    };
    const Range ranges[] = {{{-6, 6}, Numbers::different},
                            {{-10, 10}, Numbers::different},
                            {{1, 9}, Numbers::repeated},
                            {{-6, 6}, Numbers::different, true},
                            {{1, 9}, Numbers::repeated, true},
                            {{-1000000, 1000000}, Numbers::different, true}};
    for (const Range &row : ranges) {
        const ValueRange near = near_range(row.range);
        std::int64_t largest_near = 0;
        std::int64_t largest_far = 0;
        int points = 0;
        for (int groups = 1; groups <= 2; groups++) {
            for (std::int64_t number = 1; number <= 35; number++) {
                SheetSettings settings{row.range, -1,       8,          groups,
                                       number,    crossing, row.numbers};
                settings.near_points = true;
                settings.aimed_points = row.aimed;
                const MixedSheet sheet =
                    draw_mixed_sheet(settings, no_progress());
                ASSERT_EQ(sheet.problem, MixedProblem::none)
                    << ::testing::PrintToString(row.range) << " " << number;
                for (const auto &group : sheet.groups)
                    for (const LineExercise &e : group) {
                        if (e.solution.position != Position::intersecting)
                            continue;
                        points++;
                        for (const std::int64_t c : e.solution.point) {
                            EXPECT_GE(c, near.lower) << number;
                            EXPECT_LE(c, near.upper) << number;
                            largest_near = std::max(largest_near, std::abs(c));
                        }
                    }
                settings.near_points = false;
                for (const auto &group :
                     draw_mixed_sheet(settings, no_progress()).groups)
                    for (const LineExercise &e : group)
                        if (e.solution.position == Position::intersecting)
                            for (const std::int64_t c : e.solution.point)
                                largest_far =
                                    std::max(largest_far, std::abs(c));
            }
        }
        EXPECT_GT(points, 0);
        std::cout << "points of intersection on "
                  << ::testing::PrintToString(row.range) << ": " << points
                  << " over 70 sheets, largest coordinate " << largest_near
                  << " (within " << near.lower << ".." << near.upper
                  << "), under the earlier rules " << largest_far << "\n";
    }
}

TEST(DrawMixedSheet, RefusesWithTheFirstReason)
{
    const PositionChoice none_chosen = {false, false, false, false};
    const PositionChoice identical_only = {true, false, false, false};
    const PositionChoice lines_in_one_direction = {true, true, false, false};
    struct Case {
        const char *what;
        SheetSettings settings;
        MixedProblem problem;
        int largest;
    };
    const Case cases[] = {
        {"no sheet number",
         {{-6, 6}, 912, 6, 1, 0},
         MixedProblem::bad_settings,
         0},
        {"three groups",
         {{-6, 6}, 912, 6, 3, 1},
         MixedProblem::bad_settings,
         0},
        {"no position chosen, range empty too",
         {{6, -6}, 0, 6, 1, 1, none_chosen},
         MixedProblem::bad_settings,
         0},
        {"a total where the range has none",
         {{-6, 6}, 0, 6, 1, 1},
         MixedProblem::bad_settings,
         0},
        {"no total where the range has some",
         {{-11, 1}, 36, 6, 1, 1},
         MixedProblem::bad_settings,
         0},
        {"empty range, too few values too",
         {{6, -6}, 0, 6, 1, 1},
         MixedProblem::empty_range,
         0},
        {"too large, too few values too",
         {{-2000000, -1999995}, 0, 6, 1, 1},
         MixedProblem::values_too_large,
         0},
        {"eleven nonzero values",
         {{-6, 5}, 0, 6, 1, 1},
         MixedProblem::too_few_values,
         0},
        {"no k fits where values start at 100",
         {{100, 111}, 0, 6, 1, 1, lines_in_one_direction},
         MixedProblem::no_position,
         0},
        {"six classes of identical exercises for two groups",
         {{1, 12}, 36, 24, 2, 1},
         MixedProblem::too_few_exercises,
         12},
        {"identical exercises alone",
         {{1, 12}, 36, 4, 2, 1, identical_only},
         MixedProblem::too_few_exercises,
         3},
        {"ten classes of identical exercises of repeated numbers in 1..3",
         {{1, 3}, 0, 6, 2, 1, identical_only, Numbers::repeated},
         MixedProblem::too_few_exercises,
         5},
    };
    for (const Case &c : cases) {
        const MixedSheet sheet = draw_mixed_sheet(c.settings, no_progress());
        EXPECT_EQ(sheet.problem, c.problem) << c.what;
        EXPECT_EQ(sheet.largest, c.largest) << c.what;
        EXPECT_TRUE(sheet.groups.empty()) << c.what;
    }
    // The same narrow range with numbers that may repeat gives a sheet.
    const SheetSettings narrow{{-6, 5},          0, 6, 2, 1, all_positions,
                               Numbers::repeated};
    EXPECT_EQ(draw_mixed_sheet(narrow, no_progress()).problem,
              MixedProblem::none);
    auto stop = [](std::int64_t) { return false; };
    EXPECT_EQ(draw_mixed_sheet({{-9, 9}, -1, 30, 2, 5}, progress_action(stop))
                  .problem,
              MixedProblem::stopped);
}

} // namespace
