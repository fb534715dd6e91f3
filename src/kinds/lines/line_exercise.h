// How a sheet of any kind holds an exercise on two lines, and how the
// kinds of lines hand their drawn groups to it. Pure: no I/O.
#pragma once

#include "kinds/kind.h"
#include "sheets/sheet_exercise.h"

// The exercise on two lines that `exercise` holds, or nullptr where it
// holds one of another kind.
const LineExercise *line_exercise(const SheetExercise &exercise);

// `exercise` as a sheet of any kind holds it.
SheetExercise sheet_exercise(const LineExercise &exercise);

// The drawn `groups` as a sheet of any kind holds them.
SheetGroups sheet_groups(const LineGroups &groups);
