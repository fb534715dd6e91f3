// Practice on a plane's equation: the forms of the steps as the
// Lösungsblatt works them, how practice works it, and the check of each
// step against the worked solution, with the typical mistake named only
// where the typed answer is what that mistake leads to. Pure: no I/O.
//
// The steps: for three points first the spanning vectors (ab1 ab2 ab3 and
// ac1 ac2 ac3, each vector also whole in its first field); then the
// normal vector (n1 n2 n3, also whole in n1), where every nonzero
// multiple of the right one is right; last the coordinate form, typed as
// an equation ("gleichung") or in n1 n2 n3 d, as the choice "eingabe"
// says, where every nonzero multiple of the right one is right.
#pragma once

#include "kinds/kind.h"

#include <string_view>
#include <vector>

// The forms of the steps of the exercise `held`.
std::vector<StepForm> equation_practice_forms(const SheetExercise &held);

// The verdict on `typed` ("name=value" a line) in `step` (from 1) of the
// exercise `held`.
Verdict equation_check(const SheetExercise &held, int step,
                       std::string_view typed);

// How a student works an exercise of a plane's equation in practice.
std::vector<Paragraph> equation_practice_help();
