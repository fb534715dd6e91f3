// The whole-number draws by which the kinds with planes build exercises
// from their hidden values: intervals of whole numbers with their sums
// and multiples, a value drawn from one, a shortened normal vector, and
// every whole solution of n₂x + n₃y = c. Pure: no I/O.
#pragma once

#include "kinds/plane_rules.h"
#include "sheets/sheet_random.h"

#include <cstdint>
#include <optional>
#include <utility>

// The values both spans hold.
Span intersect(Span x, Span y);

// The values of `range`.
Span of_range(ValueRange range);

// The values x*v for v of `span`, as an interval.
Span times(std::int64_t x, Span span);

// The sums of a value of x and one of y.
Span plus(Span x, Span y);

// The differences of a value of x and one of y.
Span minus(Span x, Span y);

// The x for which start + step*x lies in `target`; for a step of 0,
// every x where start lies in it.
Span solving(std::int64_t start, std::int64_t step, Span target);

// A value of `span`, each equally likely, 0 included.
std::optional<std::int64_t> drawn_any(Span span, SheetRandom &random);

// A nonzero value of `span`, each equally likely.
std::optional<std::int64_t> drawn_nonzero(Span span, SheetRandom &random);

// A normal vector of nonzero components of the range, shortened and as
// different as `rules` ask, within a bounded number of draws.
std::optional<Vector> drawn_normal(PlaneRules rules, SheetRandom &random);

// The x and y of n2*x + n3*y = rest: x = first + step2*k and
// y = second + step3*k for every whole k.
struct Family {
    std::int64_t first, step2;
    std::int64_t second, step3;
};

// Every whole solution of n2*x + n3*y = rest, where n3 is not 0; nothing
// where there is none. Its numbers stay in 64 bits for n2, n3 within
// position_value_limit and |rest| up to the square of that.
std::optional<Family> solutions_of(std::int64_t n2, std::int64_t n3,
                                   std::int64_t rest);

// A whole solution (x, y) of n2*x + n3*y = rest with x a value of `xs`
// and y one of `ys`, each such solution equally likely, where n3 is not
// 0; nothing where there is none.
std::optional<std::pair<std::int64_t, std::int64_t>>
drawn_solution(std::int64_t n2, std::int64_t n3, std::int64_t rest, Span xs,
               Span ys, SheetRandom &random);
