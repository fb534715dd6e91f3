// Exercise numbers and totals: the exercise at each place of the search,
// counts up to a limit, and progress reports that can stop a count.
#include "exercise_fixtures.h"
#include "search/exercise_numbers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the early-stopping walk of exercise_at against the full list from all_exercises, which
// visits the same search order to its end.
TEST(ExerciseAt, IsTheSearchsExerciseAtThatPlace)
{
    for (ValueRange range : {ValueRange{-6, 6}, ValueRange{1, 12},
                             ValueRange{-7, 7}, ValueRange{5, -5}}) {
        SCOPED_TRACE(testing::Message() << range.lower << ".." << range.upper);
        const std::vector<Exercise> all = all_exercises(range);
        const auto total = static_cast<std::int64_t>(all.size());
        // First, middle and last place: for the 912 exercises of -6..6 these are 1, 457 and 912.
        for (std::int64_t number : {std::int64_t{1}, total / 2 + 1, total}) {
            // An empty range such as 5..-5 has total 0, so all three numbers are skipped and the
            // list is never indexed.
            if (number < 1 || number > total)
                continue;
            std::optional<Exercise> e = exercise_at(range, number);
            ASSERT_TRUE(e.has_value()) << number;
            const Exercise &expected =
                all[static_cast<std::size_t>(number - 1)];
            // choice_of leaves out b and w, so the shown values are compared as well.
            EXPECT_EQ(choice_of(*e), choice_of(expected));
            EXPECT_EQ(shown_values(*e), shown_values(expected));
        }
        // One past the end, the walk runs out before reaching the number; 0 is turned down before
        // any search.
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
    // A count that passes its limit ends at limit + 1, which proves there are more: 912 exercises
    // are exact with limit 912, but limit 911 gives 912 and limit_reached.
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
        // True after the first report, false after the second, which ends the count there, well
        // before the range is exhausted.
        return seen.size() < 2;
    };
    ExerciseTotal got =
        count_exercises({-8, 8}, 1000000, progress_action(watch));
    EXPECT_EQ(seen, (std::vector<std::int64_t>{progress_interval,
                                               2 * progress_interval}));
    EXPECT_EQ(got.count, 2 * progress_interval);
    EXPECT_EQ(got.state, CountState::stopped);
}

} // namespace
