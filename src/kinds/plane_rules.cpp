// The rules every kind with planes shares.
#include "kinds/plane_rules.h"

#include <algorithm>
#include <cstdlib>

// Small tests on ranges and vectors that return their answer and keep no state; the tests on whole
// vectors build on common_factor and all_different. The bound here comes from the larger
// magnitude: −5 to 3 gives 5 + 25 = 30.
std::int64_t written_limit(ValueRange range)
{
    const std::int64_t m = std::max(std::abs(std::int64_t{range.lower}),
                                    std::abs(std::int64_t{range.upper}));
    return m + m * m;
}

std::int64_t common_factor(std::int64_t x, std::int64_t y)
{
    x = std::abs(x);
    y = std::abs(y);
    // Euclid's algorithm: 12 and 18 become 18 and 12, then 12 and 6, then 6 and 0.
    while (y != 0) {
        const std::int64_t rest = x % y;
        x = y;
        y = rest;
    }
    return x;
}

bool shortened(const Vector &v)
{
    // The zero vector has the factor 0 and so does not count as shortened.
    return common_factor(common_factor(v[0], v[1]), v[2]) == 1;
}

bool nonzero_in(std::int64_t value, ValueRange range)
{
    return value != 0 && in_range(value, range);
}

bool all_different(const Vector &v)
{
    return v[0] != v[1] && v[0] != v[2] && v[1] != v[2];
}

bool different_enough(const Vector &v, PlaneRules rules)
{
    return rules.numbers == Numbers::repeated || all_different(v);
}

bool repeats(std::int64_t value, const Vector &v, std::size_t count,
             Numbers numbers)
{
    if (numbers == Numbers::repeated)
        return false;
    for (std::size_t i = 0; i < count; i++)
        if (v[i] == value)
            return true;
    return false;
}
