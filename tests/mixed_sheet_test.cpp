// Mixed sheets: the list of parallel exercises, pinned sheets, positions
// spread evenly over each group, every exercise nice and of its position,
// no class twice, and the settings refused.
#include "search/exercise_numbers.h"
#include "sheets/line_positions.h"
#include "sheets/mixed_sheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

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

std::string positions_of(const std::vector<SheetExercise> &group)
{
    std::string letters;
    for (const SheetExercise &e : group)
        letters += "IPSW"[static_cast<int>(e.solution.position)];
    return letters;
}

TEST(DrawMixedSheet, PinnedSheets)
{
    MixedSheet sheet =
        draw_mixed_sheet({{-6, 6}, 912, 12, 2, 4711}, no_progress());
    ASSERT_EQ(sheet.problem, MixedProblem::none);
    EXPECT_EQ(positions_of(sheet.groups[0]), "SSPIIWPWPSIW");
    EXPECT_EQ(positions_of(sheet.groups[1]), "PWSIPWIISWSP");
    const Exercise &first = sheet.groups[0][0].exercise;
    EXPECT_EQ(first.a, (Vector{-4, 6, -6}));
    EXPECT_EQ(first.u, (Vector{5, -5, 4}));
    EXPECT_EQ(first.b, (Vector{3, 2, 1}));
    EXPECT_EQ(first.w, (Vector{-2, -1, -3}));

    MixedSheet narrow = draw_mixed_sheet({{-11, 1}, 0, 5, 1, 7}, no_progress());
    ASSERT_EQ(narrow.problem, MixedProblem::none);
    EXPECT_EQ(narrow.positions,
              (std::array<bool, 4>{false, false, true, true}));
    EXPECT_EQ(positions_of(narrow.groups[0]), "SWSWW");
}

// Each group holds each position the range has floor(n/k) or ceil(n/k)
// times, every exercise is nice and of its position, identical ones are
// the exercises with their numbers, and no class is there twice.
TEST(DrawMixedSheet, EvenNiceAndEachClassOnce)
{
    struct Row {
        ValueRange range;
        std::int64_t identical_total;
        int per_group;
        int positions;
    };
    for (const Row &row : {Row{{-6, 6}, 912, 7, 4}, Row{{-6, 6}, 912, 30, 4},
                           Row{{-11, 1}, 0, 9, 2}, Row{{-9, 9}, -1, 10, 3}}) {
        for (std::int64_t number = 1; number <= 3; number++) {
            MixedSheet sheet = draw_mixed_sheet(
                {row.range, row.identical_total, row.per_group, 2, number},
                no_progress());
            ASSERT_EQ(sheet.problem, MixedProblem::none);
            std::set<ExerciseClass> classes;
            for (const auto &group : sheet.groups) {
                ASSERT_EQ(group.size(),
                          static_cast<std::size_t>(row.per_group));
                std::array<int, 4> held{};
                for (const SheetExercise &e : group) {
                    std::optional<PositionSolution> again =
                        solve_position(e.exercise, NiceRules{row.range});
                    ASSERT_TRUE(again.has_value());
                    EXPECT_EQ(again->position, e.solution.position);
                    held[static_cast<std::size_t>(e.solution.position)]++;
                    EXPECT_TRUE(classes.insert(class_of(e.exercise)).second);
                    if (e.solution.position == Position::identical) {
                        const std::optional<Exercise> numbered =
                            exercise_at(row.range, e.number);
                        ASSERT_TRUE(numbered.has_value());
                        EXPECT_EQ(shown_values(*numbered),
                                  shown_values(e.exercise));
                    }
                }
                const int fewest = row.per_group / row.positions;
                for (std::size_t p = 0; p < 4; p++) {
                    if (!sheet.positions[p]) {
                        EXPECT_EQ(held[p], 0);
                        continue;
                    }
                    EXPECT_GE(held[p], fewest);
                    EXPECT_LE(held[p], fewest + 1);
                }
            }
        }
    }
}

TEST(DrawMixedSheet, RefusesWhatItCannotDraw)
{
    struct Row {
        SheetSettings settings;
        MixedProblem problem;
        int largest;
    };
    const Row rows[] = {
        {{{-2000000, 0}, -1, 6, 1, 1}, MixedProblem::values_too_large, 0},
        {{{-6, 5}, 0, 6, 1, 1}, MixedProblem::no_position, 0},
        {{{1, 12}, 36, 24, 2, 1}, MixedProblem::too_few_exercises, 12},
        {{{-6, 6}, 912, 6, 1, 0}, MixedProblem::bad_settings, 0},
    };
    for (const Row &row : rows) {
        MixedSheet sheet = draw_mixed_sheet(row.settings, no_progress());
        EXPECT_EQ(sheet.problem, row.problem) << row.settings.range.lower;
        EXPECT_EQ(sheet.largest, row.largest) << row.settings.range.lower;
    }
    auto stop = [](std::int64_t) { return false; };
    EXPECT_EQ(draw_mixed_sheet({{-9, 9}, -1, 30, 2, 5}, progress_action(stop))
                  .problem,
              MixedProblem::stopped);
}

} // namespace
