// How a sheet of any kind holds an exercise of two planes, and how the
// drawn groups are handed to it. Pure: no I/O.
#pragma once

#include "kinds/kind.h"
#include "kinds/two_planes/two_planes_builder.h"

// The exercise of two planes that `exercise` holds, or nullptr where it
// holds one of another kind.
const TwoPlanesExercise *two_planes_exercise(const SheetExercise &exercise);

// The drawn `groups` as a sheet of any kind holds them.
SheetGroups sheet_groups(const TwoPlanesGroups &groups);
