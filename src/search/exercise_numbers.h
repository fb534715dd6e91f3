// Totals of ranges: the exercises of a range counted up to a limit, each
// one's number its place in the fixed order of the search counting from 1.
// Pure: no I/O.
#pragma once

#include "search/exercise_model.h"

// How far a count got.
enum class CountState {
    exact,         // the whole range was counted
    limit_reached, // more exercises than the limit: count is a lower bound
    stopped,       // the progress action stopped it: count is a lower bound
};

// The result of count_exercises.
struct ExerciseTotal {
    std::int64_t count; // exercises counted
    CountState state;   // whether count is the total
};

// Counts the exercises of `range`. Stops at the first exercise beyond
// `limit` (the count is then limit + 1) or when `progress`, called after
// every progress_interval exercises, returns false.
ExerciseTotal count_exercises(ValueRange range, std::int64_t limit,
                              ProgressAction progress);
