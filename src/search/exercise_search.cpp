// The choice of the walk that suits a range, after the ranges that can be
// seen to hold no exercise at all have been answered without any walk.
#include "search/exercise_search.h"

#include "search/narrow_range_search.h"
#include "search/wide_range_search.h"

#include <algorithm>

// The argument, for every candidate of the range lower..upper:
//
// 1. An exercise shows twelve different nonzero values of the range, so
//    the range needs twelve nonzero values.
// 2. k lies in the range and is neither 0 nor 1. If k < 0, every
//    w_i = k*u_i has the sign opposite to u_i, so u1 u2 u3 w1 w2 w3 are six
//    different nonzero values of which three are positive. With
//    upper <= 1 the range holds at most one positive value, so k < 0 is
//    impossible, and k >= 2 is outside the range: no exercise.
// 3. If lower >= 1, every value is positive: k >= max(2, lower) and
//    s >= lower. The directions u1 u2 u3 are three different values of at
//    least lower, so one of them, u, is at least lower + 2, and its
//    w = k*u >= max(2, lower) * (lower + 2) must be at most upper.
//    Its b = a + s*u >= a + lower*u must be at most upper as well, where
//    the six values a1 a2 a3 u1 u2 u3 are all different and at least
//    lower. Either the largest direction is lower + 2, the directions are
//    lower, lower + 1 and lower + 2 and its point is at least lower + 3;
//    or it is at least lower + 3 and its point at least lower. So some b
//    is at least the smaller of lower + 3 + lower * (lower + 2) and
//    lower + lower * (lower + 3).
//
// The products stay below 2^63: lower + 3 <= 2^31 + 2.
EmptyReason why_no_exercise(ValueRange range)
{
    const std::int64_t lower = range.lower;
    const std::int64_t upper = range.upper;
    if (lower > upper)
        return EmptyReason::empty_range;
    if (nonzero_values(range) < 12)
        return EmptyReason::too_few_values;
    if (upper <= 1)
        return EmptyReason::no_factor;
    if (lower >= 1) {
        if (std::max<std::int64_t>(2, lower) * (lower + 2) > upper)
            return EmptyReason::values_too_large;
        const std::int64_t smallest_b = std::min(
            lower + 3 + lower * (lower + 2), lower + lower * (lower + 3));
        if (smallest_b > upper)
            return EmptyReason::values_too_large;
    }
    return EmptyReason::none;
}

std::int64_t search_exercises(ValueRange range, AcceptAction on_accept)
{
    if (why_no_exercise(range) != EmptyReason::none)
        return 0;
    if (width(range) <= narrow_range_width)
        return search_narrow_range(range, on_accept);
    return search_wide_range(range, on_accept);
}
