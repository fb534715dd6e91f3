// The worked solution of an exercise, found from the twelve shown numbers
// alone, as a student finds it. Pure: no I/O.
#pragma once

#include "search/exercise_model.h"

// Why g and h of an exercise are identical: w = k*u componentwise, and the
// point b of h is the point of g at r = s, b = a + s*u componentwise.
struct IdenticalSolution {
    std::int64_t k; // factor from the direction of g to that of h
    std::int64_t s; // parameter of g at the point of h
};

// The k and s that a student reads off the first components of an
// acceptable exercise; the other components agree with them.
IdenticalSolution solve_identical(const Exercise &exercise);
