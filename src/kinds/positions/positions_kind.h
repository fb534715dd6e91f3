// The relative position of two lines: identical, parallel, intersecting
// or skew, on mixed sheets. Pure: no I/O.
#pragma once

#include "kinds/kind.h"

// The kind "gemischt".
const ExerciseKind &positions_kind();
