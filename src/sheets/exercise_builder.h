// Exercises built from their hidden values: the values a student finds on
// the way (k and s, k and the point test's r, or r and t) are chosen
// first, and the shown numbers they leave free are drawn so that the pair
// is a nice exercise of its position with exactly those values. Pure: no
// I/O.
#pragma once

#include "sheets/line_positions.h"
#include "sheets/sheet_random.h"

#include <optional>

// What a student finds on the way to the position, and nothing shown.
struct HiddenValues {
    Position position;
    std::int64_t k; // identical and parallel: w = k*u
    Vector point_r; // identical: s in every row; parallel: the r of
                    // b_i = a_i + r_i*u_i, not all three equal
    std::int64_t r; // intersecting and skew: a + r*u = b + t*w in the
    std::int64_t t; // equations that determine r and t
    bool operator==(const HiddenValues &) const = default;
};

// The hidden values of a worked solution.
HiddenValues hidden_values_of(const PositionSolution &solution);

// A nice exercise of `rules` whose solution has exactly the values
// `hidden`, drawn with `random`; nothing when no such exercise exists.
// In ranges of up to 64 nonzero values every candidate is searched
// through (within a budget of steps far above what these ranges need), so
// nothing means that none exists; in wider ones rows are drawn directly a
// bounded number of times, and nothing may also mean that exercises with
// these values are too rare to be drawn. Takes a bounded
// time for every range that positions_can_be_worked_out. Identical
// exercises carry their k and s.
std::optional<Exercise> build_exercise(const HiddenValues &hidden,
                                       NiceRules rules, SheetRandom &random);

// Whether `rules` have any nice exercise of `position`: exact in ranges of
// up to 64 nonzero values, and in wider ones whether exercises with the
// hidden values nearest 0 can be drawn.
bool position_occurs(Position position, NiceRules rules);
