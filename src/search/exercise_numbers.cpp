// Numbers and totals, both by running the search and stopping it as soon
// as the answer is known.
#include "search/exercise_numbers.h"

#include "search/exercise_search.h"

std::optional<Exercise> exercise_at(ValueRange range, std::int64_t number)
{
    std::optional<Exercise> found;
    if (number < 1)
        return found;
    std::int64_t seen = 0;
    auto take = [&](const Exercise &exercise) {
        if (++seen < number)
            return true;
        found = exercise;
        return false;
    };
    search_exercises(range, accept_action(take));
    return found;
}

ExerciseTotal count_exercises(ValueRange range, std::int64_t limit,
                              ProgressAction progress)
{
    ExerciseTotal total{0, CountState::exact};
    ProgressCounter counter{progress};
    auto count = [&](const Exercise &) {
        total.count++;
        if (total.count > limit) {
            total.state = CountState::limit_reached;
            return false;
        }
        if (!counter.step()) {
            total.state = CountState::stopped;
            return false;
        }
        return true;
    };
    search_exercises(range, accept_action(count));
    return total;
}
