// Working out the position of two lines in whole numbers. With every value
// within position_value_limit (below 2^20), a product of two values stays
// below 2^40 and the numerators of Cramer's rule below 2^42, so r*u stays
// below 2^62 and no step can overflow.
#include "sheets/line_positions.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

bool same(Fraction x, Fraction y)
{
    return x.numerator == y.numerator && x.denominator == y.denominator;
}

// A hidden value a student may meet: whole, nonzero and inside the range.
bool fits(std::int64_t value, ValueRange range)
{
    return value != 0 && in_range(value, range);
}

// The shown numbers of `rules`: nonzero and inside the range, and pairwise
// different unless they may repeat.
bool nice_numbers(const Exercise &p, NiceRules rules)
{
    if (rules.numbers == Numbers::different)
        return shows_nice_numbers(p, rules.range);
    const ShownValues shown = shown_values(p);
    return std::all_of(shown.begin(), shown.end(),
                       [&](std::int64_t v) { return fits(v, rules.range); });
}

// Parallel directions: b is on g exactly when all three r of the point
// test agree.
std::optional<PositionSolution>
solve_parallel(const Exercise &p, PositionSolution solution, ValueRange range)
{
    const Fraction k = solution.quotients[0];
    if (k.denominator != 1 || !fits(k.numerator, range) || k.numerator == 1)
        return std::nullopt;
    solution.k = k.numerator;
    for (std::size_t i = 0; i < 3; i++) {
        const std::int64_t step = p.b[i] - p.a[i];
        if (step % p.u[i] != 0 || !fits(step / p.u[i], range))
            return std::nullopt;
        solution.point_r[i] = step / p.u[i];
    }
    const std::int64_t s = solution.point_r[0];
    solution.position = solution.point_r[1] != s || solution.point_r[2] != s
                            ? Position::parallel
                            : Position::identical;
    return solution;
}

// Other directions: r*u_i - t*w_i = b_i - a_i for the first pair of
// equations that determines r and t, then the third equation.
std::optional<PositionSolution>
solve_crossing(const Exercise &p, PositionSolution solution, ValueRange range)
{
    constexpr std::size_t pairs[3][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
    for (const auto &[i, j, c] : pairs) {
        const std::int64_t det = p.w[i] * p.u[j] - p.u[i] * p.w[j];
        if (det == 0)
            continue;
        const std::int64_t di = p.b[i] - p.a[i];
        const std::int64_t dj = p.b[j] - p.a[j];
        const std::int64_t r_times = p.w[i] * dj - di * p.w[j];
        const std::int64_t t_times = p.u[i] * dj - di * p.u[j];
        if (r_times % det != 0 || t_times % det != 0 ||
            !fits(r_times / det, range) || !fits(t_times / det, range))
            return std::nullopt;
        solution.pair = {static_cast<int>(i), static_cast<int>(j)};
        solution.check = static_cast<int>(c);
        solution.r = r_times / det;
        solution.t = t_times / det;
        solution.check_left = p.a[c] + solution.r * p.u[c];
        solution.check_right = p.b[c] + solution.t * p.w[c];
        if (solution.check_left != solution.check_right) {
            solution.position = Position::skew;
            return solution;
        }
        for (std::size_t x = 0; x < 3; x++)
            solution.point[x] = p.a[x] + solution.r * p.u[x];
        solution.position = Position::intersecting;
        return solution;
    }
    return std::nullopt; // not reached: the directions are not parallel
}

} // namespace

Fraction lowest_terms(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t common = std::gcd(numerator, denominator);
    return {numerator / common, denominator / common};
}

bool positions_can_be_worked_out(ValueRange range)
{
    return -position_value_limit <= range.lower &&
           range.upper <= position_value_limit;
}

ValueRange near_range(ValueRange range)
{
    const std::int64_t half =
        (std::int64_t{range.upper} - std::int64_t{range.lower}) / 2;
    return {static_cast<std::int32_t>(range.lower - half),
            static_cast<std::int32_t>(range.upper + half)};
}

namespace {

// Whether the point of intersection of `solution` lies as `rules` ask.
bool point_allowed(const PositionSolution &solution, NiceRules rules)
{
    if (!rules.near_point || solution.position != Position::intersecting)
        return true;
    const ValueRange near = near_range(rules.range);
    for (const std::int64_t c : solution.point)
        if (c < near.lower || c > near.upper)
            return false;
    return true;
}

// Whether a direction's three components have one size.
bool one_size(const Vector &v)
{
    return std::abs(v[0]) == std::abs(v[1]) && std::abs(v[0]) == std::abs(v[2]);
}

} // namespace

std::optional<PositionSolution> solve_position(const Exercise &p,
                                               NiceRules rules)
{
    if (!nice_numbers(p, rules))
        return std::nullopt;
    if (rules.plain_directions && (one_size(p.u) || one_size(p.w)))
        return std::nullopt;
    PositionSolution solution{};
    for (std::size_t i = 0; i < 3; i++)
        solution.quotients[i] = lowest_terms(p.w[i], p.u[i]);
    const bool parallel = same(solution.quotients[0], solution.quotients[1]) &&
                          same(solution.quotients[0], solution.quotients[2]);
    if (parallel)
        return solve_parallel(p, solution, rules.range);
    solution.unequal = same(solution.quotients[0], solution.quotients[1])
                           ? std::array<int, 2>{0, 2}
                           : std::array<int, 2>{0, 1};
    auto crossing = solve_crossing(p, solution, rules.range);
    if (crossing && !point_allowed(*crossing, rules))
        return std::nullopt;
    return crossing;
}

PositionSolution identical_solution(const Exercise &exercise)
{
    PositionSolution solution{};
    solution.position = Position::identical;
    solution.quotients.fill({exercise.k, 1});
    solution.k = exercise.k;
    solution.point_r.fill(exercise.s);
    return solution;
}
