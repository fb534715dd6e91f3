// Writing out the worked solution of an exercise line by line. With every
// value within position_value_limit (below 2^20), the factors of an
// elimination stay below 2^20 and its lines below 2^43; r and t, found by
// Cramer's rule, stay below 2^42, so a factor times r or t stays below 2^62.
#include "sheets/written_solution.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace {

std::int64_t factor_of(const SystemEquation &equation, Parameter parameter)
{
    return parameter == Parameter::r ? equation.r_factor : equation.t_factor;
}

SystemEquation times(std::int64_t factor, const SystemEquation &equation)
{
    return {factor * equation.r_factor, factor * equation.t_factor,
            factor * equation.right};
}

SystemEquation plus(const SystemEquation &x, const SystemEquation &y,
                    bool subtract)
{
    const std::int64_t sign = subtract ? -1 : 1;
    return {x.r_factor + sign * y.r_factor, x.t_factor + sign * y.t_factor,
            x.right + sign * y.right};
}

Parameter other(Parameter parameter)
{
    return parameter == Parameter::r ? Parameter::t : Parameter::r;
}

// Equations I and II with proportional coefficients: the smallest whole
// multiples of both with the same left side.
PassedPair passed_pair(const SystemEquation &first,
                       const SystemEquation &second)
{
    const std::int64_t common = std::gcd(first.r_factor, second.r_factor);
    const std::int64_t first_times = std::abs(second.r_factor) / common;
    return {
        {0, 1}, first_times, first_times * first.r_factor / second.r_factor};
}

// Eliminates `parameter` from the equations `pair` of `equations` with the
// smallest factors that make its coefficients opposite or equal; the
// factors of both coefficients are nonzero, as every shown number is.
Elimination eliminate(Parameter parameter,
                      const std::array<SystemEquation, 3> &equations,
                      std::array<int, 2> pair)
{
    const SystemEquation &first = equations[static_cast<std::size_t>(pair[0])];
    const SystemEquation &second = equations[static_cast<std::size_t>(pair[1])];
    const std::int64_t first_factor = factor_of(first, parameter);
    const std::int64_t second_factor = factor_of(second, parameter);
    const std::int64_t common = std::lcm(first_factor, second_factor);
    Elimination made{};
    made.eliminated = parameter;
    made.equations = pair;
    made.factors = {common / std::abs(first_factor),
                    common / std::abs(second_factor)};
    made.subtract = (first_factor > 0) == (second_factor > 0);
    made.scaled = {times(made.factors[0], first),
                   times(made.factors[1], second)};
    made.combined = plus(made.scaled[0], made.scaled[1], made.subtract);
    // A difference is written the way round that leaves a positive factor.
    if (made.subtract && factor_of(made.combined, other(parameter)) < 0) {
        std::swap(made.equations[0], made.equations[1]);
        std::swap(made.factors[0], made.factors[1]);
        std::swap(made.scaled[0], made.scaled[1]);
        made.combined = plus(made.scaled[0], made.scaled[1], true);
    }
    made.value =
        made.combined.right / factor_of(made.combined, other(parameter));
    return made;
}

// The cheaper elimination: the one whose factors have the smaller product
// (so that multiplying one equation only is cheap), then the smaller
// larger factor, then that of r.
Elimination cheaper(const Elimination &of_r, const Elimination &of_t)
{
    const auto cost = [](const Elimination &e) {
        return std::pair{e.factors[0] * e.factors[1],
                         std::max(e.factors[0], e.factors[1])};
    };
    return cost(of_t) < cost(of_r) ? of_t : of_r;
}

// Puts the elimination's value into the equation of the pair in which the
// parameter still sought has the factor of smaller size, the first of the
// pair on a tie.
Substitution substitute(const std::array<SystemEquation, 3> &equations,
                        std::array<int, 2> pair, const Elimination &found)
{
    const Parameter sought = found.eliminated;
    const auto size = [&](int equation) {
        return std::abs(
            factor_of(equations[static_cast<std::size_t>(equation)], sought));
    };
    const int equation = size(pair[1]) < size(pair[0]) ? pair[1] : pair[0];
    const SystemEquation &used = equations[static_cast<std::size_t>(equation)];
    Substitution made{};
    made.equation = equation;
    made.product = factor_of(used, other(sought)) * found.value;
    made.rest = used.right - made.product;
    made.value = made.rest / factor_of(used, sought);
    return made;
}

LinearSystem solve_system(const Exercise &e, const PositionSolution &solution)
{
    LinearSystem system{};
    for (std::size_t i = 0; i < 3; i++)
        system.equations[i] = {e.u[i], -e.w[i], e.b[i] - e.a[i]};
    // I and II come first; where they do not determine r and t, the
    // solution takes I and III. II and III never have to: were I and III
    // proportional too, so would be the directions.
    if (solution.pair != std::array<int, 2>{0, 1})
        system.passed = passed_pair(system.equations[0], system.equations[1]);
    system.elimination =
        cheaper(eliminate(Parameter::r, system.equations, solution.pair),
                eliminate(Parameter::t, system.equations, solution.pair));
    system.substitution =
        substitute(system.equations, solution.pair, system.elimination);
    return system;
}

} // namespace

WrittenSolution write_solution(const Exercise &exercise,
                               const PositionSolution &solution)
{
    WrittenSolution written{};
    const bool kollinear = solution.position == Position::identical ||
                           solution.position == Position::parallel;
    // Kollinear directions show k in all three components; the others
    // up to the second component whose k differs from the first.
    const int last = kollinear ? 2 : solution.unequal[1];
    for (int i = 0; i <= last; i++)
        written.factor_rows.push_back(
            {i, solution.quotients[static_cast<std::size_t>(i)]});
    if (kollinear) {
        for (std::size_t i = 0; i < 3; i++)
            written.point_rows.push_back({static_cast<int>(i),
                                          exercise.b[i] - exercise.a[i],
                                          solution.point_r[i]});
        return written;
    }
    written.system = solve_system(exercise, solution);
    if (solution.position == Position::intersecting)
        for (std::size_t i = 0; i < 3; i++)
            written.products[i] = solution.r * exercise.u[i];
    return written;
}
