// Worksheets: what makes a sheet, of identical lines or mixed, and the
// sheets of identical lines: a few exercises of a range for one or two
// groups, drawn from the sheet number as group_draw.h says, so that the
// same settings give the same sheet everywhere, each with its number in
// the range. Pure: no I/O.
#pragma once

#include "search/exercise_model.h"
#include "sheets/line_positions.h"
#include "sheets/sheet_exercise.h"
#include "sheets/sheet_limits.h"

#include <array>
#include <optional>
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
    // Whether each point of intersection lies near the range (NiceRules).
    bool near_points = false;
    // Planes only: whether each plane is given by three points rather than
    // in parameter form.
    bool points_given = false;
    // Whether directions of three components of one size are left out
    // where the range has exercises without them (NiceRules), and group B
    // is drawn fair to group A (GroupRules).
    bool fair_exercises = false;
    // Whether draws aim at points near the range (NiceRules).
    bool aimed_points = false;
};

// The rules of a nice exercise that a mixed sheet of `settings` draws by.
NiceRules nice_rules(const SheetSettings &settings);

// The rules by which a mixed sheet of `settings` draws exercises of
// `position`: nice_rules, but where they leave out directions of one size
// and the range has no exercise of the position without them, with them;
// nothing where the range has no exercise of it at all.
std::optional<NiceRules> position_rules(Position position,
                                        const SheetSettings &settings);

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
    LineGroups groups;    // the exercises
};

// True when the settings other than the range lie inside their limits;
// the total is checked only against -1, the positions only for one chosen.
bool settings_in_bounds(const SheetSettings &settings);

// Essentially different exercises among `total`: each comes in all six
// orders of its rows.
std::int64_t distinct_exercises(std::int64_t total);

// The most exercises per group that `groups` groups of a sheet can have in
// a range of `total` exercises, at most most_per_group.
int largest_per_group(std::int64_t total, int groups);

// What one walk of the search found for the identical exercises of a sheet.
struct NumberWalk {
    bool all_met;        // every exercise that the search holds was met
    std::int64_t walked; // exercises walked, the range's total when the
                         // walk went to the end
};

// Gives every identical exercise of `groups` that shows twelve different
// numbers its number in the search of `range`, in one walk that stops when
// all are met or, with `to_end`, goes on to count the whole range.
NumberWalk number_identical(ValueRange range, LineGroups &groups, bool to_end);

// Draws the sheet of identical lines of `settings`; one walk of the whole
// range numbers its exercises and checks that the total is the range's.
Sheet draw_sheet(const SheetSettings &settings);
