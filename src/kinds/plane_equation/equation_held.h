// How a sheet of any kind holds an exercise of a plane's equation, and how
// the drawn groups are handed to it. Pure: no I/O.
#pragma once

#include "kinds/kind.h"
#include "kinds/plane_equation/equation_builder.h"

// The exercise of a plane's equation that `exercise` holds, or nullptr
// where it holds one of another kind.
const EquationExercise *equation_exercise(const SheetExercise &exercise);

// The drawn `groups` as a sheet of any kind holds them.
SheetGroups equation_groups(const EquationGroups &groups);
