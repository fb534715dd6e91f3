// Exercises of a plane's equation built from their hidden values: the
// normal vector first, then two spanning vectors in its plane, the second
// where the common factor of the cross product has the size asked for,
// and the point last, where d lands in the range; and, for ranges where
// nice exercises are rare, all of them listed up to a bound. Pure: no
// I/O.
#pragma once

#include "kinds/plane_equation/equation_exercise.h"
#include "sheets/sheet_random.h"

#include <cstdint>
#include <optional>
#include <vector>

// An exercise of a plane's equation with its worked solution.
struct EquationExercise {
    SpannedPlane shown;        // the plane
    PlaneGiven given;          // how the exercise shows it
    EquationSolution solution; // the numbers written on the way
};

// The exercises of a sheet: group A, then group B.
using EquationGroups = std::vector<std::vector<EquationExercise>>;

// The sizes of hidden values that an exercise to be built must have,
// each -1 for any: where they are given, those of comparable size.
struct EquationTarget {
    std::int64_t factor = -1;      // the common factor of v × w
    int zeros = -1;                // the components of n that are 0
    std::int64_t normal_size = -1; // the largest |n_i|
    std::int64_t right_size = -1;  // |d|
};

// The sizes of the hidden values of `solution`, which an exercise beside
// it should match.
EquationTarget sizes_of(const EquationSolution &solution);

// Whether `solution` has hidden values of the sizes `target` asks, in
// `range`: a factor of 1 only beside one of 1, others within a quarter of
// the factor; as many zeros in n; its largest component and |d| apart by
// at most a sixth of the range's largest magnitude, and by 1 in any range.
bool meets(const EquationSolution &solution, const EquationTarget &target,
           ValueRange range);

// A nice exercise of `rules` that meets `target`, drawn with `random`
// within a bounded number of draws; nothing where none was found.
std::optional<EquationExercise>
build_equation_exercise(const EquationTarget &target, EquationRules rules,
                        SheetRandom &random);

// Exercises of a plane's equation listed in a fixed order.
struct EquationPool {
    std::vector<EquationExercise> exercises; // those found
    bool complete; // every exercise of the rules is among them
};

// The nice exercises under `rules`, up to `most` of them, within `budget`
// steps of the listing.
EquationPool list_equation_exercises(EquationRules rules, std::size_t most,
                                     std::int64_t budget);

// A nice exercise of `rules` built from the seed 1, the same every time;
// nothing where a few builds found none.
std::optional<EquationExercise> first_equation_exercise(EquationRules rules);

// Whether `rules` have a nice exercise: exact where the listing ends
// within its budget, else whether one can be drawn; false for a range
// beyond position_value_limit.
bool equation_exercise_occurs(EquationRules rules);
