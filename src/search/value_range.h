// The range of allowed values and the small whole-number arithmetic on it
// that the searches and the sheets share, all inline. Pure: no I/O.
#pragma once

#include <cstdint>

// Inclusive bounds for every shown number; lower > upper means empty.
struct ValueRange {
    std::int32_t lower; // smallest allowed value
    std::int32_t upper; // largest allowed value
};

// An interval of whole numbers; empty when first > last.
struct Span {
    std::int64_t first; // smallest value
    std::int64_t last;  // largest value
};

// True when `value` lies inside `range`, the bounds included.
inline bool in_range(std::int64_t value, ValueRange range)
{
    return range.lower <= value && value <= range.upper;
}

// How many whole numbers `range` holds; 0 or less when it is empty.
inline std::int64_t width(ValueRange range)
{
    return std::int64_t{range.upper} - range.lower + 1;
}

// True when 0 lies inside `range`.
inline bool zero_inside(ValueRange range)
{
    return in_range(0, range);
}

// How many nonzero whole numbers `range` holds; 0 or less when it is empty.
inline std::int64_t nonzero_values(ValueRange range)
{
    return width(range) - (zero_inside(range) ? 1 : 0);
}

// n / d rounded down, where C++ rounds towards zero; d != 0. Inline, since
// the pruned search divides in its innermost loops.
inline std::int64_t floor_div(std::int64_t n, std::int64_t d)
{
    const std::int64_t q = n / d;
    return (n % d != 0 && (n < 0) != (d < 0)) ? q - 1 : q;
}

// n / d rounded up; d != 0.
inline std::int64_t ceil_div(std::int64_t n, std::int64_t d)
{
    const std::int64_t q = n / d;
    return (n % d != 0 && (n < 0) == (d < 0)) ? q + 1 : q;
}

// The whole numbers x for which start + x*step lies inside `range`; step is
// not 0, and start and step are 32-bit values, so no step overflows.
inline Span steps_in_range(std::int64_t start, std::int64_t step,
                           ValueRange range)
{
    const std::int64_t low = range.lower - start;
    const std::int64_t high = range.upper - start;
    if (step > 0)
        return {ceil_div(low, step), floor_div(high, step)};
    return {ceil_div(high, step), floor_div(low, step)};
}
