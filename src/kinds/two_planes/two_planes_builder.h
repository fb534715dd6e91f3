// Exercises of two planes built from their hidden values: for planes that
// intersect, α and β first, then n, the Spannvektor of the parameter
// solved for, the direction m ⊥ n and the point q on E₁, from which E₂'s
// p and its other Spannvektor follow; for identical and parallel planes,
// n, two Spannvektoren ⊥ n and c of 0 = c, from which p and d follow; and,
// for ranges where nice exercises are rare, all of a position's exercises
// listed up to a bound. Pure: no I/O.
#pragma once

#include "kinds/two_planes/two_planes_exercise.h"
#include "sheets/sheet_random.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// An exercise of two planes with its worked solution.
struct TwoPlanesExercise {
    TwoPlanes shown;            // what it shows
    TwoPlanesSolution solution; // its position and the numbers written
};

// The exercises of a sheet: group A, then group B.
using TwoPlanesGroups = std::vector<std::vector<TwoPlanesExercise>>;

// What an exercise to be built must have.
struct TwoPlanesTarget {
    TwoPlanesPosition position;
    // Intersecting: the parameter solved for; nothing for any.
    std::optional<Solved> solved = std::nullopt;
    std::int64_t size = 0;      // |α| (intersecting) or |c| (parallel); 0 any
    std::int64_t beta_size = 0; // intersecting: |β|; 0 any
    std::int64_t divisor_size = 0;    // intersecting: the magnitude of the
                                      // factor of the parameter solved for,
                                      // which α and β are divided by; 0 any
    std::int64_t point_size = -1;     // intersecting: the largest |q_i| that
                                      // q's is comparable with; -1 any
    std::int64_t direction_size = -1; // the same of m
};

// The hidden values by which exercises of a group are told apart: the
// parameter solved for (0 for t, 1 for s), α and β where the planes
// intersect; 0, c of 0 = c and 0 where they are parallel; 0 0 0 where
// they are identical.
using HiddenKey = std::array<std::int64_t, 3>;

// The hidden values of `solution`.
HiddenKey hidden_key(const TwoPlanesSolution &solution);

// The factor of the parameter solved for, which the equation is divided
// by.
std::int64_t divisor(const TwoPlanesSolution &solution);

// The largest magnitude of the components of `x`.
std::int64_t largest_size(const Vector &x);

// Whether `solution` has what `target` asks, in `range`: the position,
// the parameter solved for, the sizes of its hidden values and a line of
// comparable size.
bool meets(const TwoPlanesSolution &solution, const TwoPlanesTarget &target,
           ValueRange range);

// A nice exercise of `rules` that meets `target`, drawn with `random`
// within a bounded number of draws; nothing where none was found.
std::optional<TwoPlanesExercise>
build_two_planes_exercise(const TwoPlanesTarget &target, PlaneRules rules,
                          SheetRandom &random);

// Exercises of a position listed in a fixed order.
struct TwoPlanesPool {
    std::vector<TwoPlanesExercise> exercises; // those found
    bool complete; // every exercise of the position is among them
};

// The nice exercises of `position` under `rules`, up to `most` of them,
// within `budget` steps of the listing.
TwoPlanesPool list_two_planes_exercises(TwoPlanesPosition position,
                                        PlaneRules rules, std::size_t most,
                                        std::int64_t budget);

// Whether `rules` have a nice exercise of `position`: exact where the
// listing ends within its budget, else whether one can be drawn; false
// for a range beyond position_value_limit.
bool two_planes_position_occurs(TwoPlanesPosition position, PlaneRules rules);
