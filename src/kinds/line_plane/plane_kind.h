// A line and a plane: g in parametric form and E in coordinate form,
// whose position (g in E, echt parallel, or crossing E in D) is found by
// putting g into E. Pure: no I/O.
#pragma once

#include "kinds/kind.h"

// The kind "gerade-ebene".
const ExerciseKind &plane_kind();
