// The Schrägbild of two planes: each as its trace triangle (or a
// parallelogram), E₂'s support point P marked, and where they meet, their
// line of intersection g through Q; and what a screen reader says of it.
// Pure: no I/O.
#pragma once

#include "document/picture.h"
#include "kinds/two_planes/two_planes_builder.h"

// The scene of the exercise `x`.
Scene two_planes_scene(const TwoPlanesExercise &x);
