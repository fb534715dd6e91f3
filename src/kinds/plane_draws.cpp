// The draws of whole numbers for the kinds with planes. A shortened
// normal vector is drawn whole and passed over where it repeats or shares
// a factor; n2*x + n3*y = rest is solved by the extended Euclidean
// algorithm.
#include "kinds/plane_draws.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Draws of a normal vector before it is given up.
constexpr int normal_draws = 16;

// The inverse of x modulo m, where they share no factor; m >= 1.
std::int64_t inverse_modulo(std::int64_t x, std::int64_t m)
{
    // Brings x into 0 to m − 1, as % keeps the sign of a negative x. Through the loop old_s·x
    // leaves the same remainder modulo m as old_r, which ends as 1. For x = 3 and m = 7 old_s ends
    // as −2, returned as 5: 3·5 = 15 = 2·7 + 1.
    std::int64_t old_r = ((x % m) + m) % m;
    std::int64_t r = m;
    std::int64_t old_s = 1;
    std::int64_t s = 0;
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

// Spans that do not meet give first > last, which the draws take as empty.
Span intersect(Span x, Span y)
{
    return {std::max(x.first, y.first), std::min(x.last, y.last)};
}

Span of_range(ValueRange range)
{
    return {range.lower, range.upper};
}

// A negative x turns the ends around, hence min and max.
Span times(std::int64_t x, Span span)
{
    const std::int64_t low = x * span.first;
    const std::int64_t high = x * span.last;
    return {std::min(low, high), std::max(low, high)};
}

Span plus(Span x, Span y)
{
    return {x.first + y.first, x.last + y.last};
}

// The ends cross: 1 to 6 minus 2 to 3 is −2 to 4.
Span minus(Span x, Span y)
{
    return {x.first - y.last, x.last - y.first};
}

// The whole x with start + step·x in `target`, possibly none. Start 1, step 3 and target −6 to 6
// give −2 to 1, reaching −5 to 4.
Span solving(std::int64_t start, std::int64_t step, Span target)
{
    // A step of 0: every x, beyond any value a range and the products of
    // its values reach, or none.
    constexpr std::int64_t unbounded = std::int64_t{1} << 61;
    if (step == 0)
        return target.first <= start && start <= target.last
                   ? Span{-unbounded, unbounded}
                   : Span{1, 0};
    const std::int64_t low = target.first - start;
    const std::int64_t high = target.last - start;
    if (step > 0)
        return {ceil_div(low, step), floor_div(high, step)};
    // Dividing by a negative step swaps the ends.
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
    // Zero is left out by shifting: −2 to 3 has 5 values, drawn as −2 to 2, and 0 to 2 move up to
    // 1 to 3.
    const bool zero = span.first <= 0 && 0 <= span.last;
    const auto n =
        static_cast<std::uint64_t>(span.last - span.first) + 1 - (zero ? 1 : 0);
    if (n == 0)
        return std::nullopt;
    std::int64_t v = span.first + static_cast<std::int64_t>(random.below(n));
    if (zero && v >= 0)
        v++;
    return v;
}

std::optional<Vector> drawn_normal(PlaneRules rules, SheetRandom &random)
{
    const Span values = of_range(rules.range);
    for (int draw = 0; draw < normal_draws; draw++) {
        Vector n{};
        // An empty span gives 0, which the test below rejects.
        for (std::int64_t &x : n)
            x = drawn_nonzero(values, random).value_or(0);
        if (n[0] != 0 && n[1] != 0 && n[2] != 0 && different_enough(n, rules) &&
            common_factor(common_factor(n[0], n[1]), n[2]) == 1)
            return n;
    }
    return std::nullopt;
}

// Needs n3 other than 0. For 4x + 6y = 10, g = 2, p = 3 and q = 2 give x = 1 + 3k, y = 1 − 2k.
std::optional<Family> solutions_of(std::int64_t n2, std::int64_t n3,
                                   std::int64_t rest)
{
    const std::int64_t g = common_factor(n2, n3);
    if (rest % g != 0)
        return std::nullopt;
    const std::int64_t p = n3 / g;
    const std::int64_t q = n2 / g;
    const std::int64_t m = std::abs(p);
    std::int64_t u2 = 0;
    // With m = 1 every x will do, so 0 stays.
    if (m > 1) {
        const std::int64_t wanted = (((rest / g) % m) + m) % m;
        u2 = wanted * inverse_modulo(q, m) % m;
    }
    return Family{u2, p, (rest - n2 * u2) / n3, -q};
}

std::optional<std::pair<std::int64_t, std::int64_t>>
drawn_solution(std::int64_t n2, std::int64_t n3, std::int64_t rest, Span xs,
               Span ys, SheetRandom &random)
{
    const std::optional<Family> family = solutions_of(n2, n3, rest);
    if (!family)
        return std::nullopt;
    // Each coordinate limits k, and one draw from the common span keeps both within theirs.
    const std::optional<std::int64_t> k =
        drawn_any(intersect(solving(family->first, family->step2, xs),
                            solving(family->second, family->step3, ys)),
                  random);
    if (!k)
        return std::nullopt;
    return std::pair{family->first + family->step2 * *k,
                     family->second + family->step3 * *k};
}
