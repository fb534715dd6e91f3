// The solution of a plane's equation worked out from its spanning vectors,
// and the test of the rules in the header.
#include "kinds/plane_equation/equation_exercise.h"

#include "kinds/plane_draws.h"
#include "kinds/plane_rules.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Whether the three components of `v` are shown as the rules let them.
bool shown_nice(const Vector &v, const EquationRules &rules)
{
    for (const std::int64_t x : v)
        if (!nonzero_in(x, rules.range))
            return false;
    // Numbers are compared within one vector at a time, since callers pass each vector on its own:
    // with different numbers required, (1|2|3) and (1|4|5) may both be shown, but (1|1|3) may not.
    return rules.numbers == Numbers::repeated || all_different(v);
}

Vector sum(const Vector &x, const Vector &y)
{
    return {x[0] + y[0], x[1] + y[1], x[2] + y[2]};
}

Vector products_of(const Vector &n, const Vector &x)
{
    return {n[0] * x[0], n[1] * x[1], n[2] * x[2]};
}

bool within(const Vector &v, std::int64_t most)
{
    return std::all_of(v.begin(), v.end(),
                       [most](std::int64_t x) { return std::abs(x) <= most; });
}

} // namespace

std::array<Vector, 3> points_of(const SpannedPlane &plane)
{
    return {plane.p, sum(plane.p, plane.v), sum(plane.p, plane.w)};
}

EquationShown shown_values(const SpannedPlane &plane, PlaneGiven given)
{
    const std::array<Vector, 3> parts =
        given == PlaneGiven::points
            ? points_of(plane)
            : std::array<Vector, 3>{plane.p, plane.v, plane.w};
    EquationShown shown{};
    // i / 3 picks the vector or point and i % 3 its component, so index 5 is the third component
    // of v, or of B.
    for (std::size_t i = 0; i < 9; i++)
        shown[i] = parts[i / 3][i % 3];
    return shown;
}

Vector cross_product(const Vector &v, const Vector &w)
{
    // For v = (1|2|3) and w = (2|−1|1) this gives 2·1 − 3·(−1) = 5, 3·2 − 1·1 = 5 and 1·(−1) − 2·2
    // = −5. The middle component runs from index 2 to index 0, which keeps its sign right.
    return {v[1] * w[2] - v[2] * w[1], v[2] * w[0] - v[0] * w[2],
            v[0] * w[1] - v[1] * w[0]};
}

EquationSolution work_out(const SpannedPlane &plane, ValueRange range)
{
    EquationSolution s{};
    s.cross = cross_product(plane.v, plane.w);
    s.factor = common_factor(common_factor(s.cross[0], s.cross[1]), s.cross[2]);
    // A common factor of 0 means that all components of v × w are 0. Returning here avoids
    // dividing by 0 and leaves normal, products and right at 0.
    if (s.factor == 0) {
        s.factor = 1;
        return s;
    }
    // The division leaves no remainder and keeps the signs: (5|5|−5) with factor 5 becomes
    // (1|1|−1).
    for (std::size_t i = 0; i < 3; i++)
        s.normal[i] = s.cross[i] / s.factor;
    s.products = products_of(s.normal, plane.p);
    s.right = s.products[0] + s.products[1] + s.products[2];
    s.check = sum(plane.p, plane.v);
    s.check_products = products_of(s.normal, s.check);
    // The second point is taken without a test of its own products, so solve_plane_equation has to
    // test the bound once more.
    if (!within(s.check_products, written_limit(range))) {
        s.check_on_w = true;
        s.check = sum(plane.p, plane.w);
        s.check_products = products_of(s.normal, s.check);
    }
    return s;
}

std::optional<EquationSolution> solve_plane_equation(const SpannedPlane &plane,
                                                     EquationRules rules)
{
    const ValueRange range = rules.range;
    if (rules.given == PlaneGiven::points) {
        for (const Vector &point : points_of(plane))
            if (!shown_nice(point, rules))
                return std::nullopt;
        // For points the spanning vectors are worked out and not shown, so they may hold 0 if the
        // range does, and equal components.
        for (const Vector &spanning : {plane.v, plane.w})
            for (const std::int64_t x : spanning)
                if (!in_range(x, range))
                    return std::nullopt;
    } else {
        for (const Vector &shown : {plane.p, plane.v, plane.w})
            if (!shown_nice(shown, rules))
                return std::nullopt;
    }
    const EquationSolution s = work_out(plane, range);
    // Parallel vectors are recognised by the cross product, because work_out still returns a
    // solution for them, with factor 1.
    if (s.cross == Vector{0, 0, 0} || !in_range(s.right, range))
        return std::nullopt;
    // A component of 0 passes even where the range leaves out 0.
    for (const std::int64_t x : s.normal)
        if (x != 0 && !in_range(x, range))
            return std::nullopt;
    if (!within(s.check_products, written_limit(range)))
        return std::nullopt;
    return s;
}

PlaneKey plane_key(const EquationSolution &solution)
{
    const Vector &n = solution.normal;
    const auto first =
        std::find_if(n.begin(), n.end(), [](std::int64_t x) { return x != 0; });
    // n and d change sign together, so the equation still describes the same plane: (−1|2|0) with
    // d = 3 becomes (1|−2|0) with d = −3.
    if (first != n.end() && *first < 0)
        return {{-n[0], -n[1], -n[2]}, -solution.right};
    return {n, solution.right};
}

EquationClass class_of(const SpannedPlane &plane, PlaneGiven given)
{
    if (given == PlaneGiven::points) {
        std::array<Vector, 3> points = points_of(plane);
        std::sort(points.begin(), points.end());
        return points;
    }
    // Only v and w are put in order, component by component from the first; p keeps its place, so
    // another point of the same plane gives another class.
    return {plane.p, std::min(plane.v, plane.w), std::max(plane.v, plane.w)};
}
