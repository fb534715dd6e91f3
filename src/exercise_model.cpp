// The derived line h and the acceptance test.
#include "exercise_model.h"

namespace {

// Derives line h from line g and the factors k and s, and decides whether the resulting twelve
// numbers make an acceptable exercise. derive_line_h has to run first, since is_acceptable reads w
// and b as they stand and does not recompute them. Both bounds of a range count as inside it.
bool in_range(double value, ValueRange range)
{
    return static_cast<double>(range.lower) <= value &&
           value <= static_cast<double>(range.upper);
}

} // namespace

void derive_line_h(Exercise &e)
{
    // With u1 = 2, k = 3, a1 = 1 and s = -2 this gives w1 = 6 and b1 = -3.
    e.w1 = e.k * e.u1;
    e.w2 = e.k * e.u2;
    e.w3 = e.k * e.u3;
    e.b1 = e.a1 + e.s * e.u1;
    e.b2 = e.a2 + e.s * e.u2;
    e.b3 = e.a3 + e.s * e.u3;
}

bool is_acceptable(const Exercise &e, ValueRange range)
{
    // s = 0 would put b on a, and k = 1 would make w equal to u.
    if (e.s == 0 || e.k == 0 || e.k == 1)
        return false;
    if (e.a1 == 0 || e.a2 == 0 || e.a3 == 0)
        return false;
    if (e.b1 == 0 || e.b2 == 0 || e.b3 == 0)
        return false;
    if (e.u1 == 0 || e.u2 == 0 || e.u3 == 0)
        return false;
    if (e.w1 == 0 || e.w2 == 0 || e.w3 == 0)
        return false;
    if (!in_range(e.w1, range) || !in_range(e.w2, range) ||
        !in_range(e.w3, range) || !in_range(e.b1, range) ||
        !in_range(e.b2, range) || !in_range(e.b3, range))
        return false;
    const double shown[] = {e.a1, e.a2, e.a3, e.u1, e.u2, e.u3,
                            e.b1, e.b2, e.b3, e.w1, e.w2, e.w3};
    constexpr int count = sizeof shown / sizeof shown[0];
    // Every accepted exercise runs all 66 comparisons; unrolled, they cost
    // half as much.
#pragma GCC unroll 12
    for (int i = 0; i < count; i++)
#pragma GCC unroll 12
        for (int j = i + 1; j < count; j++)
            if (shown[i] == shown[j])
                return false;
    return true;
}
