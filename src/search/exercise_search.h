// The search for exercises: every acceptable exercise of a range, in the
// order of the plain walk (a1 a2 a3 u1 u2 u3 k s, each ascending), found by
// the walk that suits the range. Pure: no I/O.
#pragma once

#include "search/exercise_model.h"

// Why a range holds no exercise, where an argument that covers every
// candidate at once shows it, so that no walk is needed to say so.
enum class EmptyReason {
    none,             // no such argument: only a walk can tell
    empty_range,      // lower is greater than upper
    too_few_values,   // fewer than twelve nonzero values
    no_factor,        // at most one positive value, so no k fits
    values_too_large, // all positive, too large for a direction and k*u
};

// The argument that shows `range` to hold no exercise, or none.
EmptyReason why_no_exercise(ValueRange range);

// Finds every acceptable exercise in order, handing each to `on_accept` the
// moment it is found; returns how many were accepted.
std::int64_t search_exercises(ValueRange range, AcceptAction on_accept);
