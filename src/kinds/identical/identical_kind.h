// Identical lines: two lines in parametric form whose solution is that
// they are the same line, the exercises of the search. Pure: no I/O.
#pragma once

#include "kinds/kind.h"

// The kind "identisch".
const ExerciseKind &identical_kind();
