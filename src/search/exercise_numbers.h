// Names for exercises: every exercise of a range has a number, its place in
// the fixed order of the search counting from 1, so "exercise 17 of -6..6"
// names one exercise for good; and the total of a range, counted up to a
// limit. Pure: no I/O.
#pragma once

#include "search/exercise_model.h"

#include <optional>

// The exercise with `number` (counting from 1) of `range`, if there is one.
// So far the tests alone ask for an exercise by its number, to check the
// numbers on sheets; a sheet finds all of its exercises in one walk.
std::optional<Exercise> exercise_at(ValueRange range, std::int64_t number);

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
