// Building exercises of two planes. Where they intersect, the hidden
// values come first: with y the Spannvektor of the parameter solved for
// and x the other, t = α + β s holds exactly when n·x = −β (n·y) and
// d − n·p = α (n·y), that is when m = x + β y is perpendicular to n and
// q = p + α y lies on E₁. So α and β are drawn, then n, then y with
// components small enough that p and q, x and m can all lie in the range
// and |n·y| small enough for |α n·y| and |β n·y| (y3 drawn where it
// lands there, or, where the factor n·y is asked for, y2 and y3 solved
// for it as m2 and m3 below); then m ⊥ n, solved for
// m2 and m3 with the extended Euclidean algorithm, from the values that
// keep x = m − β y in the range; then q from the values that keep
// p = q − α y in the range, q3 where d = n·q lands in it. Solved for s,
// the same exercise is built and x and y swapped, with |β| at least 2, as
// otherwise t could be solved for. Identical and parallel planes take two
// Spannvektoren ⊥ n and p3 where d = n·p + c lands in the range. The
// listing walks the same choices in ascending order, nearest 0 first.
#include "kinds/two_planes/two_planes_builder.h"

#include "kinds/plane_draws.h"
#include "sheets/line_positions.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Draws of one exercise before it is given up.
constexpr int exercise_draws = 64;
// The budget of two_planes_position_occurs's listing.
constexpr std::int64_t occurs_budget = std::int64_t{1} << 20;
// The most values each choice of the listing takes.
constexpr int breadth = 32;

// The values x of `range` with x − by in the range too.
Span shifted(ValueRange range, std::int64_t by)
{
    return intersect(of_range(range), {range.lower + by, range.upper + by});
}

// A nonzero value of `span` of magnitude at least `least`, or exactly
// `size` where that is not 0.
std::optional<std::int64_t> drawn_hidden(std::int64_t size, std::int64_t least,
                                         Span span, SheetRandom &random)
{
    const auto holds = [&](std::int64_t x) {
        return span.first <= x && x <= span.last;
    };
    if (size != 0) {
        const std::int64_t x = random.below(2) == 0 ? size : -size;
        if (holds(x))
            return x;
        if (holds(-x))
            return -x;
        return std::nullopt;
    }
    const Span below = intersect(span, {span.first, -least});
    const Span above = intersect(span, {least, span.last});
    const std::int64_t lows =
        std::max<std::int64_t>(0, below.last - below.first + 1);
    const std::int64_t highs =
        std::max<std::int64_t>(0, above.last - above.first + 1);
    if (lows + highs == 0)
        return std::nullopt;
    const auto at = static_cast<std::int64_t>(
        random.below(static_cast<std::uint64_t>(lows + highs)));
    return at < lows ? below.first + at : above.first + (at - lows);
}

// The parameter to solve for where `target` leaves it open: t three times
// in four, about as often as the range's exercises solve for it.
Solved drawn_solved(const TwoPlanesTarget &target, SheetRandom &random)
{
    if (target.solved)
        return *target.solved;
    return random.below(4) == 0 ? Solved::s : Solved::t;
}

// A vector x with n·x = rest whose components are values of the three
// spans, the first nonzero where `first_nonzero`; nothing where the draw
// finds none.
std::optional<Vector> drawn_on(const Vector &n, std::int64_t rest,
                               const std::array<Span, 3> &spans,
                               bool first_nonzero, SheetRandom &random)
{
    const std::optional<std::int64_t> x1 = first_nonzero
                                               ? drawn_nonzero(spans[0], random)
                                               : drawn_any(spans[0], random);
    if (!x1)
        return std::nullopt;
    const auto others = drawn_solution(n[1], n[2], rest - n[0] * *x1, spans[1],
                                       spans[2], random);
    if (!others)
        return std::nullopt;
    return Vector{*x1, others->first, others->second};
}

// The Spannvektor y of the parameter solved for, of components of
// `spanning`, with 0 < |n·y| <= reach: y3 drawn where n·y lands there.
std::optional<Vector> drawn_spanning(const Vector &n, Span spanning,
                                     std::int64_t reach, SheetRandom &random)
{
    Vector y{};
    for (std::size_t i = 0; i < 2; i++)
        y[i] = drawn_nonzero(spanning, random).value_or(0);
    const std::int64_t partial = n[0] * y[0] + n[1] * y[1];
    y[2] = drawn_nonzero(
               intersect(spanning, solving(partial, n[2], {-reach, reach})),
               random)
               .value_or(0);
    if (y[0] == 0 || y[1] == 0 || y[2] == 0)
        return std::nullopt;
    return y;
}

// Intersecting planes drawn as the comment at the top says.
std::optional<TwoPlanes> drawn_crossing(const TwoPlanesTarget &target,
                                        Solved solved, PlaneRules rules,
                                        SheetRandom &random)
{
    const ValueRange range = rules.range;
    const Span values = of_range(range);
    const std::int64_t most = written_limit(range);
    const std::optional<std::int64_t> alpha =
        drawn_hidden(target.size, 1, values, random);
    const std::optional<std::int64_t> beta = drawn_hidden(
        target.beta_size, solved == Solved::s ? 2 : 1, values, random);
    const std::optional<Vector> n = drawn_normal(rules, random);
    if (!alpha || !beta || !n)
        return std::nullopt;
    const std::int64_t a = *alpha;
    const std::int64_t b = *beta;
    const std::int64_t reach = most / std::max(std::abs(a), std::abs(b));
    const Span width{std::int64_t{range.lower} - range.upper,
                     std::int64_t{range.upper} - range.lower};
    const Span spanning = intersect(
        values, intersect(solving(0, a, width), solving(0, b, width)));
    const std::optional<Vector> y =
        target.divisor_size == 0
            ? drawn_spanning(*n, spanning, reach, random)
            : drawn_on(*n,
                       random.below(2) == 0 ? target.divisor_size
                                            : -target.divisor_size,
                       {spanning, spanning, spanning}, true, random);
    if (!y)
        return std::nullopt;
    const std::int64_t factor =
        (*n)[0] * (*y)[0] + (*n)[1] * (*y)[1] + (*n)[2] * (*y)[2];
    if (factor == 0 || std::abs(factor) > reach)
        return std::nullopt;
    const std::optional<Vector> m =
        drawn_on(*n, 0,
                 {shifted(range, b * (*y)[0]), shifted(range, b * (*y)[1]),
                  shifted(range, b * (*y)[2])},
                 false, random);
    if (!m)
        return std::nullopt;
    Vector q{};
    for (std::size_t i = 0; i < 2; i++) {
        const std::optional<std::int64_t> c =
            drawn_any(shifted(range, a * (*y)[i]), random);
        if (!c)
            return std::nullopt;
        q[i] = *c;
    }
    const std::int64_t known = (*n)[0] * q[0] + (*n)[1] * q[1];
    // d lies in the range, and n·p = d − α (n·y) within the written limit.
    const Span rights =
        intersect(values, {a * factor - most, a * factor + most});
    const std::optional<std::int64_t> q3 = drawn_any(
        intersect(shifted(range, a * (*y)[2]), solving(known, (*n)[2], rights)),
        random);
    if (!q3)
        return std::nullopt;
    q[2] = *q3;
    TwoPlanes e{*n, known + (*n)[2] * q[2], {}, {}, *y};
    for (std::size_t i = 0; i < 3; i++) {
        e.p[i] = q[i] - a * (*y)[i];
        e.v[i] = (*m)[i] - b * (*y)[i];
    }
    if (solved == Solved::s)
        std::swap(e.v, e.w);
    return e;
}

// Identical or parallel planes drawn as the comment at the top says: c of
// 0 = c is 0 for `identical`, else of magnitude `size`, or any for 0.
std::optional<TwoPlanes> drawn_flat(bool identical, std::int64_t size,
                                    PlaneRules rules, SheetRandom &random)
{
    const ValueRange range = rules.range;
    const Span values = of_range(range);
    const std::int64_t most = written_limit(range);
    const std::optional<Vector> n = drawn_normal(rules, random);
    if (!n)
        return std::nullopt;
    const std::optional<Vector> v =
        drawn_on(*n, 0, {values, values, values}, true, random);
    const std::optional<Vector> w =
        drawn_on(*n, 0, {values, values, values}, true, random);
    const std::optional<std::int64_t> c =
        identical ? std::optional<std::int64_t>(0)
                  : drawn_hidden(size, 1, values, random);
    if (!v || !w || !c)
        return std::nullopt;
    Vector p{};
    for (std::size_t i = 0; i < 2; i++)
        p[i] = drawn_nonzero(values, random).value_or(0);
    const std::int64_t known = (*n)[0] * p[0] + (*n)[1] * p[1];
    const Span constants =
        intersect({range.lower - *c, range.upper - *c}, {-most, most});
    p[2] = drawn_nonzero(intersect(values, solving(known, (*n)[2], constants)),
                         random)
               .value_or(0);
    if (p[0] == 0 || p[1] == 0 || p[2] == 0)
        return std::nullopt;
    return TwoPlanes{*n, known + (*n)[2] * p[2] + *c, p, *v, *w};
}

// Walks the nice exercises of one position in ascending order, each
// choice within the values that leave the rest in reach, until `most`
// are found or the budget is spent.
class Listing {
  public:
    Listing(TwoPlanesPosition position, PlaneRules rules, std::size_t most,
            std::int64_t budget)
        : position_(position), rules_(rules), most_(most), budget_(budget),
          values_(of_range(rules.range)), limit_(written_limit(rules.range))
    {
    }

    TwoPlanesPool run()
    {
        // In a range of one sign no vector of it is ⊥ n, nor one of it
        // and 0: there is no exercise.
        if (rules_.range.lower < 0 && rules_.range.upper > 0)
            normals([this](const Vector &n) {
                return position_ == TwoPlanesPosition::intersecting
                           ? crossing_of(n)
                           : flat(n);
            });
        const bool complete = !stopped() && !capped_;
        return {std::move(found_), complete};
    }

  private:
    TwoPlanesPosition position_;
    PlaneRules rules_;
    std::size_t most_;
    std::int64_t budget_;
    Span values_;
    std::int64_t limit_;
    std::vector<TwoPlanesExercise> found_;
    bool capped_ = false; // a walk left values out

    bool stopped() const { return budget_ <= 0 || found_.size() >= most_; }

    // One step of the walk; false once it is to stop.
    bool step()
    {
        budget_--;
        return !stopped();
    }

    void offer(const TwoPlanes &e)
    {
        const std::optional<TwoPlanesSolution> s = solve_two_planes(e, rules_);
        if (s && s->position == position_)
            found_.push_back({e, *s});
    }

    // Calls `each` for the values of `span` within the range, 0 only
    // where `zero`, nearest 0 first (the positive one of two of a size
    // first), while it and the walk go on: small numbers give exercises
    // in the most ranges. At most `breadth` values are visited, so that a
    // wide range's walk reaches many branches within its budget; the
    // listing of a range that needs more is not complete.
    template <class Each>
    bool every(Span span, bool zero, Each each)
    {
        span = intersect(span, values_);
        if (span.first > span.last)
            return true;
        int visited = 0;
        const auto visit = [&](std::int64_t v) {
            if (v == 0 && !zero)
                return true;
            if (++visited > breadth) {
                capped_ = true;
                return false;
            }
            return step() && each(v);
        };
        const auto go_on = [&]() { return !stopped(); };
        if (span.first >= 0) {
            for (std::int64_t v = span.first; v <= span.last; v++)
                if (!visit(v))
                    return go_on();
            return true;
        }
        if (span.last <= 0) {
            for (std::int64_t v = span.last; v >= span.first; v--)
                if (!visit(v))
                    return go_on();
            return true;
        }
        if (!visit(0))
            return go_on();
        const std::int64_t widest = std::max(-span.first, span.last);
        for (std::int64_t size = 1; size <= widest; size++)
            if ((size <= span.last && !visit(size)) ||
                (-size >= span.first && !visit(-size)))
                return go_on();
        return true;
    }

    template <class Each>
    bool nonzero(Span span, Each each)
    {
        return every(span, false, each);
    }

    // Every normal vector of the rules; a first component that the second
    // repeats is passed over at once.
    template <class Each>
    bool normals(Each each)
    {
        return nonzero(values_, [&](std::int64_t n1) {
            return nonzero(values_, [&](std::int64_t n2) {
                if (rules_.numbers == Numbers::different && n2 == n1)
                    return true;
                return nonzero(values_, [&](std::int64_t n3) {
                    const Vector n{n1, n2, n3};
                    if (!different_enough(n, rules_) || !shortened(n))
                        return true;
                    return each(n);
                });
            });
        });
    }

    // Every vector ⊥ n with components of the three spans, nonzero where
    // `zero` is false, handed to `each`.
    template <class Each>
    bool perpendiculars(const Vector &n, const std::array<Span, 3> &spans,
                        bool zero, Each each)
    {
        return every(spans[0], zero, [&](std::int64_t x1) {
            const std::optional<Family> family =
                solutions_of(n[1], n[2], -n[0] * x1);
            if (!family)
                return true;
            const Span ks =
                intersect(solving(family->first, family->step2, spans[1]),
                          solving(family->second, family->step3, spans[2]));
            if (ks.last - ks.first >= breadth)
                capped_ = true;
            for (std::int64_t k = ks.first;
                 k <= std::min(ks.last, ks.first + breadth - 1); k++) {
                const Vector x{x1, family->first + family->step2 * k,
                               family->second + family->step3 * k};
                if (!zero && (x[1] == 0 || x[2] == 0))
                    continue;
                if (!step() || !each(x))
                    return false;
            }
            return true;
        });
    }

    bool crossing_of(const Vector &n)
    {
        Vector y{};
        return nonzero(values_, [&](std::int64_t y1) {
            y[0] = y1;
            return nonzero(values_, [&](std::int64_t y2) {
                if (repeats(y2, y, 1, rules_.numbers))
                    return true;
                y[1] = y2;
                const std::int64_t partial = n[0] * y1 + n[1] * y2;
                return nonzero(solving(partial, n[2], {-limit_, limit_}),
                               [&](std::int64_t y3) {
                                   if (repeats(y3, y, 2, rules_.numbers))
                                       return true;
                                   y[2] = y3;
                                   return crossing_with(n, y,
                                                        partial + n[2] * y3);
                               });
            });
        });
    }

    bool crossing_with(const Vector &n, const Vector &y, std::int64_t factor)
    {
        if (factor == 0)
            return true;
        const std::int64_t reach = limit_ / std::abs(factor);
        const ValueRange range = rules_.range;
        return nonzero({-reach, reach}, [&](std::int64_t beta) {
            return perpendiculars(
                n,
                {shifted(range, beta * y[0]), shifted(range, beta * y[1]),
                 shifted(range, beta * y[2])},
                true, [&](const Vector &m) {
                    const Vector x{m[0] - beta * y[0], m[1] - beta * y[1],
                                   m[2] - beta * y[2]};
                    if (m == Vector{} || x[0] == 0 || x[1] == 0 || x[2] == 0 ||
                        !different_enough(x, rules_))
                        return true;
                    return nonzero({-reach, reach}, [&](std::int64_t alpha) {
                        return points(n, x, y, factor, alpha,
                                      std::abs(beta) >= 2);
                    });
                });
        });
    }

    // Every q on E₁ with p = q − α y in the range, each offered solved for
    // t and, where `for_s_too`, with x and y swapped, solved for s.
    bool points(const Vector &n, const Vector &x, const Vector &y,
                std::int64_t factor, std::int64_t alpha, bool for_s_too)
    {
        const ValueRange range = rules_.range;
        const Span rights = intersect(
            values_, {alpha * factor - limit_, alpha * factor + limit_});
        Vector q{};
        return every(shifted(range, alpha * y[0]), true, [&](std::int64_t q1) {
            q[0] = q1;
            return every(
                shifted(range, alpha * y[1]), true, [&](std::int64_t q2) {
                    q[1] = q2;
                    const std::int64_t known = n[0] * q1 + n[1] * q2;
                    return every(
                        intersect(shifted(range, alpha * y[2]),
                                  solving(known, n[2], rights)),
                        true, [&](std::int64_t q3) {
                            q[2] = q3;
                            TwoPlanes e{n, known + n[2] * q3, {}, x, y};
                            for (std::size_t i = 0; i < 3; i++)
                                e.p[i] = q[i] - alpha * y[i];
                            offer(e);
                            if (for_s_too) {
                                std::swap(e.v, e.w);
                                offer(e);
                            }
                            return true;
                        });
                });
        });
    }

    bool flat(const Vector &n)
    {
        const std::array<Span, 3> all{values_, values_, values_};
        return perpendiculars(n, all, false, [&](const Vector &v) {
            if (!different_enough(v, rules_))
                return true;
            return perpendiculars(n, all, false, [&](const Vector &w) {
                return !different_enough(w, rules_) || parallel_vectors(v, w) ||
                       flat_points(n, v, w);
            });
        });
    }

    bool flat_points(const Vector &n, const Vector &v, const Vector &w)
    {
        const bool identical = position_ == TwoPlanesPosition::identical;
        const ValueRange range = rules_.range;
        const auto with = [&](std::int64_t c) {
            const Span constants = intersect({range.lower - c, range.upper - c},
                                             {-limit_, limit_});
            Vector p{};
            return nonzero(values_, [&](std::int64_t p1) {
                p[0] = p1;
                return nonzero(values_, [&](std::int64_t p2) {
                    if (repeats(p2, p, 1, rules_.numbers))
                        return true;
                    p[1] = p2;
                    const std::int64_t known = n[0] * p1 + n[1] * p2;
                    return nonzero(
                        solving(known, n[2], constants), [&](std::int64_t p3) {
                            if (repeats(p3, p, 2, rules_.numbers))
                                return true;
                            p[2] = p3;
                            offer({n, known + n[2] * p3 + c, p, v, w});
                            return true;
                        });
                });
            });
        };
        if (identical)
            return with(0);
        return nonzero(values_, with);
    }
};

} // namespace

HiddenKey hidden_key(const TwoPlanesSolution &solution)
{
    switch (solution.position) {
    case TwoPlanesPosition::intersecting:
        return {solution.solved == Solved::t ? 0 : 1, solution.alpha,
                solution.beta};
    case TwoPlanesPosition::parallel:
        return {0, solution.right, 0};
    case TwoPlanesPosition::identical:
        break;
    }
    return {0, 0, 0};
}

std::int64_t divisor(const TwoPlanesSolution &solution)
{
    return solution.solved == Solved::t ? solution.factor_t : solution.factor_s;
}

std::int64_t largest_size(const Vector &x)
{
    std::int64_t size = 0;
    for (const std::int64_t c : x)
        size = std::max(size, std::abs(c));
    return size;
}

bool meets(const TwoPlanesSolution &solution, const TwoPlanesTarget &target,
           ValueRange range)
{
    if (solution.position != target.position)
        return false;
    const HiddenKey key = hidden_key(solution);
    if (target.size != 0 && std::abs(key[1]) != target.size)
        return false;
    if (solution.position != TwoPlanesPosition::intersecting)
        return true;
    if ((target.solved && solution.solved != *target.solved) ||
        (target.beta_size != 0 && std::abs(key[2]) != target.beta_size) ||
        (target.divisor_size != 0 &&
         std::abs(divisor(solution)) != target.divisor_size))
        return false;
    // Comparable: apart by at most a sixth of the range's largest
    // magnitude, and by 1 in any range.
    const std::int64_t widest = std::max(std::abs(std::int64_t{range.lower}),
                                         std::abs(std::int64_t{range.upper}));
    const std::int64_t apart = std::max<std::int64_t>(1, widest / 6);
    const auto comparable = [&](const Vector &x, std::int64_t size) {
        return size < 0 || std::abs(largest_size(x) - size) <= apart;
    };
    return comparable(solution.point, target.point_size) &&
           comparable(solution.direction, target.direction_size);
}

std::optional<TwoPlanesExercise>
build_two_planes_exercise(const TwoPlanesTarget &target, PlaneRules rules,
                          SheetRandom &random)
{
    for (int draw = 0; draw < exercise_draws; draw++) {
        std::optional<TwoPlanes> e;
        if (target.position == TwoPlanesPosition::intersecting) {
            const Solved solved = drawn_solved(target, random);
            e = drawn_crossing(target, solved, rules, random);
        } else {
            e = drawn_flat(target.position == TwoPlanesPosition::identical,
                           target.size, rules, random);
        }
        if (!e)
            continue;
        const std::optional<TwoPlanesSolution> s = solve_two_planes(*e, rules);
        if (s && meets(*s, target, rules.range))
            return TwoPlanesExercise{*e, *s};
    }
    return std::nullopt;
}

TwoPlanesPool list_two_planes_exercises(TwoPlanesPosition position,
                                        PlaneRules rules, std::size_t most,
                                        std::int64_t budget)
{
    return Listing(position, rules, most, budget).run();
}

bool two_planes_position_occurs(TwoPlanesPosition position, PlaneRules rules)
{
    if (rules.range.lower > rules.range.upper ||
        !positions_can_be_worked_out(rules.range))
        return false;
    SheetRandom random(1);
    if (build_two_planes_exercise({position}, rules, random))
        return true;
    return !list_two_planes_exercises(position, rules, 1, occurs_budget)
                .exercises.empty();
}
