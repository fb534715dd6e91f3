// The exercise: two lines in space, g: a + r*u and h: b + t*w, with whole
// components, and the test of whether its numbers are nice. Every search,
// the console's display and the sheets use this one type. Pure: no I/O.
#pragma once

#include "search/actions.h"
#include "search/value_range.h"

#include <array>
#include <cstdint>

// Three whole-number components x1, x2, x3, at 0, 1, 2.
using Vector = std::array<std::int64_t, 3>;

// The twelve numbers an exercise shows: a, u, b, w, each x1 x2 x3.
using ShownValues = std::array<std::int64_t, 12>;

// Two lines as an exercise shows them. An exercise of the search is built
// so that h lies on g: b = a + s*u and w = k*u; its k and s are the hidden
// reason and are 0 in exercises of other positions.
struct Exercise {
    Vector a;       // point of g
    Vector u;       // direction of g
    Vector b;       // point of h
    Vector w;       // direction of h
    std::int64_t k; // hidden factor from u to w, or 0
    std::int64_t s; // hidden parameter of g at the point b, or 0
};

// Fills in the point and direction of h from a, u, k and s.
void derive_line_h(Exercise &exercise);

// The twelve shown numbers in the order a, u, b, w.
ShownValues shown_values(const Exercise &exercise);

// True when all twelve shown numbers are nonzero, inside `range` and
// pairwise different.
bool shows_nice_numbers(const Exercise &exercise, ValueRange range);

// The acceptance test of the search: s not 0, k neither 0 nor 1, and the
// twelve shown numbers nice, where a and u, the search's loop values, are
// taken to lie in `range` already.
bool is_acceptable(const Exercise &exercise, ValueRange range);
