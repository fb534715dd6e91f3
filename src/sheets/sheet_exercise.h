// An exercise on two lines as their sheets hold it: the lines, their
// worked solution and, for identical lines, their number; and the class of an
// exercise, which it shares with the same exercise with its rows (x1, x2, x3)
// in another order, so that a sheet can hold each class once. Pure: no I/O.
#pragma once

#include "search/exercise_model.h"
#include "sheets/line_positions.h"

#include <array>
#include <vector>

// One exercise on two lines of a sheet.
struct LineExercise {
    // Its place among the range's identical exercises in the order of the
    // search, from 1; 0 for the other positions, and for identical ones
    // where the range has more than can be numbered or the exercise shows
    // a number twice.
    std::int64_t number;
    Exercise exercise;         // what it shows
    PositionSolution solution; // its position and worked solution
};

// The exercises on two lines of a sheet: group A, then group B.
using LineGroups = std::vector<std::vector<LineExercise>>;

// The rows (a, u, b, w) of an exercise, sorted: the same for an exercise
// and all its reorderings, and different for any other.
using ExerciseClass = std::array<std::array<std::int64_t, 4>, 3>;

// The class of `exercise`: it and its reorderings.
ExerciseClass class_of(const Exercise &exercise);
