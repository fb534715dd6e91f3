// Division rounded towards either infinity, and the steps that keep a value
// in range, which C++'s division (rounding towards zero) does not give.
#include "search/value_range.h"

std::int64_t floor_div(std::int64_t n, std::int64_t d)
{
    const std::int64_t q = n / d;
    return (n % d != 0 && (n < 0) != (d < 0)) ? q - 1 : q;
}

std::int64_t ceil_div(std::int64_t n, std::int64_t d)
{
    const std::int64_t q = n / d;
    return (n % d != 0 && (n < 0) == (d < 0)) ? q + 1 : q;
}

Span steps_in_range(std::int64_t start, std::int64_t step, ValueRange range)
{
    const std::int64_t low = range.lower - start;
    const std::int64_t high = range.upper - start;
    if (step > 0)
        return {ceil_div(low, step), floor_div(high, step)};
    return {ceil_div(high, step), floor_div(low, step)};
}
