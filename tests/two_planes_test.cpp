// Two planes: the position and the numbers written read off the shown
// numbers, the rules of a nice exercise, the listing against a walk over
// every candidate of small ranges, and sheets whose every exercise is
// checked again in exact fractions from its shown numbers alone, with its
// positions spread, group B matched to group A and nothing twice.
#include "kinds/two_planes/two_planes_builder.h"
#include "kinds/two_planes/two_planes_sheet.h"
#include "kinds/two_planes/two_planes_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace {

// Tests the mathematics and the drawing of sheets with numbers worked out independently of the
// code under test. planes_of turns a flat row in the order n, d, p, v, w into planes, and
// solve_two_planes either works them out or refuses them as not nice. The listing of exercises is
// compared with a plain walk over small ranges, and drawn sheets are recomputed by
// expect_worked_again from their shown numbers. The remaining tests look at a sheet as a whole:
// spread, matching of the groups, repeatability, and the reasons and texts for a refusal.
TwoPlanes planes_of(const TwoPlanesShown &v)
{
    return {{v[0], v[1], v[2]},
            v[3],
            {v[4], v[5], v[6]},
            {v[7], v[8], v[9]},
            {v[10], v[11], v[12]}};
}

// One crossing exercise is followed through all its intermediate numbers; the table then changes a
// few numbers at a time to show which rule refuses an exercise.
TEST(TwoPlanes, ReadsThePositionAndTheNumbersWritten)
{
    // −(−2 − 6s + 2t) + 4(1 − 2s + t) + 5(−1 + 4s − t) = −5:
    // 18s − 3t + 1 = −5, 18s − 3t = −6, t = 2 + 6s; q = p + 2w, m = v + 6w.
    const TwoPlanes crossing =
        planes_of({-1, 4, 5, -5, -2, 1, -1, -6, -2, 4, 2, 1, -1});
    const std::optional<TwoPlanesSolution> s =
        solve_two_planes(crossing, {{-6, 6}});
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->position, TwoPlanesPosition::intersecting);
    // Component by component and not yet added: −1 · −2, 4 · 1 and 5 · −1, whose sum is the
    // constant 1. The products with v and w add up to 18 and −3 in the same way.
    EXPECT_EQ(s->products_p, (Vector{2, 4, -5}));
    EXPECT_EQ(s->products_v, (Vector{6, -8, 20}));
    EXPECT_EQ(s->products_w, (Vector{-2, 4, -5}));
    EXPECT_EQ(s->constant, 1);
    EXPECT_EQ(s->factor_s, 18);
    EXPECT_EQ(s->factor_t, -3);
    // d minus the constant: −5 − 1.
    EXPECT_EQ(s->right, -6);
    // −3 divides both 18 and −6, so t comes out in whole numbers.
    EXPECT_EQ(s->solved, Solved::t);
    EXPECT_EQ(s->alpha, 2);
    EXPECT_EQ(s->beta, 6);
    // α · w = 2 · (2, 1, −1), the part added to p to get the point q.
    EXPECT_EQ(s->moved, (Vector{4, 2, -2}));
    // β · w = 6 · (2, 1, −1), the part added to v to get the direction m.
    EXPECT_EQ(s->turned, (Vector{12, 6, -6}));
    EXPECT_EQ(s->point, (Vector{2, 3, -3}));
    EXPECT_EQ(s->direction, (Vector{6, 4, -2}));
    // v and w swapped, the same planes are solved for s.
    TwoPlanes swapped = crossing;
    // Now n·v = −3 and n·w = 18. Since 18 does not divide −6, only s can be solved for in whole
    // numbers, and the line must come out the same.
    std::swap(swapped.v, swapped.w);
    const std::optional<TwoPlanesSolution> by_s =
        solve_two_planes(swapped, {{-6, 6}});
    ASSERT_TRUE(by_s.has_value());
    EXPECT_EQ(by_s->solved, Solved::s);
    EXPECT_EQ(by_s->point, s->point);
    EXPECT_EQ(by_s->direction, s->direction);

    // Refused rows mostly break a single rule. w = (2, 2, −2), for example, is still perpendicular
    // to n, as 2 − 4 + 2 = 0, and fails only by its repeated number.
    struct Row {
        TwoPlanesShown shown;
        std::optional<TwoPlanesPosition> position; // nothing: no exercise
        const char *why;
    };
    // n = (1, −2, −1); v = (−1, −2, 3) and w = (6, 4, −2) are ⊥ n, and
    // n·p = 3 + 6 − 6 = 3 for p = (3, −3, 6).
    const std::vector<Row> rows{
        {{1, -2, -1, 3, 3, -3, 6, -1, -2, 3, 6, 4, -2},
         TwoPlanesPosition::identical,
         "0 = 0"},
        {{1, -2, -1, 2, 3, -3, 6, -1, -2, 3, 6, 4, -2},
         TwoPlanesPosition::parallel,
         "0 = −1"},
        {{1, -2, -1, -3, 3, -3, 6, -1, -2, 3, 6, 4, -2},
         TwoPlanesPosition::parallel,
         "0 = −6"},
        {{1, -2, -1, 1, 3, -3, 6, -1, -2, 3, 6, 4, -2},
         std::nullopt,
         "d repeats n1"},
        {{1, -2, -2, 3, 3, -3, 6, -1, -2, 3, 6, 4, -2},
         std::nullopt,
         "n repeats"},
        {{2, -4, -2, 6, 3, -3, 6, -1, -2, 3, 6, 4, -2},
         std::nullopt,
         "n not shortened"},
        {{1, -2, -1, 3, 3, 3, 6, -1, -2, 3, 6, 4, -2},
         std::nullopt,
         "p repeats"},
        {{1, -2, -1, 3, 3, -3, 6, -1, -2, 3, 2, 2, -2},
         std::nullopt,
         "w repeats"},
        {{1, -2, -1, 3, 3, -3, 6, -1, -2, 3, -2, -4, 6},
         std::nullopt,
         "w parallel to v"},
        // 18s − 3t = −6 with d = −4: 18s − 3t = −5, t = 5/3 + 6s.
        {{-1, 4, 5, -4, -2, 1, -1, -6, -2, 4, 2, 1, -1},
         std::nullopt,
         "α no whole number"},
        // d = −2: 18s − 3t = −3, t = 1 + 6s, q = p + w = (0 | 2 | −2).
        {{-1, 4, 5, -2, -2, 1, -1, -6, -2, 4, 2, 1, -1},
         TwoPlanesPosition::intersecting,
         "q with a 0"},
        // d = 1: t = 0 + 6s: α = 0.
        {{-1, 4, 5, 1, -2, 1, -1, -6, -2, 4, 2, 1, -1}, std::nullopt, "α = 0"},
        {{-1, 4, 5, 4, -2, 1, -1, -6, -2, 4, 2, 1, -1},
         std::nullopt,
         "d repeats n2"},
        // v = (−6 | −2 | 5): 23s − 3t = −6.
        {{-1, 4, 5, -5, -2, 1, -1, -6, -2, 5, 2, 1, -1},
         std::nullopt,
         "n·v not divisible by n·w"},
        {{1, -2, -1, 3, 3, -3, 0, -1, -2, 3, 6, 4, -2}, std::nullopt, "p zero"},
    };
    for (const Row &row : rows) {
        const std::optional<TwoPlanesSolution> solved =
            solve_two_planes(planes_of(row.shown), {{-6, 6}});
        // Whether there is a solution is compared first; the position is read only where both
        // sides have one, so a mismatch is reported with its reason and no empty optional is read.
        EXPECT_EQ(solved.has_value(), row.position.has_value()) << row.why;
        if (solved && row.position) {
            EXPECT_EQ(solved->position, *row.position) << row.why;
        }
    }
}

// Numbers that are computed and not shown have limits too. The point, the direction, α, β and the
// c of 0 = c must lie in the range itself, while products summed up on the way may reach m + m²
// for the larger bound m, which is 42 for −6..6.
TEST(TwoPlanes, KeepsHiddenAndWrittenNumbersInReach)
{
    // In the first row only n·v = −48 is too large for −6..6; with 7 the limit is 7 + 49 = 56. In
    // the last row m = v − 13w = (−34 | −54 | 23) sets the range.
    struct Row {
        TwoPlanesShown shown;
        ValueRange fits; // the narrowest symmetric range of the exercise
        const char *why;
    };
    const std::vector<Row> rows{
        // n·v = −36 − 8 − 4 = −48 beyond 6 + 36; t = −1 − 2s.
        {{-6, 2, -1, 5, 3, -2, -3, 6, -4, 4, 4, 1, 2}, {-7, 7}, "n·v"},
        // t = −2 − s, q = p − 2w = (−1 | −8 | −1).
        {{-2, 1, -5, -1, -3, 2, -5, -5, 2, -1, -1, 5, -2}, {-8, 8}, "q"},
        // t = 2 − 2s, m = v − 2w = (3 | −9 | −12).
        {{-5, -3, 1, -2, 2, -6, -2, -1, 3, -4, -2, 6, 4}, {-12, 12}, "m"},
        // −39s − 3t = 12: t = −4 − 13s.
        {{-5, 4, 2, 3, 3, -1, 5, 5, -2, -3, 3, 4, -2}, {-54, 54}, "β, m"},
    };
    for (const Row &row : rows) {
        const TwoPlanes e = planes_of(row.shown);
        EXPECT_FALSE(solve_two_planes(e, {{-6, 6}}).has_value()) << row.why;
        // One value less on each side. Refused here and accepted with fits, the exercise pins the
        // limit exactly and not just roughly.
        const ValueRange narrower{row.fits.lower + 1, row.fits.upper - 1};
        EXPECT_FALSE(solve_two_planes(e, {narrower}).has_value()) << row.why;
        const std::optional<TwoPlanesSolution> s =
            solve_two_planes(e, {row.fits});
        ASSERT_TRUE(s.has_value()) << row.why;
        EXPECT_EQ(s->position, TwoPlanesPosition::intersecting);
    }
    // 0 = c with c = 1 − 77 outside the range but within the written
    // limit of −9..9.
    const TwoPlanes far = planes_of({4, 5, 6, 1, 4, 5, 6, 1, 4, -4, 7, -2, -3});
    // 4 + 20 − 24 = 0 and, in the next line, 28 − 10 − 18 = 0: both directions are perpendicular
    // to n, so only c decides.
    EXPECT_EQ(work_out(far).factor_s, 0);
    EXPECT_EQ(work_out(far).factor_t, 0);
    EXPECT_EQ(work_out(far).right, -76);
    // −76 is within 9 + 81 = 90, so the limit for written numbers would let it pass; the range for
    // c is what refuses it.
    EXPECT_FALSE(solve_two_planes(far, {{-9, 9}}).has_value());
    const std::optional<TwoPlanesSolution> wide =
        solve_two_planes(far, {{-76, 76}});
    ASSERT_TRUE(wide.has_value());
    EXPECT_EQ(wide->position, TwoPlanesPosition::parallel);
    // With repeated numbers the same numbers may stand in a vector and in
    // the equation: 0 = 1.
    const TwoPlanes repeated =
        planes_of({1, 1, -2, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2});
    // The rules ask for different numbers unless told otherwise, and here n, p, v and the group of
    // n and d all repeat a 1.
    EXPECT_FALSE(solve_two_planes(repeated, {{-3, 3}}).has_value());
    const std::optional<TwoPlanesSolution> allowed =
        solve_two_planes(repeated, {{-3, 3}, Numbers::repeated});
    ASSERT_TRUE(allowed.has_value());
    EXPECT_EQ(allowed->position, TwoPlanesPosition::parallel);
    // n·p = 1 + 1 − 2 = 0, so d = 1 stands on the right side unchanged.
    EXPECT_EQ(allowed->right, 1);
}

// Every candidate of `rules` walked one by one, with the numbers of a
// vector or of the equation different where the rules ask it: the nice
// exercises of `position`.
std::set<TwoPlanesShown> every_candidate(TwoPlanesPosition position,
                                         PlaneRules rules)
{
    // Zero is left out at the start, as no shown number may be 0.
    std::vector<std::int64_t> values;
    for (std::int64_t v = rules.range.lower; v <= rules.range.upper; v++)
        if (v != 0)
            values.push_back(v);
    // The first place of the group of each place: n d, p, v, w.
    const std::array<std::size_t, 13> group{0, 0, 0, 0,  4,  4, 4,
                                            7, 7, 7, 10, 10, 10};
    // A set, so that it can be compared with the listing whatever order either was made in.
    std::set<TwoPlanesShown> found;
    TwoPlanesShown shown{};
    // The lambda takes itself as its first argument, since it cannot call itself by name. It fills
    // one place after another and asks solve_two_planes once all thirteen are set. So the walk
    // tests that the listing is complete, not that the solver is right; that is left to the other
    // tests.
    const auto walk = [&](auto &self, std::size_t place) -> void {
        if (place == shown.size()) {
            const std::optional<TwoPlanesSolution> s =
                solve_two_planes(planes_of(shown), rules);
            if (s && s->position == position)
                found.insert(shown);
            return;
        }
        for (const std::int64_t v : values) {
            // Looks only from the start of the place's own group up to the place. For the second
            // number of p, place 5, that is place 4 alone; the first place of a group has nothing
            // to compare with.
            if (rules.numbers == Numbers::different &&
                std::find(shown.begin() + static_cast<long>(group[place]),
                          shown.begin() + static_cast<long>(place),
                          v) != shown.begin() + static_cast<long>(place))
                continue;
            // Nothing has to be undone afterwards: the next value overwrites this place, and only
            // places before the current one are read.
            shown[place] = v;
            self(self, place + 1);
        }
    };
    // The cost grows with the thirteenth power of the number of values: three values with
    // repetition give 3¹³ = 1,594,323 candidates. Ranges used with this function have to stay very
    // small.
    walk(walk, 0);
    return found;
}

// Both directions count: the listing may miss no exercise and may hold none that the walk does not
// find.
TEST(TwoPlanes, ListsWhatAWalkOverEveryCandidateFinds)
{
    // Four tiny ranges with unequal or equal bounds, two with repeated and two with different
    // numbers. Four nonzero values are the fewest that let n and d differ.
    for (const PlaneRules rules : {PlaneRules{{-1, 2}, Numbers::repeated},
                                   PlaneRules{{-2, 1}, Numbers::repeated},
                                   PlaneRules{{-2, 2}, Numbers::different},
                                   PlaneRules{{-1, 3}, Numbers::different}}) {
        for (std::size_t p = 0; p < two_planes_positions; p++) {
            const auto position = static_cast<TwoPlanesPosition>(p);
            // The last two arguments are limits, chosen large enough here for the listing to
            // finish.
            const TwoPlanesPool pool = list_two_planes_exercises(
                position, rules, 1u << 20, std::int64_t{1} << 40);
            // A listing that was cut short would differ from the walk for no fault of its rules,
            // so the comparison needs this first.
            ASSERT_TRUE(pool.complete);
            // Each insertion must be new; comparing the sets alone would hide an exercise listed
            // twice.
            std::set<TwoPlanesShown> listed;
            for (const TwoPlanesExercise &e : pool.exercises)
                EXPECT_TRUE(listed.insert(shown_values(e.shown)).second);
            EXPECT_EQ(listed, every_candidate(position, rules))
                << rules.range.lower << ".." << rules.range.upper << " " << p;
        }
    }
}

// Asks for each range and position whether there is any exercise, up to ranges far too wide to
// walk through.
TEST(TwoPlanes, OccursAsTheRangeAllows)
{
    struct Row {
        PlaneRules rules;
        TwoPlanesChoice occurs; // identical, parallel, intersecting
    };
    // With numbers of one sign each product in n·v is positive, so the sum cannot be 0. This also
    // rules out a line, because its direction m lies in the same range and must satisfy n·m = 0. A
    // 0 in the range does not help, since n may not contain it. A single −1 is enough to allow all
    // three positions.
    const std::vector<Row> rows{
        {{{-6, 6}}, {true, true, true}},
        {{{-6, 6}, Numbers::repeated}, {true, true, true}},
        // Four values only: n takes three, d the fourth, and no vector of
        // different numbers is ⊥ n.
        {{{-2, 2}}, {false, false, true}},
        // m ⊥ n and v, w ⊥ n need numbers of both signs.
        {{{1, 12}}, {false, false, false}},
        {{{1, 12}, Numbers::repeated}, {false, false, false}},
        {{{-12, -1}, Numbers::repeated}, {false, false, false}},
        {{{0, 20}, Numbers::repeated}, {false, false, false}},
        {{{-1, 12}}, {true, true, true}},
        {{{-1000000, 1000000}}, {true, true, true}},
        {{{-1000000, 1}}, {true, true, true}},
    };
    for (const Row &row : rows)
        for (std::size_t p = 0; p < two_planes_positions; p++)
            EXPECT_EQ(two_planes_position_occurs(
                          static_cast<TwoPlanesPosition>(p), row.rules),
                      row.occurs[p])
                << row.rules.range.lower << ".." << row.rules.range.upper
                << " position " << p;
}

// A fraction in lowest terms, its denominator positive.
struct Exact {
    std::int64_t n, d;
    // Comparing the members is comparing the values only because exact() brings each fraction to
    // one form first.
    bool operator==(const Exact &) const = default;
};

// Needs d ≠ 0. The gcd is never negative, so giving it the sign of d makes the denominator
// positive: for −6 and −3 it becomes −3, and the result is 2/1.
Exact exact(std::int64_t n, std::int64_t d)
{
    const std::int64_t g = std::gcd(n, d) * (d < 0 ? -1 : 1);
    return {n / g, d / g};
}

// With numbers up to a million the sum stays within 3 · 10¹², which is why 64-bit numbers are used
// throughout.
std::int64_t dot(const Vector &x, const Vector &y)
{
    return x[0] * y[0] + x[1] * y[1] + x[2] * y[2];
}

// Checks `e` against its shown numbers alone: the rules of a nice
// exercise and every number of its worked solution, the line of
// intersection on both planes.
void expect_worked_again(const TwoPlanesExercise &e, PlaneRules rules)
{
    // The ASSERT macros leave only this function when they fail; the caller goes on with the next
    // exercise.
    const TwoPlanes &x = e.shown;
    const TwoPlanesSolution &s = e.solution;
    const ValueRange range = rules.range;
    const auto inside = [&](std::int64_t v) {
        return range.lower <= v && v <= range.upper;
    };
    // The larger bound by size, for the limit on written numbers below: 6 for −6..6, and 12 for
    // −1..12.
    const std::int64_t m = std::max(std::abs(std::int64_t{range.lower}),
                                    std::abs(std::int64_t{range.upper}));
    for (const std::int64_t v : shown_values(x))
        ASSERT_TRUE(v != 0 && inside(v));
    if (rules.numbers == Numbers::different) {
        // n and d form one group because they stand together in the equation of E₁. The other
        // vectors may share numbers with each other.
        for (const std::vector<std::int64_t> &group :
             {std::vector<std::int64_t>{x.n[0], x.n[1], x.n[2], x.d},
              {x.p[0], x.p[1], x.p[2]},
              {x.v[0], x.v[1], x.v[2]},
              {x.w[0], x.w[1], x.w[2]}})
            ASSERT_EQ(std::set<std::int64_t>(group.begin(), group.end()).size(),
                      group.size());
    }
    // n must have no common factor, so 2x₁ − 4x₂ − 2x₃ = 6 would fail here.
    ASSERT_EQ(std::gcd(std::gcd(x.n[0], x.n[1]), x.n[2]), 1);
    // The normal vector of E₂. If it were 0, v and w would be parallel and E₂ no plane. It is used
    // again at the end to test the line against E₂.
    const Vector cross{x.v[1] * x.w[2] - x.v[2] * x.w[1],
                       x.v[2] * x.w[0] - x.v[0] * x.w[2],
                       x.v[0] * x.w[1] - x.v[1] * x.w[0]};
    ASSERT_NE(cross, (Vector{0, 0, 0}));
    // The single products are shown in the solution, so they are compared one by one and not only
    // by their sums.
    for (std::size_t i = 0; i < 3; i++) {
        ASSERT_EQ(s.products_p[i], x.n[i] * x.p[i]);
        ASSERT_EQ(s.products_v[i], x.n[i] * x.v[i]);
        ASSERT_EQ(s.products_w[i], x.n[i] * x.w[i]);
    }
    const std::int64_t np = dot(x.n, x.p);
    const std::int64_t a = dot(x.n, x.v);
    const std::int64_t b = dot(x.n, x.w);
    const std::int64_t c = x.d - np;
    ASSERT_EQ(s.constant, np);
    ASSERT_EQ(s.factor_s, a);
    ASSERT_EQ(s.factor_t, b);
    ASSERT_EQ(s.right, c);
    // The four written numbers may leave the range but not exceed m + m², which is 42 for −6..6.
    for (const std::int64_t w : {np, a, b, c})
        ASSERT_LE(std::abs(w), m + m * m);
    // Without s and t what remains is 0 = c. That c is held to the range itself, and there is no
    // α, β or line left to check, hence the return.
    if (a == 0 && b == 0) {
        ASSERT_EQ(s.position, c == 0 ? TwoPlanesPosition::identical
                                     : TwoPlanesPosition::parallel);
        ASSERT_TRUE(inside(c));
        return;
    }
    ASSERT_EQ(s.position, TwoPlanesPosition::intersecting);
    // t = c/b − (a/b) s where whole, else s = c/a − (b/a) t.
    const bool for_t = b != 0 && a % b == 0 && c % b == 0;
    // t has precedence when both parameters would give whole numbers. If t does not, s is
    // expected, and the comparison with α and β below fails should s not be whole either.
    ASSERT_EQ(s.solved, for_t ? Solved::t : Solved::s);
    const std::int64_t divisor = for_t ? b : a;
    // For 18s − 3t = −6 this is −6/−3 = 2, and β is −18/−3 = 6. The sign of β changes because the
    // other term moves to the right side.
    const Exact alpha = exact(c, divisor);
    const Exact beta = exact(-(for_t ? a : b), divisor);
    // The denominator 1 is the test that α is a whole number; integer division would round
    // silently.
    ASSERT_EQ(alpha, (Exact{s.alpha, 1}));
    ASSERT_EQ(beta, (Exact{s.beta, 1}));
    ASSERT_TRUE(s.alpha != 0 && inside(s.alpha));
    ASSERT_TRUE(s.beta != 0 && inside(s.beta));
    // y belongs to the parameter that is replaced, z to the one that stays in the equation of the
    // line.
    const Vector &y = for_t ? x.w : x.v;
    const Vector &z = for_t ? x.v : x.w;
    for (std::size_t i = 0; i < 3; i++) {
        ASSERT_EQ(s.point[i], x.p[i] + s.alpha * y[i]);
        ASSERT_EQ(s.direction[i], z[i] + s.beta * y[i]);
        // Unlike the shown numbers, the components of q and m may be 0; they only have to stay in
        // the range.
        ASSERT_TRUE(inside(s.point[i]) && inside(s.direction[i]));
    }
    // g lies in E₁ and in E₂: q on E₁, m ⊥ n, and q − p and m combine v
    // and w.
    ASSERT_EQ(dot(x.n, s.point), x.d);
    // Together with the line before: a point of g lies on E₁ and its direction runs within E₁, so
    // all of g does.
    ASSERT_EQ(dot(x.n, s.direction), 0);
    ASSERT_EQ(dot(cross, s.point) - dot(cross, x.p), 0);
    // In E₂ by the same argument. With numbers up to 10⁶ a component of cross reaches 2 · 10¹² and
    // this sum at most 6 · 10¹⁸, just within 64 bits; a wider range would not fit.
    ASSERT_EQ(dot(cross, s.direction), 0);
}

// Two groups and everything but the arguments fixed, so tests that vary the sheet number alone see
// the effect of that number. numbers is set separately afterwards.
SheetSettings settings_of(ValueRange range, Numbers numbers, int per_group,
                          std::int64_t sheet)
{
    SheetSettings s{range, -1, per_group, 2, sheet};
    s.numbers = numbers;
    return s;
}

// Covers narrow, lopsided and very wide ranges, with twenty sheets of two groups of twelve for
// each.
TEST(TwoPlanesSheet, EveryExerciseWorkedAgainFromItsShownNumbers)
{
    struct Row {
        ValueRange range;
        Numbers numbers;
    };
    for (const Row &row :
         {Row{{-6, 6}, Numbers::different}, Row{{-6, 6}, Numbers::repeated},
          Row{{-2, 2}, Numbers::different}, Row{{-3, 3}, Numbers::different},
          Row{{-1, 12}, Numbers::different}, Row{{-10, 30}, Numbers::different},
          Row{{-1000000, 1000000}, Numbers::different},
          Row{{-1000000, 1}, Numbers::different}}) {
        for (std::int64_t sheet = 1; sheet <= 20; sheet++) {
            const SheetSettings settings =
                settings_of(row.range, row.numbers, 12, sheet);
            const TwoPlanesSheet drawn =
                draw_two_planes_sheet(settings, no_progress());
            // The groups are read next, so a sheet that could not be drawn has to stop the test
            // here, with its range and number.
            ASSERT_EQ(drawn.problem, TwoPlanesProblem::none)
                << row.range.lower << ".." << row.range.upper << " " << sheet;
            ASSERT_EQ(drawn.groups.size(), 2u);
            for (const auto &group : drawn.groups) {
                ASSERT_EQ(group.size(), 12u);
                // The rules are derived from the same settings as the sheet, so the check cannot
                // use other limits than the draw.
                for (const TwoPlanesExercise &e : group)
                    expect_worked_again(e, two_planes_rules(settings));
            }
        }
    }
}

// Exercise i of group B is the counterpart of exercise i of group A, and the checks compare them
// pair by pair.
TEST(TwoPlanesSheet, SpreadsThePositionsAndMatchesGroupBToGroupA)
{
    for (std::int64_t sheet = 1; sheet <= 200; sheet++) {
        // Runs through the sizes 1 to 30, including those that three positions do not divide
        // evenly.
        const int per_group = 1 + static_cast<int>(sheet % 30);
        const SheetSettings settings =
            settings_of({-6, 6}, Numbers::different, per_group, sheet);
        const TwoPlanesSheet drawn =
            draw_two_planes_sheet(settings, no_progress());
        ASSERT_EQ(drawn.problem, TwoPlanesProblem::none);
        const auto &a = drawn.groups[0];
        const auto &b = drawn.groups[1];
        // Counted for group A alone; the pairwise check of positions makes the counts of group B
        // equal.
        std::map<TwoPlanesPosition, int> counts;
        // One set for both groups, so a class may not appear twice anywhere on the sheet.
        std::set<TwoPlanesClass> classes;
        for (std::size_t i = 0; i < a.size(); i++) {
            const TwoPlanesSolution &x = a[i].solution;
            const TwoPlanesSolution &y = b[i].solution;
            counts[x.position]++;
            ASSERT_EQ(x.position, y.position);
            // Partners must agree in the size of each hidden number but not in its sign: α = 2 may
            // face α = −2.
            const HiddenKey kx = hidden_key(x);
            const HiddenKey ky = hidden_key(y);
            for (std::size_t k = 0; k < 3; k++)
                ASSERT_EQ(std::abs(kx[k]), std::abs(ky[k])) << sheet;
            EXPECT_TRUE(classes.insert(class_of(a[i].shown)).second);
            EXPECT_TRUE(classes.insert(class_of(b[i].shown)).second);
        }
        // Rounded down, so with 8 exercises each position appears 2 or 3 times. Below three
        // exercises this is 0, and a position may be absent.
        const int fewest = per_group / 3;
        for (std::size_t p = 0; p < two_planes_positions; p++) {
            const int n = counts[static_cast<TwoPlanesPosition>(p)];
            EXPECT_TRUE(n == fewest || n == fewest + 1) << sheet;
        }
        // Many values of α and β, and of c: none twice in a group of this
        // range.
        for (const auto &group : drawn.groups) {
            // Here the sign counts. The position is part of the key, so equal numbers in a
            // parallel and in a crossing exercise do not clash. Identical planes are left out,
            // since their c is 0 each time.
            std::set<std::pair<TwoPlanesPosition, HiddenKey>> keys;
            for (const TwoPlanesExercise &e : group)
                if (e.solution.position != TwoPlanesPosition::identical) {
                    EXPECT_TRUE(keys.insert({e.solution.position,
                                             hidden_key(e.solution)})
                                    .second)
                        << sheet;
                }
        }
    }
}

// Matching beyond α and β is a preference and not a guarantee, so this test counts how often it is
// met over a hundred sheets.
TEST(TwoPlanesSheet, GroupBDividesByTheSameAndHasALineOfComparableSize)
{
    int matched = 0;
    int crossing = 0;
    for (std::int64_t sheet = 1; sheet <= 100; sheet++) {
        const TwoPlanesSheet drawn = draw_two_planes_sheet(
            settings_of({-6, 6}, Numbers::different, 12, sheet), no_progress());
        ASSERT_EQ(drawn.problem, TwoPlanesProblem::none);
        for (std::size_t i = 0; i < 12; i++) {
            const TwoPlanesSolution &x = drawn.groups[0][i].solution;
            const TwoPlanesSolution &y = drawn.groups[1][i].solution;
            // The position of group A is enough, as its partner has the same one.
            if (x.position != TwoPlanesPosition::intersecting)
                continue;
            crossing++;
            // Divisors are compared without sign, and the largest components of points and
            // directions may differ by 1.
            if (std::abs(divisor(x)) == std::abs(divisor(y)) &&
                std::abs(largest_size(x.point) - largest_size(y.point)) <= 1 &&
                std::abs(largest_size(x.direction) -
                         largest_size(y.direction)) <= 1)
                matched++;
        }
    }
    // Nearly all; the rest at least with the same α and β (above).
    EXPECT_EQ(crossing, 400);
    // Twelve exercises over three positions give four crossing pairs a sheet, 400 in all, so at
    // most ten pairs may miss the closer match.
    EXPECT_GE(matched, 390);
}

// A sheet is fixed by its settings alone: two draws agree in each exercise, and the first exercise
// is also compared with fixed numbers to notice a changed draw that still agrees with itself.
TEST(TwoPlanesSheet, TheSameSettingsGiveTheSameSheet)
{
    const SheetSettings settings =
        settings_of({-6, 6}, Numbers::different, 6, 4711);
    const TwoPlanesSheet first = draw_two_planes_sheet(settings, no_progress());
    const TwoPlanesSheet again = draw_two_planes_sheet(settings, no_progress());
    ASSERT_EQ(first.problem, TwoPlanesProblem::none);
    std::vector<TwoPlanesShown> shown;
    for (std::size_t g = 0; g < 2; g++)
        for (std::size_t i = 0; i < 6; i++) {
            EXPECT_EQ(first.groups[g][i].shown, again.groups[g][i].shown);
            shown.push_back(shown_values(first.groups[g][i].shown));
        }
    // Pinned: a change of the draw changes every sheet of old links.
    EXPECT_EQ(shown[0],
              (TwoPlanesShown{-6, 5, 6, 4, 5, 3, 4, -4, -6, 1, -3, -6, 2}));
    // The next sheet number must already lead to another first exercise.
    const TwoPlanesSheet other = draw_two_planes_sheet(
        settings_of({-6, 6}, Numbers::different, 6, 4712), no_progress());
    EXPECT_NE(other.groups[0][0].shown, first.groups[0][0].shown);
}

TEST(TwoPlanesSheet, OnlyTheChosenPositions)
{
    SheetSettings settings = settings_of({-6, 6}, Numbers::different, 10, 3);
    // The places are identical, parallel and intersecting, so this leaves out the identical
    // planes.
    settings.positions = {false, true, true, true};
    const TwoPlanesSheet drawn = draw_two_planes_sheet(settings, no_progress());
    ASSERT_EQ(drawn.problem, TwoPlanesProblem::none);
    for (const auto &group : drawn.groups)
        for (const TwoPlanesExercise &e : group)
            EXPECT_NE(e.solution.position, TwoPlanesPosition::identical);
    // The fourth place of a choice of lines is no position of planes.
    settings.positions = {false, false, false, true};
    EXPECT_EQ(draw_two_planes_sheet(settings, no_progress()).problem,
              TwoPlanesProblem::bad_settings);
}

// One row for each reason to refuse, each with settings that reach that reason.
TEST(TwoPlanesSheet, RefusesWhatCannotBeDrawn)
{
    struct Row {
        ValueRange range;
        Numbers numbers;
        int per_group;
        PositionChoice positions;
        TwoPlanesProblem problem;
    };
    const PositionChoice all{true, true, true, true};
    // −1..2 has three nonzero values where n and d need four different ones, and 0..0 has none
    // even with repetition. −2..2 does have exercises, but none of the two positions chosen there.
    for (const Row &row : {
             Row{{3, 2},
                 Numbers::different,
                 6,
                 all,
                 TwoPlanesProblem::empty_range},
             Row{{-2000000, 5},
                 Numbers::different,
                 6,
                 all,
                 TwoPlanesProblem::values_too_large},
             Row{{-1, 2},
                 Numbers::different,
                 6,
                 all,
                 TwoPlanesProblem::too_few_values},
             Row{{0, 0},
                 Numbers::repeated,
                 6,
                 all,
                 TwoPlanesProblem::too_few_values},
             Row{{1, 12},
                 Numbers::different,
                 6,
                 all,
                 TwoPlanesProblem::no_position},
             Row{{-2, 2},
                 Numbers::different,
                 6,
                 {true, true, false, false},
                 TwoPlanesProblem::no_position},
             Row{{-1, 3},
                 Numbers::different,
                 30,
                 all,
                 TwoPlanesProblem::too_few_exercises},
         }) {
        SheetSettings settings =
            settings_of(row.range, row.numbers, row.per_group, 1);
        settings.positions = row.positions;
        const TwoPlanesSheet drawn =
            draw_two_planes_sheet(settings, no_progress());
        EXPECT_EQ(drawn.problem, row.problem)
            << row.range.lower << ".." << row.range.upper;
    }
    // −1..3 holds few exercises; the sheet says how many.
    const TwoPlanesSheet few = draw_two_planes_sheet(
        settings_of({-1, 3}, Numbers::different, 30, 1), no_progress());
    // The number of exercises per group that the range does allow comes with the refusal.
    EXPECT_GT(few.largest, 0);
    // The number has to be true: a sheet of exactly that size must be drawable.
    EXPECT_EQ(draw_two_planes_sheet(
                  settings_of({-1, 3}, Numbers::different, few.largest, 1),
                  no_progress())
                  .problem,
              TwoPlanesProblem::none);
}

// Compares whole sentences, with the minus sign U+2212 and narrow no-break spaces between
// thousands. The refusal names the range and, where the choice of positions is the cause, those
// positions.
TEST(TwoPlanesSheet, SaysWhyThereIsNoSheetAndWhatTheSheetLacks)
{
    struct Row {
        ValueRange range;
        PositionChoice positions;
        int per_group;
        const char *said;
    };
    const PositionChoice all{true, true, true, true};
    const std::vector<Row> rows{
        {{1, 12},
         all,
         6,
         "Im Bereich 1 bis 12 gibt es keine Aufgabe zu zwei Ebenen mit "
         "sch\u00f6nen Zahlen."},
        {{-2, 2},
         {true, true, false, false},
         6,
         "Im Bereich \u22122 bis 2 gibt es keine Aufgabe mit sch\u00f6nen "
         "Zahlen, in der E\u2081 und E\u2082 identisch sind oder E\u2081 und "
         "E\u2082 echt parallel sind. W\u00e4hlen Sie weitere Lagen oder "
         "einen anderen Bereich."},
        {{-1, 3},
         all,
         30,
         "Der Bereich \u22121 bis 3 hat zu wenige verschiedene Aufgaben "
         "f\u00fcr "
         "dieses Blatt; h\u00f6chstens 3 je Gruppe."},
        {{-2000000, 5},
         all,
         6,
         "Der Bereich \u22122\u202f000\u202f000 bis 5 reicht zu weit: "
         "Aufgaben zu zwei Ebenen gibt es f\u00fcr Bereiche innerhalb von "
         "\u22121\u202f000\u202f000 bis 1\u202f000\u202f000."},
    };
    // The text is made from the settings and the drawn result together, so both must belong to the
    // same draw.
    for (const Row &row : rows) {
        SheetSettings settings =
            settings_of(row.range, Numbers::different, row.per_group, 5);
        settings.positions = row.positions;
        EXPECT_EQ(two_planes_problem_text(
                      settings, draw_two_planes_sheet(settings, no_progress())),
                  row.said);
    }
    // −2..2 holds only planes that intersect; the sheet says so.
    const SheetSettings few = settings_of({-2, 2}, Numbers::different, 4, 5);
    // Positions missing from the range do not prevent a sheet as long as another chosen one
    // exists; the status names them. In the table above the same range is refused because only the
    // missing ones were chosen.
    EXPECT_EQ(two_planes_status(few, draw_two_planes_sheet(few, no_progress())),
              "Blatt 5, zwei Ebenen: je Gruppe 4 Aufgaben im Bereich \u22122 "
              "bis 2. Im Bereich \u22122 bis 2 gibt es keine Aufgabe mit "
              "sch\u00f6nen Zahlen, in der E\u2081 und E\u2082 identisch "
              "sind oder E\u2081 und E\u2082 echt parallel sind; das Blatt "
              "enth\u00e4lt die \u00fcbrigen Lagen.");
}

// An action that answers false ends the draw, which must report stopped and not some lack of
// exercises.
TEST(TwoPlanesSheet, StopsWhenAsked)
{
    auto stop = [](std::int64_t) { return false; };
    EXPECT_EQ(
        draw_two_planes_sheet(settings_of({-6, 6}, Numbers::different, 6, 1),
                              progress_action(stop))
            .problem,
        TwoPlanesProblem::stopped);
}

} // namespace
