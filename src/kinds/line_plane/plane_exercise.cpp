// The solution of a line and a plane read off its shown numbers, and the
// test of the rules in the header.
#include "kinds/line_plane/plane_exercise.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool shown_nice(const LinePlane &e, PlaneRules rules)
{
    for (const std::int64_t v : shown_values(e))
        if (!nonzero_in(v, rules.range))
            return false;
    if (rules.numbers == Numbers::repeated)
        return true;
    // Numbers are compared only within a, within u and within the equation, so a1 may equal u1 or
    // n1; d belongs to the equation and is held against each n_i.
    return all_different(e.a) && all_different(e.u) && all_different(e.n) &&
           e.d != e.n[0] && e.d != e.n[1] && e.d != e.n[2];
}

} // namespace

PlaneShown shown_values(const LinePlane &e)
{
    return {e.a[0], e.a[1], e.a[2], e.u[0], e.u[1],
            e.u[2], e.n[0], e.n[1], e.n[2], e.d};
}

// For a = (1, 2, 3), u = (2, 1, −1), n = (1, −2, 3), d = −3: n·a = 6, n·u = −3, right = −9, r = 3,
// steps (6, 3, −3), D = (7, 5, 0). A zero coefficient returns before the division and leaves r,
// steps and point at 0.
PlaneSolution work_out(const LinePlane &e)
{
    PlaneSolution s{PlanePosition::crossing, {}, {}, 0, 0, 0, 0, {}, {}};
    for (std::size_t i = 0; i < 3; i++) {
        s.products_a[i] = e.n[i] * e.a[i];
        s.products_u[i] = e.n[i] * e.u[i];
        s.constant += s.products_a[i];
        s.coefficient += s.products_u[i];
    }
    s.right = e.d - s.constant;
    if (s.coefficient == 0) {
        s.position =
            s.right == 0 ? PlanePosition::lies_in : PlanePosition::parallel;
        return s;
    }
    s.r = s.right / s.coefficient;
    for (std::size_t i = 0; i < 3; i++) {
        s.steps[i] = s.r * e.u[i];
        s.point[i] = e.a[i] + s.steps[i];
    }
    return s;
}

std::optional<PlaneSolution> solve_line_plane(const LinePlane &e,
                                              PlaneRules rules)
{
    if (!shown_nice(e, rules) ||
        common_factor(common_factor(e.n[0], e.n[1]), e.n[2]) != 1)
        return std::nullopt;
    const std::int64_t most = written_limit(rules.range);
    PlaneSolution s = work_out(e);
    // The single products need no test: two factors of magnitude up to m give at most m², which is
    // under the limit of m + m² (42 in −6..6).
    if (std::abs(s.constant) > most || std::abs(s.coefficient) > most ||
        std::abs(s.right) > most)
        return std::nullopt;
    // Must come before the remainder below, which would divide by 0 here.
    if (s.position != PlanePosition::crossing)
        return s;
    if (s.right % s.coefficient != 0 || !nonzero_in(s.r, rules.range))
        return std::nullopt;
    for (const std::int64_t x : s.point)
        if (!in_range(x, rules.range))
            return std::nullopt;
    return s;
}

PlaneClass class_of(const LinePlane &e)
{
    PlaneClass made{{}, e.d};
    for (std::size_t i = 0; i < 3; i++)
        made.first[i] = {e.a[i], e.u[i], e.n[i]};
    // Each row keeps its a_i, u_i and n_i together, so sorting removes only the order of the rows.
    std::sort(made.first.begin(), made.first.end());
    return made;
}
