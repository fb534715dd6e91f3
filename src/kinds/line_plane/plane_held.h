// How a sheet of any kind holds an exercise of a line and a plane, and how
// the drawn groups are handed to it. Pure: no I/O.
#pragma once

#include "kinds/kind.h"
#include "kinds/line_plane/plane_builder.h"

// The exercise of a line and a plane that `exercise` holds, or nullptr
// where it holds one of another kind.
const PlaneExercise *plane_exercise(const SheetExercise &exercise);

// The drawn `groups` as a sheet of any kind holds them.
SheetGroups sheet_groups(const PlaneGroups &groups);
