// Building exercises of a line and a plane. Every shown number is drawn
// from the values that leave the rest in reach: the components of u only
// where a and D = a + r*u can both lie in the range, u3 only where |n·u|
// stays below the written limit divided by |r|, a3 only where d lands in
// the range. Where g lies in E or is parallel to it, n·u = 0 is solved for
// u2 and u3 with the extended Euclidean algorithm, which leaves one free
// whole number to draw. The listing walks the same choices in ascending
// order (r by its magnitude, from 1), each narrowed to the values from
// which the rest can still reach the range.
#include "kinds/line_plane/plane_builder.h"

#include "kinds/plane_draws.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>

namespace {

// Draws of one exercise before it is given up.
constexpr int exercise_draws = 64;
// The budget of plane_position_occurs's listing.
constexpr std::int64_t occurs_budget = std::int64_t{1} << 20;

// The values a_i can take with a_i and a_i + r*u_i in the range.
Span points_for(std::int64_t step, ValueRange range)
{
    return intersect(of_range(range), solving(step, 1, of_range(range)));
}

// A crossing drawn as the comment at the top says; r of magnitude `size`
// where it is not 0.
std::optional<LinePlane> drawn_crossing(std::int64_t size, PlaneRules rules,
                                        SheetRandom &random)
{
    const ValueRange range = rules.range;
    const Span values = of_range(range);
    const std::int64_t most = written_limit(range);
    std::int64_t r = 0;
    if (size == 0) {
        r = drawn_nonzero(values, random).value_or(0);
    } else {
        r = random.below(2) == 0 ? size : -size;
        if (!in_range(r, range))
            r = -r;
        if (!in_range(r, range))
            return std::nullopt;
    }
    const std::optional<Vector> n = drawn_normal(rules, random);
    if (r == 0 || !n)
        return std::nullopt;
    const std::int64_t reach = most / std::abs(r);
    const Span directions =
        intersect(values, solving(0, r,
                                  {std::int64_t{range.lower} - range.upper,
                                   std::int64_t{range.upper} - range.lower}));
    LinePlane e{{}, {}, *n, 0};
    for (std::size_t i = 0; i < 2; i++)
        e.u[i] = drawn_nonzero(directions, random).value_or(0);
    const std::int64_t partial = (*n)[0] * e.u[0] + (*n)[1] * e.u[1];
    e.u[2] = drawn_nonzero(intersect(directions, solving(partial, (*n)[2],
                                                         {-reach, reach})),
                           random)
                 .value_or(0);
    const std::int64_t coefficient = partial + (*n)[2] * e.u[2];
    if (e.u[0] == 0 || e.u[1] == 0 || e.u[2] == 0 || coefficient == 0)
        return std::nullopt;
    for (std::size_t i = 0; i < 2; i++)
        e.a[i] =
            drawn_nonzero(points_for(r * e.u[i], range), random).value_or(0);
    const std::int64_t known = (*n)[0] * e.a[0] + (*n)[1] * e.a[1];
    const std::int64_t moved = r * coefficient;
    const Span constants =
        intersect({range.lower - moved, range.upper - moved}, {-most, most});
    e.a[2] = drawn_nonzero(intersect(points_for(r * e.u[2], range),
                                     solving(known, (*n)[2], constants)),
                           random)
                 .value_or(0);
    if (e.a[0] == 0 || e.a[1] == 0 || e.a[2] == 0)
        return std::nullopt;
    e.d = known + (*n)[2] * e.a[2] + moved;
    return e;
}

// A line in E or parallel to it drawn as the comment at the top says: c of
// 0 = c is 0 for `lies_in`, else of magnitude `size`, or any for 0.
std::optional<LinePlane> drawn_flat(bool lies_in, std::int64_t size,
                                    PlaneRules rules, SheetRandom &random)
{
    const ValueRange range = rules.range;
    const Span values = of_range(range);
    const std::int64_t most = written_limit(range);
    const std::optional<Vector> n = drawn_normal(rules, random);
    if (!n)
        return std::nullopt;
    LinePlane e{{}, {}, *n, 0};
    e.u[0] = drawn_nonzero(values, random).value_or(0);
    const auto rest = drawn_solution((*n)[1], (*n)[2], -(*n)[0] * e.u[0],
                                     values, values, random);
    if (!rest)
        return std::nullopt;
    std::tie(e.u[1], e.u[2]) = *rest;
    for (std::size_t i = 0; i < 2; i++)
        e.a[i] = drawn_nonzero(values, random).value_or(0);
    const std::int64_t known = (*n)[0] * e.a[0] + (*n)[1] * e.a[1];
    std::int64_t c = 0;
    if (!lies_in && size != 0)
        c = random.below(2) == 0 ? size : -size;
    const Span constants =
        !lies_in && size == 0
            ? Span{-most, most}
            : intersect({range.lower - c, range.upper - c}, {-most, most});
    e.a[2] = drawn_nonzero(
                 intersect(values, solving(known, (*n)[2], constants)), random)
                 .value_or(0);
    if (e.a[0] == 0 || e.a[1] == 0 || e.a[2] == 0 || e.u[1] == 0 || e.u[2] == 0)
        return std::nullopt;
    const std::int64_t constant = known + (*n)[2] * e.a[2];
    if (!lies_in && size == 0)
        c = drawn_nonzero(intersect(values, {constant - most, constant + most}),
                          random)
                .value_or(constant) -
            constant;
    if (!lies_in && c == 0)
        return std::nullopt;
    e.d = constant + c;
    return e;
}

// Walks the nice exercises of one position in ascending order, each
// choice within the values that leave the rest in reach, until `most`
// are found or the budget is spent.
class Listing {
  public:
    Listing(PlanePosition position, PlaneRules rules, std::size_t most,
            std::int64_t budget)
        : position_(position), rules_(rules), most_(most), budget_(budget),
          values_(of_range(rules.range)), limit_(written_limit(rules.range))
    {
    }

    PlanePool run()
    {
        if (position_ == PlanePosition::crossing)
            crossing();
        else if (rules_.range.lower < 0 && rules_.range.upper > 0)
            normals([this](const Vector &n) { return flat(n); });
        // In a range of one sign n·u is never 0: no line lies in E or
        // parallel to it.
        const bool complete = !stopped();
        return {std::move(found_), complete};
    }

  private:
    PlanePosition position_;
    PlaneRules rules_;
    std::size_t most_;
    std::int64_t budget_;
    Span values_;
    std::int64_t limit_;
    std::vector<PlaneExercise> found_;
    std::int64_t r_ = 0;

    bool stopped() const { return budget_ <= 0 || found_.size() >= most_; }

    // One step of the walk; false once it is to stop.
    bool step()
    {
        budget_--;
        return !stopped();
    }

    void offer(const LinePlane &e)
    {
        const std::optional<PlaneSolution> s = solve_line_plane(e, rules_);
        if (s && s->position == position_)
            found_.push_back({e, *s});
    }

    // Calls `each` for the nonzero values of `span`, nearest 0 first (the
    // positive one of two of a size first), while it and the walk go on:
    // small numbers give exercises in the most ranges.
    template <class Each>
    bool every(Span span, Each each)
    {
        span = intersect(span, values_);
        if (span.first > span.last)
            return true;
        const auto visit = [&](std::int64_t v) {
            return v == 0 || (step() && each(v));
        };
        if (span.first >= 0) {
            for (std::int64_t v = span.first; v <= span.last; v++)
                if (!visit(v))
                    return false;
            return true;
        }
        if (span.last <= 0) {
            for (std::int64_t v = span.last; v >= span.first; v--)
                if (!visit(v))
                    return false;
            return true;
        }
        const std::int64_t widest = std::max(-span.first, span.last);
        for (std::int64_t size = 1; size <= widest; size++)
            if ((size <= span.last && !visit(size)) ||
                (-size >= span.first && !visit(-size)))
                return false;
        return true;
    }

    // Every normal vector whose plane can hold a point of the range, as
    // d = n·D must lie in it for a point D of the range; a first component
    // that the second repeats is passed over at once.
    template <class Each>
    bool normals(Each each)
    {
        return every(values_, [&](std::int64_t n1) {
            return every(values_, [&](std::int64_t n2) {
                if (rules_.numbers == Numbers::different && n2 == n1)
                    return true;
                const Span two = plus(times(n1, values_), times(n2, values_));
                return every(values_, [&](std::int64_t n3) {
                    const Span all = plus(two, times(n3, values_));
                    const Vector n{n1, n2, n3};
                    if (all.last < values_.first || all.first > values_.last ||
                        !different_enough(n, rules_) ||
                        common_factor(common_factor(n1, n2), n3) != 1)
                        return true;
                    return each(n);
                });
            });
        });
    }

    void crossing()
    {
        // r nearest 0 first: they have the most exercises.
        const std::int64_t widest = std::max(-values_.first, values_.last);
        for (std::int64_t size = 1; size <= widest && !stopped(); size++)
            for (const std::int64_t r : {-size, size}) {
                if (!in_range(r, rules_.range) || stopped())
                    continue;
                r_ = r;
                normals([this](const Vector &n) { return crossing_of(n); });
            }
    }

    bool crossing_of(const Vector &n)
    {
        const std::int64_t r = r_;
        const std::int64_t reach = limit_ / std::abs(r);
        const Span directions =
            intersect(values_, solving(0, r,
                                       {values_.first - values_.last,
                                        values_.last - values_.first}));
        // d = n·a + r (n·u) lies in the range, whatever a.
        const Span constants =
            plus(plus(times(n[0], values_), times(n[1], values_)),
                 times(n[2], values_));
        const Span coefficients =
            intersect({-reach, reach},
                      solving(0, r, minus(of_range(rules_.range), constants)));
        const Span third = times(n[2], directions);
        const Span last_two = plus(times(n[1], directions), third);
        LinePlane e{{}, {}, n, 0};
        return every(
            intersect(directions,
                      solving(0, n[0], minus(coefficients, last_two))),
            [&](std::int64_t u1) {
                e.u[0] = u1;
                return every(
                    intersect(directions, solving(n[0] * u1, n[1],
                                                  minus(coefficients, third))),
                    [&](std::int64_t u2) {
                        if (repeats(u2, e.u, 1, rules_.numbers))
                            return true;
                        e.u[1] = u2;
                        const std::int64_t partial = n[0] * u1 + n[1] * u2;
                        return every(
                            intersect(directions,
                                      solving(partial, n[2], coefficients)),
                            [&](std::int64_t u3) {
                                if (repeats(u3, e.u, 2, rules_.numbers))
                                    return true;
                                e.u[2] = u3;
                                return crossing_points(e, partial + n[2] * u3);
                            });
                    });
            });
    }

    bool crossing_points(LinePlane &e, std::int64_t coefficient)
    {
        if (coefficient == 0)
            return true;
        const ValueRange range = rules_.range;
        const std::int64_t moved = r_ * coefficient;
        const Span constants = intersect(
            {range.lower - moved, range.upper - moved}, {-limit_, limit_});
        const std::array<Span, 3> points{points_for(r_ * e.u[0], range),
                                         points_for(r_ * e.u[1], range),
                                         points_for(r_ * e.u[2], range)};
        return walk_points(e, points, constants, [&](std::int64_t constant) {
            e.d = constant + moved;
            offer(e);
            return true;
        });
    }

    // Every a of `points` with n·a in `constants`, each handed to `each`
    // with its n·a.
    template <class Each>
    bool walk_points(LinePlane &e, const std::array<Span, 3> &points,
                     Span constants, Each each)
    {
        const Vector &n = e.n;
        const Span third = times(n[2], points[2]);
        const Span last_two = plus(times(n[1], points[1]), third);
        return every(
            intersect(points[0], solving(0, n[0], minus(constants, last_two))),
            [&](std::int64_t a1) {
                e.a[0] = a1;
                return every(
                    intersect(points[1], solving(n[0] * a1, n[1],
                                                 minus(constants, third))),
                    [&](std::int64_t a2) {
                        if (repeats(a2, e.a, 1, rules_.numbers))
                            return true;
                        e.a[1] = a2;
                        const std::int64_t known = n[0] * a1 + n[1] * a2;
                        return every(
                            intersect(points[2],
                                      solving(known, n[2], constants)),
                            [&](std::int64_t a3) {
                                if (repeats(a3, e.a, 2, rules_.numbers))
                                    return true;
                                e.a[2] = a3;
                                return each(known + n[2] * a3);
                            });
                    });
            });
    }

    bool flat(const Vector &n)
    {
        LinePlane e{{}, {}, n, 0};
        return every(values_, [&](std::int64_t u1) {
            e.u[0] = u1;
            const std::optional<Family> family =
                solutions_of(n[1], n[2], -n[0] * u1);
            if (!family)
                return true;
            const Span ks =
                intersect(solving(family->first, family->step2, values_),
                          solving(family->second, family->step3, values_));
            for (std::int64_t k = ks.first; k <= ks.last; k++) {
                e.u[1] = family->first + family->step2 * k;
                e.u[2] = family->second + family->step3 * k;
                if (e.u[1] == 0 || e.u[2] == 0 ||
                    repeats(e.u[1], e.u, 1, rules_.numbers) ||
                    repeats(e.u[2], e.u, 2, rules_.numbers))
                    continue;
                if (!step() || !flat_points(e))
                    return false;
            }
            return true;
        });
    }

    bool flat_points(LinePlane &e)
    {
        const bool lies_in = position_ == PlanePosition::lies_in;
        const Span constants = lies_in ? intersect(values_, {-limit_, limit_})
                                       : Span{-limit_, limit_};
        return walk_points(e, {values_, values_, values_}, constants,
                           [&](std::int64_t constant) {
                               if (lies_in) {
                                   e.d = constant;
                                   offer(e);
                                   return true;
                               }
                               return every(
                                   {constant - limit_, constant + limit_},
                                   [&](std::int64_t d) {
                                       if (d != constant) {
                                           e.d = d;
                                           offer(e);
                                       }
                                       return true;
                                   });
                           });
    }
};

} // namespace

std::int64_t hidden_key(const PlaneSolution &solution)
{
    switch (solution.position) {
    case PlanePosition::crossing:
        return solution.r;
    case PlanePosition::parallel:
        return solution.right;
    case PlanePosition::lies_in:
        break;
    }
    return 0;
}

std::int64_t point_size(const PlaneSolution &solution)
{
    std::int64_t size = 0;
    for (const std::int64_t x : solution.point)
        size = std::max(size, std::abs(x));
    return size;
}

bool meets(const PlaneSolution &solution, const PlaneTarget &target,
           ValueRange range)
{
    if (solution.position != target.position)
        return false;
    if (target.size != 0 && std::abs(hidden_key(solution)) != target.size)
        return false;
    if (target.point_size < 0 || solution.position != PlanePosition::crossing)
        return true;
    // Comparable: apart by at most a sixth of the range's largest
    // magnitude, and by 1 in any range.
    const std::int64_t widest = std::max(std::abs(std::int64_t{range.lower}),
                                         std::abs(std::int64_t{range.upper}));
    return std::abs(point_size(solution) - target.point_size) <=
           std::max<std::int64_t>(1, widest / 6);
}

std::optional<PlaneExercise> build_plane_exercise(const PlaneTarget &target,
                                                  PlaneRules rules,
                                                  SheetRandom &random)
{
    for (int draw = 0; draw < exercise_draws; draw++) {
        const std::optional<LinePlane> e =
            target.position == PlanePosition::crossing
                ? drawn_crossing(target.size, rules, random)
                : drawn_flat(target.position == PlanePosition::lies_in,
                             target.size, rules, random);
        if (!e)
            continue;
        const std::optional<PlaneSolution> s = solve_line_plane(*e, rules);
        if (s && meets(*s, target, rules.range))
            return PlaneExercise{*e, *s};
    }
    return std::nullopt;
}

PlanePool list_plane_exercises(PlanePosition position, PlaneRules rules,
                               std::size_t most, std::int64_t budget)
{
    return Listing(position, rules, most, budget).run();
}

bool plane_position_occurs(PlanePosition position, PlaneRules rules)
{
    if (rules.range.lower > rules.range.upper ||
        !positions_can_be_worked_out(rules.range))
        return false;
    SheetRandom random(1);
    if (build_plane_exercise({position}, rules, random))
        return true;
    return !list_plane_exercises(position, rules, 1, occurs_budget)
                .exercises.empty();
}
