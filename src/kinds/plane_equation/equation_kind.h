// A plane's equation: E in parameter form or by three points, whose normal
// vector and coordinate form are found by the cross product of its
// spanning vectors. Pure: no I/O.
#pragma once

#include "kinds/kind.h"

// The kind "ebene".
const ExerciseKind &equation_kind();
