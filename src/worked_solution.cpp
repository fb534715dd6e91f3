// k and s from the shown numbers: every component of an acceptable exercise
// gives the same two values, so the first ones do.
#include "worked_solution.h"

IdenticalSolution solve_identical(const Exercise &e)
{
    return {static_cast<std::int64_t>(e.w1 / e.u1),
            static_cast<std::int64_t>((e.b1 - e.a1) / e.u1)};
}
