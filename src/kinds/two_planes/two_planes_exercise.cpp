// The solution of two planes read off their shown numbers, and the test
// of the rules in the header.
#include "kinds/two_planes/two_planes_exercise.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Solves two planes by putting E₂'s rows into E₁ and reading the position off the equation in s
// and t. work_out does the arithmetic for whatever numbers it gets and judges nothing;
// solve_two_planes tests the shown numbers first, calls it, and then drops results that are too
// large, fractional or out of range. to_solve picks the parameter for both, so they must derive
// divisor and other from s.solved in the same way. class_of stands apart and gives reordered
// exercises one common key.
bool shown_nice(const TwoPlanes &e, PlaneRules rules)
{
    for (const std::int64_t x : shown_values(e))
        if (!nonzero_in(x, rules.range))
            return false;
    if (rules.numbers == Numbers::repeated)
        return true;
    return all_different(e.n) && e.d != e.n[0] && e.d != e.n[1] &&
           e.d != e.n[2] && all_different(e.p) && all_different(e.v) &&
           all_different(e.w);
}

// Whether `divisor` divides both numbers, and is not 0.
bool divides(std::int64_t divisor, std::int64_t x, std::int64_t y)
{
    // The test for 0 comes first because a remainder by 0 is undefined.
    return divisor != 0 && x % divisor == 0 && y % divisor == 0;
}

// The parameter to solve for: t where its factor divides, else s where
// its does, else t where its factor is not 0.
Solved to_solve(std::int64_t factor_s, std::int64_t factor_t,
                std::int64_t right)
{
    // 6s + 3t = 9 is solved for t, since 3 divides 6 and 9; 2s + 4t = 6 for s, since 4 does not
    // divide 2. With 2s + 3t = 5 neither divides and t is only a fallback, which solve_two_planes
    // turns down.
    if (divides(factor_t, factor_s, right))
        return Solved::t;
    if (divides(factor_s, factor_t, right))
        return Solved::s;
    return factor_t != 0 ? Solved::t : Solved::s;
}

bool inside(const Vector &x, ValueRange range)
{
    return std::all_of(x.begin(), x.end(),
                       [&](std::int64_t c) { return in_range(c, range); });
}

} // namespace

TwoPlanesShown shown_values(const TwoPlanes &e)
{
    return {e.n[0], e.n[1], e.n[2], e.d,    e.p[0], e.p[1], e.p[2],
            e.v[0], e.v[1], e.v[2], e.w[0], e.w[1], e.w[2]};
}

bool parallel_vectors(const Vector &x, const Vector &y)
{
    return x[1] * y[2] == x[2] * y[1] && x[2] * y[0] == x[0] * y[2] &&
           x[0] * y[1] == x[1] * y[0];
}

const char *free_parameter(Solved solved)
{
    return solved == Solved::t ? "s" : "t";
}

const char *solved_parameter(Solved solved)
{
    return solved == Solved::t ? "t" : "s";
}

TwoPlanesSolution work_out(const TwoPlanes &e)
{
    // The sums below start from these zeros, and identical or parallel planes return with the
    // later fields still zero.
    TwoPlanesSolution s{TwoPlanesPosition::intersecting,
                        {},
                        {},
                        {},
                        0,
                        0,
                        0,
                        0,
                        Solved::t,
                        0,
                        0,
                        {},
                        {},
                        {},
                        {}};
    for (std::size_t i = 0; i < 3; i++) {
        s.products_p[i] = e.n[i] * e.p[i];
        s.products_v[i] = e.n[i] * e.v[i];
        s.products_w[i] = e.n[i] * e.w[i];
        s.constant += s.products_p[i];
        s.factor_s += s.products_v[i];
        s.factor_t += s.products_w[i];
    }
    s.right = e.d - s.constant;
    if (s.factor_s == 0 && s.factor_t == 0) {
        s.position = s.right == 0 ? TwoPlanesPosition::identical
                                  : TwoPlanesPosition::parallel;
        return s;
    }
    s.solved = to_solve(s.factor_s, s.factor_t, s.right);
    const bool for_t = s.solved == Solved::t;
    const std::int64_t divisor = for_t ? s.factor_t : s.factor_s;
    const std::int64_t other = for_t ? s.factor_s : s.factor_t;
    const Vector &solved_vector = for_t ? e.w : e.v;
    const Vector &free_vector = for_t ? e.v : e.w;
    // The divisor is not 0 here, as to_solve falls back to s only when the factor of t is 0. 6s +
    // 3t = 9 gives α = 9 / 3 = 3 and β = −6 / 3 = −2, so t = 3 − 2s.
    s.alpha = s.right / divisor;
    s.beta = -other / divisor;
    for (std::size_t i = 0; i < 3; i++) {
        s.moved[i] = s.alpha * solved_vector[i];
        s.turned[i] = s.beta * solved_vector[i];
        s.point[i] = e.p[i] + s.moved[i];
        s.direction[i] = free_vector[i] + s.turned[i];
    }
    return s;
}

std::optional<TwoPlanesSolution> solve_two_planes(const TwoPlanes &e,
                                                  PlaneRules rules)
{
    // Ruling out parallel v and w also keeps the direction v + βw or w + βv from being 0.
    if (!shown_nice(e, rules) || !shortened(e.n) || parallel_vectors(e.v, e.w))
        return std::nullopt;
    const std::int64_t most = written_limit(rules.range);
    TwoPlanesSolution s = work_out(e);
    // The sums need their own test: in −6..6 one product reaches 36 at most, but three together
    // can reach 108.
    for (const std::int64_t x : {s.constant, s.factor_s, s.factor_t, s.right})
        if (std::abs(x) > most)
            return std::nullopt;
    switch (s.position) {
    case TwoPlanesPosition::identical:
        return s;
    case TwoPlanesPosition::parallel:
        // It is not 0 here, or work_out would have called the planes identical.
        if (!in_range(s.right, rules.range))
            return std::nullopt;
        return s;
    case TwoPlanesPosition::intersecting:
        break;
    }
    const bool for_t = s.solved == Solved::t;
    const std::int64_t divisor = for_t ? s.factor_t : s.factor_s;
    const std::int64_t other = for_t ? s.factor_s : s.factor_t;
    // Divisibility is tested again because to_solve names a parameter even where neither factor
    // divides, and α and β are then rounded. A β of 0 also drops equations that lack one
    // parameter, such as 3t = 9.
    if (!divides(divisor, other, s.right) ||
        !nonzero_in(s.alpha, rules.range) || !nonzero_in(s.beta, rules.range) ||
        !inside(s.point, rules.range) || !inside(s.direction, rules.range))
        return std::nullopt;
    return s;
}

TwoPlanesClass class_of(const TwoPlanes &e)
{
    TwoPlanesClass made{{}, e.d};
    TwoPlanesClass swapped{{}, e.d};
    for (std::size_t i = 0; i < 3; i++) {
        made.first[i] = {e.n[i], e.p[i], e.v[i], e.w[i]};
        swapped.first[i] = {e.n[i], e.p[i], e.w[i], e.v[i]};
    }
    // Sorting follows the swap because exchanging v and w can change the order of rows that agree
    // in n and p.
    std::sort(made.first.begin(), made.first.end());
    std::sort(swapped.first.begin(), swapped.first.end());
    return std::min(made, swapped);
}
