// Intervals of whole numbers, draws from them, and the extended Euclidean
// algorithm for the equations in two unknowns.
#include "kinds/whole_spans.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Beyond every value a range and the products of its values can reach, so
// that a step of 0 leaves every such value possible.
constexpr std::int64_t unbounded = std::int64_t{1} << 61;

// The inverse of x modulo m, where they share no factor; m >= 1.
std::int64_t inverse_modulo(std::int64_t x, std::int64_t m)
{
    // The remainder takes the sign of x, so m is added and reduced again: -3 modulo 5 gives -3,
    // then 2.
    std::int64_t old_r = ((x % m) + m) % m;
    std::int64_t r = m;
    std::int64_t old_s = 1;
    std::int64_t s = 0;
    // Modulo m, old_r stays equal to old_s * x and r to s * x. The loop ends with old_r at the
    // common factor 1, so old_s is then the inverse: 2 for x = 3, m = 5.
    while (r != 0) {
        const std::int64_t q = old_r / r;
        std::int64_t t = old_r - q * r;
        old_r = r;
        r = t;
        t = old_s - q * s;
        old_s = s;
        s = t;
    }
    return ((old_s % m) + m) % m;
}

} // namespace

std::int64_t written_limit(ValueRange range)
{
    // For -9 .. 5, m is 9 and the limit 9 + 81 = 90.
    const std::int64_t m = std::max(std::abs(std::int64_t{range.lower}),
                                    std::abs(std::int64_t{range.upper}));
    return m + m * m;
}

std::int64_t common_factor(std::int64_t x, std::int64_t y)
{
    x = std::abs(x);
    y = std::abs(y);
    while (y != 0) {
        const std::int64_t rest = x % y;
        x = y;
        y = rest;
    }
    return x;
}

Span intersect(Span x, Span y)
{
    // Spans that do not meet give first > last, which the draws take as empty: 1 .. 3 and 5 .. 7
    // give 5 .. 3.
    return {std::max(x.first, y.first), std::min(x.last, y.last)};
}

Span of_range(ValueRange range)
{
    return {range.lower, range.upper};
}

Span times(std::int64_t x, Span span)
{
    // A negative x swaps the ends: -2 times 1 .. 3 is -6 .. -2. The span must not be empty, since
    // min and max would turn 3 .. 1 into 1 .. 3.
    const std::int64_t low = x * span.first;
    const std::int64_t high = x * span.last;
    return {std::min(low, high), std::max(low, high)};
}

Span plus(Span x, Span y)
{
    return {x.first + y.first, x.last + y.last};
}

Span minus(Span x, Span y)
{
    return {x.first - y.last, x.last - y.first};
}

Span solving(std::int64_t start, std::int64_t step, Span target)
{
    // With step 0, x has no influence, and the divisions below would divide by 0.
    if (step == 0)
        return target.first <= start && start <= target.last
                   ? Span{-unbounded, unbounded}
                   : Span{1, 0};
    const std::int64_t low = target.first - start;
    const std::int64_t high = target.last - start;
    // Rounding goes inwards so that no x overshoots: start 1, step 3, target 0 .. 8 gives 0 .. 2,
    // reaching 1, 4 and 7.
    if (step > 0)
        return {ceil_div(low, step), floor_div(high, step)};
    // Dividing by a negative step reverses the order, so the ends trade places.
    return {ceil_div(high, step), floor_div(low, step)};
}

std::optional<std::int64_t> drawn_any(Span span, SheetRandom &random)
{
    if (span.first > span.last)
        return std::nullopt;
    const auto n = static_cast<std::uint64_t>(span.last - span.first) + 1;
    return span.first + static_cast<std::int64_t>(random.below(n));
}

std::optional<std::int64_t> drawn_nonzero(Span span, SheetRandom &random)
{
    if (span.first > span.last)
        return std::nullopt;
    const bool zero = span.first <= 0 && 0 <= span.last;
    const auto n =
        static_cast<std::uint64_t>(span.last - span.first) + 1 - (zero ? 1 : 0);
    if (n == 0)
        return std::nullopt;
    // The draw counts one value fewer, and results from 0 up move by one: for -2 .. 3, n is 5 and
    // 0, 1, 2 become 1, 2, 3.
    std::int64_t v = span.first + static_cast<std::int64_t>(random.below(n));
    if (zero && v >= 0)
        v++;
    return v;
}

std::optional<Family> solutions_of(std::int64_t a, std::int64_t b,
                                   std::int64_t rest)
{
    const std::int64_t g = common_factor(a, b);
    // g divides every a*x + b*y; it is not 0 because b is not.
    if (rest % g != 0)
        return std::nullopt;
    const std::int64_t p = b / g;
    const std::int64_t q = a / g;
    const std::int64_t m = std::abs(p);
    std::int64_t x = 0;
    if (m > 1) {
        // Divided by g, the equation asks for q*x = rest/g modulo m. For 4x + 6y = 10 that is 2x =
        // 2 modulo 3, so x = 1 and y = 1.
        const std::int64_t wanted = (((rest / g) % m) + m) % m;
        x = wanted * inverse_modulo(q, m) % m;
    }
    // The division is exact by the choice of x, and the steps cancel since a*p = b*q.
    return Family{x, p, (rest - a * x) / b, -q};
}
