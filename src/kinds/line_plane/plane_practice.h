// Practice on a line and a plane: the forms of the three steps as the
// Lösungsblatt works them, how practice works it, and the check of each
// step against the worked solution, with the typical mistake named only
// where the typed answer is what that mistake leads to. Pure: no I/O.
//
// The steps: 1. g put into E, gathered as (n·u) r = d − n·a, typed as the
// factor of r ("koeffizient") and the right side ("rechts"), also both
// with the other sign; 2. the case of that equation ("fall": eins, alle,
// keine) and, for one solution, r; 3. the position ("lage") and, where g
// crosses E, D in d1 d2 d3 or typed whole in d1 as (4 | −9 | 5).
#pragma once

#include "kinds/kind.h"

#include <string_view>
#include <vector>

// The forms of the steps of the exercise `held`.
std::vector<StepForm> plane_practice_forms(const SheetExercise &held);

// The verdict on `typed` ("name=value" a line) in `step` (from 1) of the
// exercise `held`.
Verdict plane_check(const SheetExercise &held, int step,
                    std::string_view typed);

// How a student works an exercise of a line and a plane in practice.
std::vector<Paragraph> plane_practice_help();
