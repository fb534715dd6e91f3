// Two planes: E₁ in coordinate form and E₂ in parameter form, whose
// position (identical, echt parallel, or intersecting in a line g) is
// found by putting E₂ into E₁. Pure: no I/O.
#pragma once

#include "kinds/kind.h"

// The kind "ebenen".
const ExerciseKind &two_planes_kind();
