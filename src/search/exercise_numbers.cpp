// Totals, by running the search and stopping it as soon as the answer is
// known.
#include "search/exercise_numbers.h"

#include "search/exercise_search.h"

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
