// Worksheets: a few exercises of a range for one or two groups, drawn from
// the sheet number, so that the same settings give the same sheet
// everywhere. Each exercise is drawn by its hidden values first (k and s,
// k and the point test's r, or r and t), evenly among those that occur in
// the range, and then built from them. Within a group no two exercises of
// one position share their hidden values while the range has others;
// exercise i of group B has the position of exercise i of group A and
// hidden values of the same sizes where the range allows. No two
// exercises of a sheet are the same exercise with its rows (x1, x2, x3) in
// another order. Pure: no I/O.
#pragma once

#include "search/actions.h"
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
    // search, from 1; 0 for the other positions, and for identical ones
    // where the range has more than can be numbered or the exercise shows
    // a number twice.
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

// A drawn sheet: per group, its exercises in the order drawn, so that
// exercise i of each group is of the same kind.
struct Sheet {
    SheetProblem problem; // none when drawn
    SheetGroups groups;   // the exercises
};

// True when the settings other than the range lie inside their limits;
// the total is checked only against -1, the positions only for one chosen.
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

// What draw_groups drew.
struct DrawnGroups {
    SheetGroups groups; // every group, when complete
    bool complete;      // false when stopped or short of classes
    // When short: the position that ran out of classes, and how many of
    // its exercises the sheet held then, its classes as far as the draw
    // could find them.
    Position short_of;
    int found;
};

// The exercises of a sheet whose groups each hold the positions `order`
// in that order, for `groups` groups, nice by `rules`, drawn with `random`
// as the header comment says, with their worked solutions; identical ones
// still without their numbers. Incomplete when `steps` was stopped or no
// exercise of a class not yet on the sheet could be found within the
// bounded number of builds a sheet may take.
DrawnGroups draw_groups(const std::vector<Position> &order, int groups,
                        NiceRules rules, SheetRandom &random,
                        ProgressCounter &steps);

// What one walk of the search found for the identical exercises of a sheet.
struct NumberWalk {
    bool all_met;        // every exercise that the search holds was met
    std::int64_t walked; // exercises walked, the range's total when the
                         // walk went to the end
};

// Gives every identical exercise of `groups` that shows twelve different
// numbers its number in the search of `range`, in one walk that stops when
// all are met or, with `to_end`, goes on to count the whole range.
NumberWalk number_identical(ValueRange range, SheetGroups &groups, bool to_end);

// Draws the sheet of identical lines of `settings`; one walk of the whole
// range numbers its exercises and checks that the total is the range's.
Sheet draw_sheet(const SheetSettings &settings);
