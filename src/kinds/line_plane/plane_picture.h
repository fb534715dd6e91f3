// The Schrägbild of a line and a plane: E as its trace triangle (or a
// parallelogram), g through A and D with its part behind E dashed, and
// what a screen reader says of it. Pure: no I/O.
#pragma once

#include "document/picture.h"
#include "kinds/line_plane/plane_builder.h"

// The scene of the exercise `x`.
Scene line_plane_scene(const PlaneExercise &x);
