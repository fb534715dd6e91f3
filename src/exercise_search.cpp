// The acceptance test and the walk over all candidates of a range.
#include "exercise_search.h"

namespace {

// Walks the combinations of a, u, k and s in steps of 1 through the range, derives line h for each
// and hands those that pass the test to the callback. All eight loops share one Exercise, whose w
// and b are rewritten in the innermost body before the test reads them. The walk ends when the
// loops are exhausted or the callback returns false.
bool in_range(double value, ValueRange range)
{
    return static_cast<double>(range.lower) <= value &&
           value <= static_cast<double>(range.upper);
}

} // namespace

void derive_line_h(Exercise &e)
{
    // b is a plus a multiple of u, so B lies on g whatever s is; only the direction w depends on
    // k.
    e.w1 = e.k * e.u1;
    e.w2 = e.k * e.u2;
    e.w3 = e.k * e.u3;
    e.b1 = e.a1 + e.s * e.u1;
    e.b2 = e.a2 + e.s * e.u2;
    e.b3 = e.a3 + e.s * e.u3;
}

bool is_acceptable(const Exercise &e, ValueRange range)
{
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
    // Only the derived numbers are tested here, because search_exercises already draws a and u
    // from the range.
    if (!in_range(e.w1, range) || !in_range(e.w2, range) ||
        !in_range(e.w3, range) || !in_range(e.b1, range) ||
        !in_range(e.b2, range) || !in_range(e.b3, range))
        return false;
    const double shown[] = {e.a1, e.a2, e.a3, e.u1, e.u2, e.u3,
                            e.b1, e.b2, e.b3, e.w1, e.w2, e.w3};
    constexpr int count = sizeof shown / sizeof shown[0];
    for (int i = 0; i < count; i++)
        for (int j = i + 1; j < count; j++)
            if (shown[i] == shown[j])
                return false;
    return true;
}

std::int64_t search_exercises(ValueRange range, AcceptAction on_accept)
{
    // If the lower bound exceeds the upper one, no loop body runs and the result is 0.
    const double lo = range.lower;
    const double hi = range.upper;
    std::int64_t exercise_count = 0;
    Exercise e{};
    // clang-format off
    for (e.a1 = lo; hi >= e.a1; e.a1 += 1.0)
    for (e.a2 = lo; hi >= e.a2; e.a2 += 1.0)
    for (e.a3 = lo; hi >= e.a3; e.a3 += 1.0)
    for (e.u1 = lo; hi >= e.u1; e.u1 += 1.0)
    for (e.u2 = lo; hi >= e.u2; e.u2 += 1.0)
    for (e.u3 = lo; hi >= e.u3; e.u3 += 1.0)
    for (e.k = lo; hi >= e.k; e.k += 1.0)
    for (e.s = lo; hi >= e.s; e.s += 1.0) {
        derive_line_h(e);
        if (!is_acceptable(e, range))
            continue;
        // Counted before the call, so the exercise at which the callback stops the walk is part of
        // the result.
        exercise_count++;
        if (!on_accept.call(on_accept.context, e))
            return exercise_count;
    }
    // clang-format on
    return exercise_count;
}
