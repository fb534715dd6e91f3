// The derived line h and the tests of nice numbers and of an acceptable
// exercise.
#include "search/exercise_model.h"

#include <bit>

namespace {

bool none_zero(const Vector &v)
{
    return v[0] != 0 && v[1] != 0 && v[2] != 0;
}

bool all_in_range(const Vector &v, ValueRange range)
{
    return in_range(v[0], range) && in_range(v[1], range) &&
           in_range(v[2], range);
}

// True when the twelve shown values are pairwise different. Where they all
// lie within 64 values from the lower bound, as in every range people
// practise with, each sets one bit, and they are different exactly when
// twelve bits are set; otherwise all 66 pairs are compared.
bool all_different(const ShownValues &shown, ValueRange range)
{
    if (width(range) <= 64) {
        std::uint64_t bits = 0;
        bool nearby = true;
        for (std::int64_t value : shown) {
            const std::int64_t offset = value - range.lower;
            nearby = nearby && offset >= 0 && offset < 64;
            if (nearby)
                bits |= std::uint64_t{1} << offset;
        }
        if (nearby)
            return std::popcount(bits) == 12;
    }
    constexpr std::size_t count = 12;
    // Unrolled, the 66 comparisons cost half as much.
#pragma GCC unroll 12
    for (std::size_t i = 0; i < count; i++)
#pragma GCC unroll 12
        for (std::size_t j = i + 1; j < count; j++)
            if (shown[i] == shown[j])
                return false;
    return true;
}

// The tests of nice numbers in the order of the acceptance test, the cheap
// ones first. The search's own loops keep a and u in range, so the
// acceptance test checks the range of b and w alone.
bool nice(const Exercise &e, ValueRange range, bool check_a_and_u)
{
    if (!none_zero(e.a) || !none_zero(e.b) || !none_zero(e.u) ||
        !none_zero(e.w))
        return false;
    if (!all_in_range(e.w, range) || !all_in_range(e.b, range))
        return false;
    if (check_a_and_u &&
        (!all_in_range(e.a, range) || !all_in_range(e.u, range)))
        return false;
    return all_different(shown_values(e), range);
}

} // namespace

void derive_line_h(Exercise &e)
{
    for (std::size_t i = 0; i < 3; i++) {
        e.w[i] = e.k * e.u[i];
        e.b[i] = e.a[i] + e.s * e.u[i];
    }
}

ShownValues shown_values(const Exercise &e)
{
    return {e.a[0], e.a[1], e.a[2], e.u[0], e.u[1], e.u[2],
            e.b[0], e.b[1], e.b[2], e.w[0], e.w[1], e.w[2]};
}

bool shows_nice_numbers(const Exercise &e, ValueRange range)
{
    return nice(e, range, true);
}

bool is_acceptable(const Exercise &e, ValueRange range)
{
    if (e.s == 0 || e.k == 0 || e.k == 1)
        return false;
    return nice(e, range, false);
}
