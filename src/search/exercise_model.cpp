// The derived line h and the acceptance test.
#include "search/exercise_model.h"

#include <bit>

namespace {

bool in_range(double value, ValueRange range)
{
    return static_cast<double>(range.lower) <= value &&
           value <= static_cast<double>(range.upper);
}

// True when the twelve shown values are pairwise different. Where they all
// lie within 64 values from the lower bound, as in every range people
// practise with, each sets one bit, and they are different exactly when
// twelve bits are set; otherwise all 66 pairs are compared.
bool all_different(const double (&shown)[12], ValueRange range)
{
    if (std::int64_t{range.upper} - range.lower < 64) {
        const double lower = range.lower;
        std::uint64_t bits = 0;
        bool nearby = true;
        for (double value : shown) {
            double offset = value - lower;
            nearby = nearby && offset >= 0 && offset < 64;
            if (nearby)
                bits |= std::uint64_t{1} << static_cast<int>(offset);
        }
        if (nearby)
            return std::popcount(bits) == 12;
    }
    constexpr int count = 12;
    // Unrolled, the 66 comparisons cost half as much.
#pragma GCC unroll 12
    for (int i = 0; i < count; i++)
#pragma GCC unroll 12
        for (int j = i + 1; j < count; j++)
            if (shown[i] == shown[j])
                return false;
    return true;
}

} // namespace

void derive_line_h(Exercise &e)
{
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
    if (!in_range(e.w1, range) || !in_range(e.w2, range) ||
        !in_range(e.w3, range) || !in_range(e.b1, range) ||
        !in_range(e.b2, range) || !in_range(e.b3, range))
        return false;
    const double shown[] = {e.a1, e.a2, e.a3, e.u1, e.u2, e.u3,
                            e.b1, e.b2, e.b3, e.w1, e.w2, e.w3};
    return all_different(shown, range);
}
