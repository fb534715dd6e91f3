// Building exercises of a plane's equation. The normal vector n is drawn
// first, shortened and inside the range. The spanning vectors lie in its
// plane n·x = 0: one component is drawn, and the other two solve
// n_b x_b + n_c x_c = −n_a x_a with the extended Euclidean algorithm,
// which leaves one free whole number to draw where both stay in the
// range. Along that free number the cross product v × w = K n changes K
// linearly, so the second spanning vector is drawn where |K|, the common
// factor, has the size asked for. The point comes last: two coordinates
// drawn, the third where d = n·p lands in the range. The later half of an
// exercise's draws keep every number below a drawn power of 2, since a
// range far wider on one side of 0 than on the other has its exercises
// among small numbers. The listing walks the same choices in ascending
// order, each of its steps counted against its budget.
#include "kinds/plane_equation/equation_builder.h"

#include "kinds/plane_draws.h"
#include "kinds/plane_rules.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>

namespace {

// Draws of one exercise before it is given up.
constexpr int exercise_draws = 256;
// Draws of a normal vector before it is given up.
constexpr int normal_draws = 16;
// The budget of equation_exercise_occurs's listing.
constexpr std::int64_t occurs_budget = std::int64_t{1} << 20;
// Builds of a range's first exercise before it is given up.
constexpr int first_builds = 16;

std::int64_t widest(ValueRange range)
{
    return std::max(std::abs(std::int64_t{range.lower}),
                    std::abs(std::int64_t{range.upper}));
}

// How far apart the sizes of comparable hidden values may be.
std::int64_t size_tolerance(ValueRange range)
{
    return std::max<std::int64_t>(1, widest(range) / 6);
}

// Whether a range of these rules can hold an exercise at all: with values
// of one sign only, n·v = 0 needs components of n of both signs.
bool both_signs(ValueRange range)
{
    return range.lower < 0 && range.upper > 0;
}

std::size_t zeros_of(const Vector &v)
{
    return static_cast<std::size_t>(std::count(v.begin(), v.end(), 0));
}

std::int64_t largest_size(const Vector &v)
{
    std::int64_t size = 0;
    for (const std::int64_t x : v)
        size = std::max(size, std::abs(x));
    return size;
}

bool in_span(std::int64_t x, Span span)
{
    return span.first <= x && x <= span.last;
}

// The largest magnitude of `span`.
std::int64_t widest_of(Span span)
{
    return std::max(std::abs(span.first), std::abs(span.last));
}

// A value of magnitude `size` among `values`, of a drawn sign where both
// are among them.
std::optional<std::int64_t> of_size(std::int64_t size, Span values,
                                    SheetRandom &random)
{
    const bool up = in_span(size, values);
    const bool down = in_span(-size, values);
    if (up && down)
        return random.below(2) == 0 ? size : -size;
    if (up || down)
        return up ? size : -size;
    return std::nullopt;
}

// The places 0, 1, 2 in a drawn order.
std::array<std::size_t, 3> drawn_places(SheetRandom &random)
{
    std::array<std::size_t, 3> places{0, 1, 2};
    for (std::size_t i = 2; i > 0; i--)
        std::swap(places[i],
                  places[static_cast<std::size_t>(random.below(i + 1))]);
    return places;
}

// The places a, b, c of a vector in n's plane, c one where n_c is not 0
// and a the one drawn freely; nothing for n = 0.
std::optional<std::array<std::size_t, 3>> solving_order(const Vector &n,
                                                        SheetRandom &random)
{
    std::array<std::size_t, 3> places = drawn_places(random);
    for (std::size_t i = 3; i-- > 0;)
        if (n[places[i]] != 0) {
            std::swap(places[i], places[2]);
            return places;
        }
    return std::nullopt;
}

// A shortened normal vector with its components 0 or among `values`, of
// the sizes `target` asks.
std::optional<Vector> drawn_normal(const EquationTarget &target,
                                   const EquationRules &rules, Span values,
                                   SheetRandom &random)
{
    const ValueRange range = rules.range;
    for (int draw = 0; draw < normal_draws; draw++) {
        Vector n{};
        std::array<bool, 3> zero{};
        if (target.zeros >= 0) {
            const std::array<std::size_t, 3> places = drawn_places(random);
            for (std::size_t i = 0; i < static_cast<std::size_t>(target.zeros);
                 i++)
                zero[places[i]] = true;
        }
        std::int64_t size = widest_of(values);
        std::size_t largest = 3;
        if (target.normal_size > 0) {
            const std::int64_t t = size_tolerance(range);
            const std::optional<std::int64_t> s = drawn_any(
                intersect({std::max<std::int64_t>(1, target.normal_size - t),
                           target.normal_size + t},
                          {1, widest_of(values)}),
                random);
            if (!s)
                return std::nullopt;
            size = *s;
            std::array<std::size_t, 3> places = drawn_places(random);
            for (const std::size_t p : places)
                if (!zero[p])
                    largest = p;
        }
        bool failed = false;
        for (std::size_t i = 0; i < 3; i++) {
            std::optional<std::int64_t> x;
            if (zero[i])
                x = 0;
            else if (i == largest)
                x = of_size(size, values, random);
            else if (target.zeros >= 0 || largest < 3)
                x = drawn_nonzero(intersect(values, {-size, size}), random);
            else
                x = drawn_any(values, random);
            failed = failed || !x;
            n[i] = x.value_or(0);
        }
        if (!failed && n != Vector{0, 0, 0} &&
            common_factor(common_factor(n[0], n[1]), n[2]) == 1)
            return n;
    }
    return std::nullopt;
}

// A vector x of n's plane, n·x = 0, with its components among `values`
// (nonzero where `nonzero`): one drawn freely, the others from the
// family of solutions where both stay among them.
std::optional<Vector> drawn_in_plane(const Vector &n, bool nonzero, Span values,
                                     SheetRandom &random)
{
    const auto order = solving_order(n, random);
    if (!order)
        return std::nullopt;
    const auto [a, b, c] = *order;
    Vector x{};
    const std::optional<std::int64_t> free =
        nonzero ? drawn_nonzero(values, random) : drawn_any(values, random);
    if (!free)
        return std::nullopt;
    x[a] = *free;
    const auto rest =
        drawn_solution(n[b], n[c], -n[a] * x[a], values, values, random);
    if (!rest)
        return std::nullopt;
    std::tie(x[b], x[c]) = *rest;
    return x;
}

// The K of v × x = K n, for x in n's plane, n not 0.
std::int64_t multiple_of_normal(const Vector &v, const Vector &x,
                                const Vector &n)
{
    const Vector cross = cross_product(v, x);
    for (std::size_t i = 0; i < 3; i++)
        if (n[i] != 0)
            return cross[i] / n[i];
    return 0;
}

// The second spanning vector: like the first, but drawn along its family
// only where the common factor |K| of v × w = K n lies within
// [least, most] (any where least is 0).
std::optional<Vector> drawn_second(const Vector &n, const Vector &v,
                                   bool nonzero, std::int64_t least,
                                   std::int64_t most, Span values,
                                   SheetRandom &random)
{
    const auto order = solving_order(n, random);
    if (!order)
        return std::nullopt;
    const auto [a, b, c] = *order;
    Vector w{};
    const std::optional<std::int64_t> free =
        nonzero ? drawn_nonzero(values, random) : drawn_any(values, random);
    if (!free)
        return std::nullopt;
    w[a] = *free;
    const std::optional<Family> family = solutions_of(n[b], n[c], -n[a] * w[a]);
    if (!family)
        return std::nullopt;
    const Span ks = intersect(solving(family->first, family->step2, values),
                              solving(family->second, family->step3, values));
    if (ks.first > ks.last)
        return std::nullopt;
    // From the first k of the span on, so that every product stays small.
    w[b] = family->first + family->step2 * ks.first;
    w[c] = family->second + family->step3 * ks.first;
    Vector step{};
    step[b] = family->step2;
    step[c] = family->step3;
    std::int64_t k = 0;
    if (least == 0) {
        k = *drawn_any({0, ks.last - ks.first}, random);
    } else {
        const std::int64_t start = multiple_of_normal(v, w, n);
        const std::int64_t slope = multiple_of_normal(v, step, n);
        const Span span{0, ks.last - ks.first};
        const Span up = intersect(span, solving(start, slope, {least, most}));
        const Span down =
            intersect(span, solving(start, slope, {-most, -least}));
        const std::int64_t ups =
            std::max<std::int64_t>(0, up.last - up.first + 1);
        const std::int64_t downs =
            std::max<std::int64_t>(0, down.last - down.first + 1);
        if (ups + downs == 0)
            return std::nullopt;
        const auto drawn = static_cast<std::int64_t>(
            random.below(static_cast<std::uint64_t>(ups + downs)));
        k = drawn < ups ? up.first + drawn : down.first + (drawn - ups);
    }
    for (std::size_t i = 0; i < 3; i++)
        w[i] += step[i] * k;
    return w;
}

// The values p_i can take: among `values`, and for points with B and C
// among them too.
Span point_values(std::size_t i, const Vector &v, const Vector &w,
                  const EquationRules &rules, Span values)
{
    if (rules.given != PlaneGiven::points)
        return values;
    return intersect(
        values, intersect(solving(v[i], 1, values), solving(w[i], 1, values)));
}

// The right sides d that `target` asks for, of a drawn sign.
Span drawn_rights(const EquationTarget &target, ValueRange range,
                  SheetRandom &random)
{
    const Span values = of_range(range);
    if (target.right_size < 0)
        return values;
    const std::int64_t t = size_tolerance(range);
    const Span sizes{std::max<std::int64_t>(0, target.right_size - t),
                     target.right_size + t};
    const Span up = intersect(values, sizes);
    const Span down = intersect(values, {-sizes.last, -sizes.first});
    if (up.first > up.last)
        return down;
    if (down.first > down.last)
        return up;
    return random.below(2) == 0 ? up : down;
}

std::optional<Vector> drawn_point(const Vector &n, const Vector &v,
                                  const Vector &w, const EquationTarget &target,
                                  const EquationRules &rules, Span values,
                                  SheetRandom &random)
{
    const auto order = solving_order(n, random);
    if (!order)
        return std::nullopt;
    const auto [a, b, c] = *order;
    Vector p{};
    for (const std::size_t i : {a, b}) {
        const auto x =
            drawn_nonzero(point_values(i, v, w, rules, values), random);
        if (!x)
            return std::nullopt;
        p[i] = *x;
    }
    const std::int64_t known = n[a] * p[a] + n[b] * p[b];
    const auto x = drawn_nonzero(
        intersect(
            point_values(c, v, w, rules, values),
            solving(known, n[c], drawn_rights(target, rules.range, random))),
        random);
    if (!x)
        return std::nullopt;
    p[c] = *x;
    return p;
}

// The values of `range` of at most a drawn magnitude, a power of 2 from 2
// up to the range's largest magnitude, each power equally likely.
Span scaled_down(Span range, SheetRandom &random)
{
    const std::int64_t widest_value = widest_of(range);
    std::uint64_t powers = 1;
    while ((std::int64_t{1} << powers) < widest_value)
        powers++;
    const std::int64_t size =
        std::min(widest_value, std::int64_t{2} << random.below(powers));
    return intersect(range, {-size, size});
}

// The common factors that `target` asks for: [0, 0] for any.
Span factors_for(const EquationTarget &target)
{
    if (target.factor < 0)
        return {0, 0};
    if (target.factor == 1)
        return {1, 1};
    return {
        std::max<std::int64_t>(
            2, target.factor - std::max<std::int64_t>(1, target.factor / 4)),
        target.factor + std::max<std::int64_t>(1, target.factor / 4)};
}

// A plane drawn as the comment at the top says, each number among
// `values`.
std::optional<SpannedPlane> drawn_plane(const EquationTarget &target,
                                        const EquationRules &rules, Span values,
                                        SheetRandom &random)
{
    const bool shown = rules.given == PlaneGiven::parameters;
    const std::optional<Vector> n = drawn_normal(target, rules, values, random);
    if (!n)
        return std::nullopt;
    const std::optional<Vector> v = drawn_in_plane(*n, shown, values, random);
    if (!v)
        return std::nullopt;
    const Span factors = factors_for(target);
    const std::optional<Vector> w = drawn_second(*n, *v, shown, factors.first,
                                                 factors.last, values, random);
    if (!w)
        return std::nullopt;
    const std::optional<Vector> p =
        drawn_point(*n, *v, *w, target, rules, values, random);
    if (!p)
        return std::nullopt;
    return SpannedPlane{*p, *v, *w};
}

// Walks the nice exercises in ascending order, each choice within the
// values that leave the rest in reach, until `most` are found or the
// budget is spent.
class Listing {
  public:
    Listing(EquationRules rules, std::size_t most, std::int64_t budget)
        : rules_(rules), most_(most), budget_(budget),
          values_(of_range(rules.range))
    {
    }

    EquationPool run()
    {
        if (both_signs(rules_.range))
            normals();
        const bool complete = !stopped();
        return {std::move(found_), complete};
    }

  private:
    EquationRules rules_;
    std::size_t most_;
    std::int64_t budget_;
    Span values_;
    std::vector<EquationExercise> found_;

    bool stopped() const { return budget_ <= 0 || found_.size() >= most_; }

    // One step of the walk; false once it is to stop.
    bool step()
    {
        budget_--;
        return !stopped();
    }

    void normals()
    {
        for (std::int64_t n1 = values_.first; n1 <= values_.last; n1++)
            for (std::int64_t n2 = values_.first; n2 <= values_.last; n2++)
                for (std::int64_t n3 = values_.first; n3 <= values_.last;
                     n3++) {
                    const Vector n{n1, n2, n3};
                    if (common_factor(common_factor(n1, n2), n3) != 1)
                        continue;
                    if (!step() || !of_normal(n))
                        return;
                }
    }

    // The vectors of n's plane inside the range, nonzero and different
    // where they are shown.
    std::vector<Vector> in_plane(const Vector &n)
    {
        const bool shown = rules_.given == PlaneGiven::parameters;
        std::vector<Vector> found;
        std::size_t c = 2;
        while (n[c] == 0)
            c--;
        const std::size_t a = c == 0 ? 1 : 0;
        const std::size_t b = 3 - a - c;
        for (std::int64_t free = values_.first; free <= values_.last && step();
             free++) {
            const std::optional<Family> family =
                solutions_of(n[b], n[c], -n[a] * free);
            if (!family)
                continue;
            const Span ks =
                intersect(solving(family->first, family->step2, values_),
                          solving(family->second, family->step3, values_));
            for (std::int64_t k = ks.first; k <= ks.last && step(); k++) {
                Vector x{};
                x[a] = free;
                x[b] = family->first + family->step2 * k;
                x[c] = family->second + family->step3 * k;
                if (!shown ||
                    (zeros_of(x) == 0 &&
                     (rules_.numbers == Numbers::repeated || all_different(x))))
                    found.push_back(x);
            }
        }
        return found;
    }

    bool of_normal(const Vector &n)
    {
        const std::vector<Vector> spanning = in_plane(n);
        for (const Vector &v : spanning)
            for (const Vector &w : spanning) {
                if (!step())
                    return false;
                const Vector cross = cross_product(v, w);
                const std::int64_t factor =
                    common_factor(common_factor(cross[0], cross[1]), cross[2]);
                // The pair belongs to n where v × w points along n, and
                // to −n, walked as a normal of its own, where it points
                // the other way.
                if (factor == 0 || cross != Vector{factor * n[0], factor * n[1],
                                                   factor * n[2]})
                    continue;
                if (!points(n, {{}, v, w}))
                    return false;
            }
        return !stopped();
    }

    bool points(const Vector &n, SpannedPlane e)
    {
        for (std::int64_t p1 = values_.first; p1 <= values_.last; p1++)
            for (std::int64_t p2 = values_.first; p2 <= values_.last; p2++) {
                if (!step())
                    return false;
                e.p[0] = p1;
                e.p[1] = p2;
                const std::int64_t known = n[0] * p1 + n[1] * p2;
                const Span thirds =
                    n[2] == 0
                        ? values_
                        : intersect(values_, solving(known, n[2], values_));
                for (std::int64_t p3 = thirds.first; p3 <= thirds.last; p3++) {
                    if (!step())
                        return false;
                    e.p[2] = p3;
                    offer(e);
                }
            }
        return true;
    }

    void offer(const SpannedPlane &e)
    {
        const std::optional<EquationSolution> s =
            solve_plane_equation(e, rules_);
        if (s && found_.size() < most_)
            found_.push_back({e, rules_.given, *s});
    }
};

} // namespace

EquationTarget sizes_of(const EquationSolution &solution)
{
    return {solution.factor, static_cast<int>(zeros_of(solution.normal)),
            largest_size(solution.normal), std::abs(solution.right)};
}

bool meets(const EquationSolution &solution, const EquationTarget &target,
           ValueRange range)
{
    const Span factors = factors_for(target);
    const std::int64_t t = size_tolerance(range);
    return (factors.first == 0 || (factors.first <= solution.factor &&
                                   solution.factor <= factors.last)) &&
           (target.zeros < 0 || zeros_of(solution.normal) ==
                                    static_cast<std::size_t>(target.zeros)) &&
           (target.normal_size < 0 || std::abs(largest_size(solution.normal) -
                                               target.normal_size) <= t) &&
           (target.right_size < 0 ||
            std::abs(std::abs(solution.right) - target.right_size) <= t);
}

std::optional<EquationExercise>
build_equation_exercise(const EquationTarget &target, EquationRules rules,
                        SheetRandom &random)
{
    const Span range = of_range(rules.range);
    for (int draw = 0; draw < exercise_draws; draw++) {
        // The later half of the draws keep to values of a drawn size, as
        // a range far wider on one side of 0 than on the other has its
        // exercises among small numbers.
        const Span values =
            draw < exercise_draws / 2 ? range : scaled_down(range, random);
        const std::optional<SpannedPlane> e =
            drawn_plane(target, rules, values, random);
        if (!e)
            continue;
        const std::optional<EquationSolution> s =
            solve_plane_equation(*e, rules);
        if (s && meets(*s, target, rules.range))
            return EquationExercise{*e, rules.given, *s};
    }
    return std::nullopt;
}

EquationPool list_equation_exercises(EquationRules rules, std::size_t most,
                                     std::int64_t budget)
{
    return Listing(rules, most, budget).run();
}

bool equation_exercise_occurs(EquationRules rules)
{
    if (rules.range.lower > rules.range.upper ||
        !positions_can_be_worked_out(rules.range) || !both_signs(rules.range))
        return false;
    if (first_equation_exercise(rules))
        return true;
    return !list_equation_exercises(rules, 1, occurs_budget).exercises.empty();
}

std::optional<EquationExercise> first_equation_exercise(EquationRules rules)
{
    SheetRandom random(1);
    for (int build = 0; build < first_builds; build++)
        if (std::optional<EquationExercise> e =
                build_equation_exercise({}, rules, random))
            return e;
    return std::nullopt;
}
