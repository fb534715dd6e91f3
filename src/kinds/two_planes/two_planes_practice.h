// Practice on two planes: the forms of the three steps as the Lösungsblatt
// works them, how practice works it, and the check of each step against
// the worked solution, with the typical mistake named only where the
// typed answer is what that mistake leads to. Pure: no I/O.
//
// The steps: 1. E₂ put into E₁, gathered as (n·v) s + (n·w) t = d − n·p,
// typed as the factor of s ("koeffizient-s"), of t ("koeffizient-t") and
// the right side ("rechts"), any nonzero multiple of the whole equation
// right; 2. the case of that equation ("fall": alle, keine, gerade) and,
// for a line, the parameter solved for ("nach": t or s) with α and β of
// t = α + β s or s = α + β t, either parameter right; 3. the position
// ("lage": identisch, parallel, schneidend) and, where the planes
// intersect, a point of g in q1 q2 q3 and its direction in m1 m2 m3, each
// also typed whole in its first field as (4 | −9 | 5): any point of g and
// any nonzero multiple of its direction are right.
#pragma once

#include "kinds/kind.h"

#include <string_view>
#include <vector>

// The forms of the steps of the exercise `held`.
std::vector<StepForm> two_planes_practice_forms(const SheetExercise &held);

// The verdict on `typed` ("name=value" a line) in `step` (from 1) of the
// exercise `held`.
Verdict two_planes_check(const SheetExercise &held, int step,
                         std::string_view typed);

// How a student works an exercise of two planes in practice.
std::vector<Paragraph> two_planes_practice_help();
