// Exercises of a line and a plane built from their hidden values: the
// magnitude of r (crossing) or of c in 0 = c (parallel) is chosen first,
// and the shown numbers are drawn row by row from the values that keep
// every later number in reach, so that a draw seldom fails in any range;
// and, for ranges where nice exercises are rare, all of a position's
// exercises listed up to a bound. Pure: no I/O.
#pragma once

#include "kinds/line_plane/plane_exercise.h"
#include "sheets/sheet_random.h"

#include <cstdint>
#include <optional>
#include <vector>

// An exercise of a line and a plane with its worked solution.
struct PlaneExercise {
    LinePlane shown;        // what it shows
    PlaneSolution solution; // its position and the numbers written
};

// The exercises of a sheet: group A, then group B.
using PlaneGroups = std::vector<std::vector<PlaneExercise>>;

// What an exercise to be built must have.
struct PlaneTarget {
    PlanePosition position;
    std::int64_t size = 0;        // |r| (crossing) or |c| (parallel); 0 any
    std::int64_t point_size = -1; // crossing: the largest |D_i| that D's
                                  // is comparable with; -1 any
};

// The hidden value by which exercises of a group are told apart: r where
// g crosses E, c of 0 = c where it is parallel, 0 where it lies in E.
std::int64_t hidden_key(const PlaneSolution &solution);

// The largest magnitude of D's coordinates.
std::int64_t point_size(const PlaneSolution &solution);

// Whether `solution` has what `target` asks, in `range`: the position,
// the size of its hidden value and a point of comparable size.
bool meets(const PlaneSolution &solution, const PlaneTarget &target,
           ValueRange range);

// A nice exercise of `rules` that meets `target`, drawn with `random`
// within a bounded number of draws; nothing where none was found.
std::optional<PlaneExercise> build_plane_exercise(const PlaneTarget &target,
                                                  PlaneRules rules,
                                                  SheetRandom &random);

// Exercises of a position listed in a fixed order.
struct PlanePool {
    std::vector<PlaneExercise> exercises; // those found
    bool complete; // every exercise of the position is among them
};

// The nice exercises of `position` under `rules`, up to `most` of them,
// within `budget` steps of the listing.
PlanePool list_plane_exercises(PlanePosition position, PlaneRules rules,
                               std::size_t most, std::int64_t budget);

// Whether `rules` have a nice exercise of `position`: exact where the
// listing ends within its budget, else whether one can be drawn; false
// for a range beyond position_value_limit.
bool plane_position_occurs(PlanePosition position, PlaneRules rules);
