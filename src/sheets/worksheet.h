// Worksheets: a few exercises of a range for one or two groups, drawn from
// all exercises of the range by a sheet number, so that the same settings
// give the same sheet everywhere. No two exercises of a sheet are the same
// exercise with its rows (x1, x2, x3) in another order. Pure: no I/O.
#pragma once

#include "search/exercise_model.h"
#include "sheets/line_positions.h"
#include "sheets/sheet_limits.h"
#include "sheets/sheet_random.h"

#include <array>
#include <vector>

// Which positions a mixed sheet may hold, indexed by Position.
using PositionChoice = std::array<bool, 4>;

// What makes a sheet, of identical lines or mixed.
struct SheetSettings {
    ValueRange range; // every shown number lies in it
    // The range's exact number of identical exercises; on mixed sheets
    // also -1, for more than can be numbered (numbered_exercise_limit).
    std::int64_t total;
    int per_group;             // fewest_per_group to most_per_group
    int groups;                // fewest_groups to most_groups (A, B)
    std::int64_t sheet_number; // first_sheet_number to last_sheet_number
    // Mixed sheets only: the positions the teacher chose, and whether
    // shown numbers may repeat.
    PositionChoice positions = {true, true, true, true};
    Numbers numbers = Numbers::different;
};

// One exercise of a sheet, as the page shows it.
struct SheetExercise {
    // Its place among the range's identical exercises in the order of the
    // search, from 1; 0 for the other positions.
    std::int64_t number;
    Exercise exercise;         // what it shows
    PositionSolution solution; // its position and worked solution
};

// The exercises of a sheet: group A, then group B.
using SheetGroups = std::vector<std::vector<SheetExercise>>;

// The rows (a, u, b, w) of an exercise, sorted: the same for an exercise
// and all its reorderings, and different for any other.
using ExerciseClass = std::array<std::array<std::int64_t, 4>, 3>;

// Whether a sheet could be drawn.
enum class SheetProblem {
    none,              // the sheet is drawn
    bad_settings,      // a setting is outside its bounds, or the total
                       // is not the range's
    too_few_exercises, // fewer essentially different exercises than asked
};

// A drawn sheet: per group, its exercises in ascending order of number.
struct Sheet {
    SheetProblem problem; // none when drawn
    SheetGroups groups;   // the exercises
};

// True when the settings lie inside their limits and the range is not
// empty; the total is checked only against -1.
bool settings_in_bounds(const SheetSettings &settings);

// The exercise with its rows in order `order`, which names the rows of
// `exercise` that become rows 1, 2, 3: 0 is 1 2 3, 1 is 1 3 2, 2 is 2 1 3,
// 3 is 2 3 1, 4 is 3 1 2 and 5 is 3 2 1.
Exercise reorder_rows(const Exercise &exercise, int order);

// The class of `exercise`: it and its reorderings.
ExerciseClass class_of(const Exercise &exercise);

// Essentially different exercises among `total`: each comes in all six
// orders of its rows.
std::int64_t distinct_exercises(std::int64_t total);

// The most exercises per group that `groups` groups of a sheet can have in
// a range of `total` exercises, at most most_per_group.
int largest_per_group(std::int64_t total, int groups);

// `count` exercises of `range`, which has `total` exercises, no two of one
// class, each drawn with `random` from all of them with the same chance,
// in the order drawn, with their worked solutions; nothing when `total` is
// not the range's total. At most distinct_exercises(total) of them.
std::vector<SheetExercise> draw_identical(ValueRange range, std::int64_t total,
                                          std::size_t count,
                                          SheetRandom &random);

// Draws the sheet of `settings`.
Sheet draw_sheet(const SheetSettings &settings);
