// The Schrägbild of an exercise on two lines: each line as a piece
// through its support point and the points found on it, the support points
// A and B and the point of intersection S marked, and the sentence a
// screen reader says of it. Pure: no I/O.
#pragma once

#include "document/picture.h"
#include "sheets/sheet_exercise.h"

// The scene of the exercise `x`.
Scene lines_scene(const LineExercise &x);
