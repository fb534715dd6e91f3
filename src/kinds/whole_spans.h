// The whole-number arithmetic by which the kinds with planes build their
// exercises from hidden values: intervals of the values a number may take
// so that the numbers after it stay in reach, a value drawn from one with
// the sheet's generator, the whole solutions of a linear equation in two
// unknowns, and the bound of every number a student writes. Pure: no I/O.
#pragma once

#include "search/value_range.h"
#include "sheets/sheet_random.h"

#include <cstdint>
#include <optional>

// The largest magnitude a written number may have in `range`: its
// largest magnitude plus that squared.
std::int64_t written_limit(ValueRange range);

// The greatest common divisor of the magnitudes of x and y; 0 for two 0.
std::int64_t common_factor(std::int64_t x, std::int64_t y);

// The values that lie in both x and y.
Span intersect(Span x, Span y);

// The values of `range` as an interval.
Span of_range(ValueRange range);

// The values x*v for v of `span`, as an interval.
Span times(std::int64_t x, Span span);

// The sums of a value of x and one of y.
Span plus(Span x, Span y);

// The differences of a value of x and one of y.
Span minus(Span x, Span y);

// The x for which start + step*x lies in `target`; for step 0 every x of
// a span far wider than any range where start lies in `target`, else
// none.
Span solving(std::int64_t start, std::int64_t step, Span target);

// A value of `span`, each equally likely, 0 included; nothing where it is
// empty.
std::optional<std::int64_t> drawn_any(Span span, SheetRandom &random);

// A nonzero value of `span`, each equally likely; nothing where it has
// none.
std::optional<std::int64_t> drawn_nonzero(Span span, SheetRandom &random);

// The whole solutions x, y of a*x + b*y = rest: x = first + step_x*k and
// y = second + step_y*k for every whole k.
struct Family {
    std::int64_t first, step_x;
    std::int64_t second, step_y;
};

// The solutions of a*x + b*y = rest, where b is not 0; nothing where
// there is none. The first x lies in 0 .. |b| / gcd(a, b) − 1.
std::optional<Family> solutions_of(std::int64_t a, std::int64_t b,
                                   std::int64_t rest);
