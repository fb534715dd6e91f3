// The search for exercises: every acceptable exercise of a range, in the
// order of the plain walk (a1 a2 a3 u1 u2 u3 k s, each ascending), found by
// the walk that suits the range. Pure: no I/O.
#pragma once

#include "exercise_model.h"

// True when `range` holds no exercise by an argument that covers every
// candidate at once, so that no walk is needed to say so.
bool holds_no_exercise(ValueRange range);

// Finds every acceptable exercise in order, handing each to `on_accept` the
// moment it is found; returns how many were accepted.
std::int64_t search_exercises(ValueRange range, AcceptAction on_accept);
