// The exercises of a sheet's groups, each drawn by its hidden values first
// (k and s, k and the point test's r, or r and t), evenly among those that
// occur in the range, and then built from them. Within a group no two
// exercises of one position share their hidden values while the range has
// others; exercise i of group B has the position of exercise i of group A
// and hidden values of the same sizes where the range allows; no class is
// on a sheet twice. Where the groups are to be fair, no pair of lines is on
// a sheet twice, not even with its points swapped, and exercise i of group
// B asks for the same work as exercise i of group A with other hidden
// values. Pure: no I/O.
#pragma once

#include "search/actions.h"
#include "sheets/line_positions.h"
#include "sheets/sheet_exercise.h"
#include "sheets/sheet_random.h"

#include <array>
#include <vector>

// What draw_groups drew.
struct DrawnGroups {
    LineGroups groups; // every group, when complete
    bool complete;     // false when stopped or short of classes
    // When short: the position that ran out of classes, and how many of
    // its exercises the sheet held then, its classes as far as the draw
    // could find them.
    Position short_of;
    int found;
};

// What the exercises of a sheet are drawn by.
struct GroupRules {
    // The rules of a nice exercise for each position, indexed by Position.
    std::array<NiceRules, 4> of_position;
    // Whether exercise i of group B must ask for the same work as
    // exercise i of group A (the same case of the linear system, a point
    // of intersection of comparable size) without its hidden values, and
    // no two exercises of the sheet may show the same pair of lines.
    bool fair;
};

// The same `rules` for every position, for groups drawn fair or not.
GroupRules same_rules(NiceRules rules, bool fair);

// The exercises of a sheet whose groups each hold the positions `order`
// in that order, for `groups` groups, by `rules`, drawn with `random`
// as the header comment says, with their worked solutions; identical ones
// still without their numbers. Incomplete when `steps` was stopped or no
// exercise of a class not yet on the sheet could be found within the
// bounded number of builds a sheet may take.
DrawnGroups draw_groups(const std::vector<Position> &order, int groups,
                        const GroupRules &rules, SheetRandom &random,
                        ProgressCounter &steps);
