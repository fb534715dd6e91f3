// The Schrägbild of a plane's equation: E as its trace triangle (or a
// parallelogram), its point P or its three points A, B and C, and what a
// screen reader says of it. Pure: no I/O.
#pragma once

#include "document/picture.h"
#include "kinds/plane_equation/equation_builder.h"

// The scene of the exercise `x`.
Scene equation_scene(const EquationExercise &x);
