// A line and a plane: the position and the numbers written read off the
// shown numbers, the rules of a nice exercise, the listing against a walk
// over every candidate of small ranges, and sheets whose every exercise is
// checked again in exact fractions from its shown numbers alone, with its
// positions spread, group B matched to group A and nothing twice.
#include "kinds/line_plane/plane_builder.h"
#include "kinds/line_plane/plane_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace {

// Cuts ten flat numbers into a, u, n and d, in that order. every_candidate stores this flat form
// and the listing test compares it with shown_values, so the two orders have to agree or equal
// exercises would look different.
LinePlane plane_of(const PlaneShown &v)
{
    return {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}, v[9]};
}

// The first exercise is checked down to the numbers of its working, the table after it for its
// position alone. Both go through solve_line_plane, which returns nothing for numbers that break a
// rule.
TEST(LinePlane, ReadsThePositionAndTheNumbersWritten)
{
    // 2(1 + r) − (2 + 3r) + 3(−1 + 2r) = 2 − 2 − 3 + 5r = −3 + 5r = 7.
    const LinePlane crossing = plane_of({1, 2, -1, 1, 3, 2, 2, -1, 3, 7});
    // The range has to reach 8 for the second coordinate of D. The right side 10 lies outside
    // −9..9 and is still accepted, because numbers of the working are held to the wider limit 9 +
    // 81 = 90.
    const std::optional<PlaneSolution> s =
        solve_line_plane(crossing, {{-9, 9}});
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->position, PlanePosition::crossing);
    EXPECT_EQ(s->products_a, (Vector{2, -2, -3}));
    EXPECT_EQ(s->products_u, (Vector{2, -3, 6}));
    EXPECT_EQ(s->constant, -3);
    EXPECT_EQ(s->coefficient, 5);
    // d − n·a = 7 − (−3) = 10, and dividing by the coefficient 5 gives r = 2.
    EXPECT_EQ(s->right, 10);
    EXPECT_EQ(s->r, 2);
    // The steps are r · u = 2 · (1, 3, 2); adding them to a = (1, 2, −1) gives the point on the
    // next line.
    EXPECT_EQ(s->steps, (Vector{2, 6, 4}));
    EXPECT_EQ(s->point, (Vector{3, 8, 3}));
    // D lies outside −6..6.
    EXPECT_FALSE(solve_line_plane(crossing, {{-6, 6}}).has_value());

    struct Row {
        PlaneShown shown;
        std::optional<PlanePosition> position; // nothing: no exercise
        const char *why;
    };
    // n = (3, 1, −1), u = (1, −1, 2): n·u = 3 − 1 − 2 = 0; a = (1, 2, 3):
    // n·a = 3 + 2 − 3 = 2.
    const std::vector<Row> rows{
        {{1, 2, 3, 1, -1, 2, 3, 1, -1, 2}, PlanePosition::lies_in, "0 = 0"},
        {{1, 2, 3, 1, -1, 2, 3, 1, -1, 5}, PlanePosition::parallel, "0 = 3"},
        {{1, 2, 3, 1, -1, 2, 3, 1, -1, -4}, PlanePosition::parallel, "0 = −6"},
        {{1, 2, 3, 1, -1, 2, 3, 1, -1, 3}, std::nullopt, "d repeats n1"},
        {{1, 2, 3, 1, -1, 2, 1, 1, -1, 2}, std::nullopt, "n repeats"},
        {{1, 2, 3, 1, -1, 2, 6, 2, -2, 4}, std::nullopt, "n not shortened"},
        {{1, 1, 3, 1, -1, 2, 3, 1, -1, 1}, std::nullopt, "a repeats"},
        {{1, 2, 3, 1, 1, 2, 3, 1, -1, 2}, std::nullopt, "u repeats"},
        // n·u = 3 + 2 − 3 = 2: r = 3/2.
        {{1, 2, 3, 1, 2, 3, 3, 1, -1, 5}, std::nullopt, "r no whole number"},
        // r = 0: D = A.
        {{1, 2, 3, 1, 2, 3, 3, 1, -1, 2}, std::nullopt, "r = 0"},
        // r = 2: D = (3, 6, 9).
        {{1, 2, 3, 1, 2, 3, 3, 1, -1, 6}, std::nullopt, "D outside"},
        // r = −1: D = (0, 0, 0), which the range holds.
        {{1, 2, 3, 1, 2, 3, 3, 1, -1, 0}, std::nullopt, "d zero"},
        {{1, 2, 0, 1, -1, 2, 3, 1, -1, 4}, std::nullopt, "a zero"},
    };
    // The rules name no choice of numbers, so the default applies: no repeat within a, within u,
    // or among n and d together. Sharing between these groups is allowed, as 1 and 3 in both a and
    // n of the first row show.
    for (const Row &row : rows) {
        const std::optional<PlaneSolution> solved =
            solve_line_plane(plane_of(row.shown), {{-6, 6}});
        // Whether there is a solution at all is compared first. The position is read just where
        // both sides have one, since reading an empty optional is undefined.
        EXPECT_EQ(solved.has_value(), row.position.has_value()) << row.why;
        if (solved && row.position) {
            EXPECT_EQ(solved->position, *row.position) << row.why;
        }
    }
}

// The limit is m + m², with m the larger absolute value of the two bounds. It holds for n·a, n·u
// and d − n·a, which are written in the solution though they are not shown numbers.
TEST(LinePlane, KeepsEveryWrittenNumberWithinTheRangePlusItsSquare)
{
    // n·a = 6·6 + 5·5 + 4·4 = 77 > 8 + 64 = 72; d − n·a = −74.
    const LinePlane far = plane_of({6, 5, 4, 1, 2, -4, 6, 5, 4, 3});
    // n·u = 6 + 10 − 16 = 0, so the line is parallel and there is no r or D that could fall
    // outside. The ten numbers fit −8..8 as well, which leaves the written limit as the reason for
    // the refusal below.
    EXPECT_EQ(work_out(far).coefficient, 0);
    EXPECT_FALSE(solve_line_plane(far, {{-8, 8}}).has_value());
    EXPECT_TRUE(solve_line_plane(far, {{-9, 9}}).has_value());
    // m = 6 gives 6 + 36 = 42, and m = 12 gives 12 + 144 = 156; the lower bound 1 plays no part in
    // the second.
    EXPECT_EQ(written_limit({-6, 6}), 42);
    EXPECT_EQ(written_limit({1, 12}), 156);
    // With repeated numbers the same rows may stand twice.
    const LinePlane repeated = plane_of({1, 1, 1, 1, 1, 1, 1, 1, 1, 6});
    // Refused under the default rules for its repeats, then accepted with the same range once
    // repeats are allowed, so the setting alone makes the difference.
    EXPECT_FALSE(solve_line_plane(repeated, {{1, 12}}).has_value());
    const std::optional<PlaneSolution> s =
        solve_line_plane(repeated, {{1, 12}, Numbers::repeated});
    ASSERT_TRUE(s.has_value());
    // n·a = 3 and n·u = 3, so r = (6 − 3) / 3 = 1 and D = a + u.
    EXPECT_EQ(s->r, 1);
    EXPECT_EQ(s->point, (Vector{2, 2, 2}));
}

// Every candidate of `range` walked one by one: the nice exercises of
// `position`.
std::set<PlaneShown> every_candidate(PlanePosition position, PlaneRules rules)
{
    // Zero is left out because no shown number may be zero. A listed exercise containing a zero
    // would therefore still be noticed, as an entry this walk does not have.
    std::vector<std::int64_t> values;
    for (std::int64_t v = rules.range.lower; v <= rules.range.upper; v++)
        if (v != 0)
            values.push_back(v);
    std::set<PlaneShown> found;
    PlaneShown shown{};
    // The lambda receives itself as self because it cannot name itself while it is being defined.
    // It fills the places from left to right and tests the ten numbers once the last one is set.
    const auto walk = [&](auto &self, std::size_t place) -> void {
        if (place == shown.size()) {
            const std::optional<PlaneSolution> s =
                solve_line_plane(plane_of(shown), rules);
            if (s && s->position == position)
                found.insert(shown);
            return;
        }
        for (const std::int64_t v : values) {
            // The place is simply overwritten and not reset on return: the places behind it are
            // all filled again before the next test. The cost is the number of values to the tenth
            // power, 4^10 = 1,048,576 candidates for −2..2, so larger ranges soon become too slow.
            shown[place] = v;
            self(self, place + 1);
        }
    };
    walk(walk, 0);
    return found;
}

TEST(LinePlane, ListsWhatAWalkOverEveryCandidateFinds)
{
    // These ranges have three or four nonzero values, small enough for the full walk, and cover
    // mixed signs, positive values alone, and both settings for repeats.
    for (const PlaneRules rules : {PlaneRules{{-1, 2}, Numbers::repeated},
                                   PlaneRules{{1, 3}, Numbers::repeated},
                                   PlaneRules{{-2, 2}, Numbers::different}}) {
        for (std::size_t p = 0; p < plane_positions; p++) {
            const auto position = static_cast<PlanePosition>(p);
            const PlanePool pool = list_plane_exercises(
                position, rules, 1u << 20, std::int64_t{1} << 40);
            // A listing that stopped early could not be compared with the full walk, so
            // completeness is required before the sets are built.
            ASSERT_TRUE(pool.complete);
            std::set<PlaneShown> listed;
            // The set would silently swallow a duplicate; checking the result of insert makes an
            // exercise listed twice fail.
            for (const PlaneExercise &e : pool.exercises)
                EXPECT_TRUE(listed.insert(shown_values(e.shown)).second);
            EXPECT_EQ(listed, every_candidate(position, rules))
                << rules.range.lower << ".." << rules.range.upper << " " << p;
        }
    }
}

// States for whole ranges which positions have at least one exercise. Ranges of a million values
// cannot be walked, so the expected answers come from sign and size arguments instead.
TEST(LinePlane, OccursAsTheRangeAllows)
{
    struct Row {
        PlaneRules rules;
        PlaneChoice occurs; // lies in, parallel, crossing
    };
    // Smallest case for different positive numbers: (1, 2, 3) · (3, 2, 1) = 10 for both n·a and
    // n·u, so d ≥ 20 with r = 1. That is above 12 but just fits 1..20. With one positive value, n
    // = (1, −1, −2) and u = (−5, 1, −3) give −5 − 1 + 6 = 0.
    const std::vector<Row> rows{
        {{{-6, 6}}, {true, true, true}},
        {{{-6, 6}, Numbers::repeated}, {true, true, true}},
        // n·u > 0 where every value is positive; with different numbers
        // d = n·a + r n·u is at least 10 + 10.
        {{{1, 12}}, {false, false, false}},
        {{{1, 12}, Numbers::repeated}, {false, false, true}},
        {{{1, 20}}, {false, false, true}},
        // n·D > 0 cannot be a negative d.
        {{{-12, -1}, Numbers::repeated}, {false, false, false}},
        {{{-1000000, 1000000}}, {true, true, true}},
        {{{1, 1000000}}, {false, false, true}},
        // One positive value is enough for n·u = 0: n = (1, −1, −2).
        {{{-1000000, 1}}, {true, true, true}},
    };
    for (const Row &row : rows)
        for (std::size_t p = 0; p < plane_positions; p++)
            EXPECT_EQ(
                plane_position_occurs(static_cast<PlanePosition>(p), row.rules),
                row.occurs[p])
                << row.rules.range.lower << ".." << row.rules.range.upper
                << " position " << p;
}

// A fraction in lowest terms, its denominator positive.
struct Exact {
    std::int64_t n, d;
    // Comparing the two members is a correct test of equality because exact() brings equal
    // fractions to the same form: 4/2 and 2/1 are both stored as 2 and 1.
    bool operator==(const Exact &) const = default;
};

// std::gcd is not negative, so the sign of d is put on the divisor: for 6/−4 it is −2, giving
// −3/2. Zero becomes 0/1. A zero denominator is not handled; the callers pass n·u after ruling out
// 0, or a denominator made here.
Exact exact(std::int64_t n, std::int64_t d)
{
    const std::int64_t g = std::gcd(n, d) * (d < 0 ? -1 : 1);
    return {n / g, d / g};
}

// Checks `e` against its shown numbers alone: the rules of a nice
// exercise and every number of its worked solution.
void expect_worked_again(const PlaneExercise &e, PlaneRules rules)
{
    const LinePlane &x = e.shown;
    const PlaneSolution &s = e.solution;
    const ValueRange range = rules.range;
    // The bounds are widened to 64 bits before the absolute value is taken, so that m and m² below
    // are computed in that width.
    const std::int64_t m = std::max(std::abs(std::int64_t{range.lower}),
                                    std::abs(std::int64_t{range.upper}));
    // A failing ASSERT returns from this function alone. The calling test goes on with its next
    // exercise, so one bad sheet may report several failures.
    for (const std::int64_t v : shown_values(x))
        ASSERT_TRUE(v != 0 && range.lower <= v && v <= range.upper);
    // d is counted with n, so d = 3 beside n1 = 3 fails, while a and u may have numbers in common
    // with each other and with n.
    if (rules.numbers == Numbers::different) {
        for (const std::vector<std::int64_t> &group :
             {std::vector<std::int64_t>{x.a[0], x.a[1], x.a[2]},
              {x.u[0], x.u[1], x.u[2]},
              {x.n[0], x.n[1], x.n[2], x.d}})
            ASSERT_EQ(std::set<std::int64_t>(group.begin(), group.end()).size(),
                      group.size());
    }
    // A common factor of n alone is refused, even if d does not share it.
    ASSERT_EQ(std::gcd(std::gcd(x.n[0], x.n[1]), x.n[2]), 1);
    std::int64_t na = 0;
    std::int64_t nu = 0;
    for (std::size_t i = 0; i < 3; i++) {
        ASSERT_EQ(s.products_a[i], x.n[i] * x.a[i]);
        ASSERT_EQ(s.products_u[i], x.n[i] * x.u[i]);
        na += x.n[i] * x.a[i];
        nu += x.n[i] * x.u[i];
    }
    ASSERT_EQ(s.constant, na);
    ASSERT_EQ(s.coefficient, nu);
    ASSERT_EQ(s.right, x.d - na);
    // The limit is written out again instead of calling written_limit, which keeps this check
    // independent of the code under test.
    for (const std::int64_t w : {na, nu, x.d - na})
        ASSERT_LE(std::abs(w), m + m * m);
    // Without r in the equation, 0 = d − n·a decides: true for a line in the plane, false for a
    // parallel one. There is no r and no D, so the check ends here.
    if (nu == 0) {
        ASSERT_EQ(s.position,
                  x.d == na ? PlanePosition::lies_in : PlanePosition::parallel);
        return;
    }
    ASSERT_EQ(s.position, PlanePosition::crossing);
    // r is formed as a fraction and compared with s.r over 1, so a quotient that was rounded to a
    // whole number would fail.
    const Exact r = exact(x.d - na, nu);
    ASSERT_EQ(r, (Exact{s.r, 1}));
    // r = 0 would make D the point A that is already given.
    ASSERT_TRUE(s.r != 0 && range.lower <= s.r && s.r <= range.upper);
    std::int64_t on_plane = 0;
    for (std::size_t i = 0; i < 3; i++) {
        // a + r · u over the common denominator of r, so that no rounding enters before the
        // comparison with the point.
        const Exact coordinate = exact(x.a[i] * r.d + r.n * x.u[i], r.d);
        ASSERT_EQ(coordinate, (Exact{s.point[i], 1}));
        ASSERT_EQ(s.steps[i], s.r * x.u[i]);
        ASSERT_TRUE(range.lower <= s.point[i] && s.point[i] <= range.upper);
        on_plane += x.n[i] * s.point[i];
    }
    // Putting D into the plane has to give d again, which tests the point without going through r.
    ASSERT_EQ(on_plane, x.d);
}

// Builds settings for two groups, which the tests below index as 0 and 1. The choice of numbers is
// set afterwards by name.
SheetSettings settings_of(ValueRange range, Numbers numbers, int per_group,
                          std::int64_t sheet)
{
    SheetSettings s{range, -1, per_group, 2, sheet};
    s.numbers = numbers;
    return s;
}

TEST(PlaneSheet, EveryExerciseWorkedAgainFromItsShownNumbers)
{
    struct Row {
        ValueRange range;
        Numbers numbers;
    };
    for (const Row &row :
         {Row{{-6, 6}, Numbers::different}, Row{{-6, 6}, Numbers::repeated},
          Row{{1, 12}, Numbers::repeated}, Row{{-10, 30}, Numbers::different},
          Row{{-1000000, 1000000}, Numbers::different}}) {
        // Five ranges of forty sheets with two groups of twelve make 4800 exercises.
        for (std::int64_t sheet = 1; sheet <= 40; sheet++) {
            const SheetSettings settings =
                settings_of(row.range, row.numbers, 12, sheet);
            const PlaneSheet drawn = draw_plane_sheet(settings, no_progress());
            // The groups are read after the draw has reported no problem.
            ASSERT_EQ(drawn.problem, PlaneProblem::none)
                << row.range.lower << ".." << row.range.upper << " " << sheet;
            ASSERT_EQ(drawn.groups.size(), 2u);
            for (const auto &group : drawn.groups) {
                ASSERT_EQ(group.size(), 12u);
                // The rules are derived from the same settings as the draw, so an exercise is
                // judged by the range and the choice of repeats it was drawn for.
                for (const PlaneExercise &e : group)
                    expect_worked_again(e, plane_rules(settings));
            }
        }
    }
}

TEST(PlaneSheet, SpreadsThePositionsAndMatchesGroupBToGroupA)
{
    for (std::int64_t sheet = 1; sheet <= 200; sheet++) {
        // Group sizes run through 1 to 30: sheet 29 gives 30 and sheet 30 gives 1.
        const int per_group = 1 + static_cast<int>(sheet % 30);
        const SheetSettings settings =
            settings_of({-6, 6}, Numbers::different, per_group, sheet);
        const PlaneSheet drawn = draw_plane_sheet(settings, no_progress());
        ASSERT_EQ(drawn.problem, PlaneProblem::none);
        const auto &a = drawn.groups[0];
        const auto &b = drawn.groups[1];
        std::map<PlanePosition, int> counts;
        std::set<PlaneClass> classes;
        for (std::size_t i = 0; i < a.size(); i++) {
            const PlaneSolution &x = a[i].solution;
            const PlaneSolution &y = b[i].solution;
            counts[x.position]++;
            ASSERT_EQ(x.position, y.position);
            // Exercises at the same index form a pair. Their hidden keys have to agree in size but
            // may differ in sign, so r = 2 may face r = −2.
            ASSERT_EQ(std::abs(hidden_key(x)), std::abs(hidden_key(y)));
            // The point exists for a crossing line alone, so its size is compared just there, with
            // a difference of 1 allowed.
            if (x.position == PlanePosition::crossing) {
                EXPECT_LE(std::abs(point_size(x) - point_size(y)), 1);
            }
            // Both groups go into one set, so a class may not come back anywhere on the sheet, not
            // even across the groups.
            EXPECT_TRUE(classes.insert(class_of(a[i].shown)).second);
            EXPECT_TRUE(classes.insert(class_of(b[i].shown)).second);
        }
        // Eight exercises must split into 3, 3 and 2. With fewer than three, some position is
        // missing, and the map then yields 0 for it, which equals fewest.
        const int fewest = per_group / 3;
        for (std::size_t p = 0; p < plane_positions; p++) {
            const int n = counts[static_cast<PlanePosition>(p)];
            EXPECT_TRUE(n == fewest || n == fewest + 1) << sheet;
        }
        // Twelve values of r and many of c: none twice in a group of
        // this range.
        for (const auto &group : drawn.groups) {
            // The position is part of the key, so a crossing and a parallel exercise may have the
            // same number. Signs count here, unlike in the pairing above. At most ten exercises of
            // a group cross, which twelve values of r can serve.
            std::set<std::pair<PlanePosition, std::int64_t>> keys;
            for (const PlaneExercise &e : group)
                if (e.solution.position != PlanePosition::lies_in) {
                    EXPECT_TRUE(keys.insert({e.solution.position,
                                             hidden_key(e.solution)})
                                    .second)
                        << sheet;
                }
        }
    }
}

TEST(PlaneSheet, TheSameSettingsGiveTheSameSheet)
{
    const SheetSettings settings =
        settings_of({-6, 6}, Numbers::different, 6, 4711);
    const PlaneSheet first = draw_plane_sheet(settings, no_progress());
    const PlaneSheet again = draw_plane_sheet(settings, no_progress());
    ASSERT_EQ(first.problem, PlaneProblem::none);
    // Flattened group by group, so index 0 is the first exercise of group A. The pinned one is
    // parallel: n·u = 5 − 20 + 15 = 0 and n·a = 25 − 20 + 3 = 8, so 0 = −9.
    std::vector<PlaneShown> shown;
    for (std::size_t g = 0; g < 2; g++)
        for (std::size_t i = 0; i < 6; i++) {
            EXPECT_EQ(first.groups[g][i].shown, again.groups[g][i].shown);
            shown.push_back(shown_values(first.groups[g][i].shown));
        }
    // Pinned: a change of the draw changes every sheet of old links.
    EXPECT_EQ(shown[0], (PlaneShown{5, 4, -1, 1, 4, -5, 5, -5, -3, -1}));
    // The next sheet number must already change the first exercise.
    const PlaneSheet other = draw_plane_sheet(
        settings_of({-6, 6}, Numbers::different, 6, 4712), no_progress());
    EXPECT_NE(other.groups[0][0].shown, first.groups[0][0].shown);
}

TEST(PlaneSheet, OnlyTheChosenPositions)
{
    SheetSettings settings = settings_of({-6, 6}, Numbers::different, 10, 3);
    // The four places are shared with the sheets of two lines. Here the first three count, in the
    // order lies in, parallel, crossing, and a set fourth place does no harm beside them.
    settings.positions = {false, true, true, true};
    const PlaneSheet drawn = draw_plane_sheet(settings, no_progress());
    ASSERT_EQ(drawn.problem, PlaneProblem::none);
    for (const auto &group : drawn.groups)
        for (const PlaneExercise &e : group)
            EXPECT_NE(e.solution.position, PlanePosition::lies_in);
    // The fourth place of a choice of lines is no position of a plane.
    settings.positions = {false, false, false, true};
    // With the fourth place alone no position of a plane is chosen, which is reported as bad
    // settings and not as a range without positions.
    EXPECT_EQ(draw_plane_sheet(settings, no_progress()).problem,
              PlaneProblem::bad_settings);
}

TEST(PlaneSheet, RefusesWhatCannotBeDrawn)
{
    struct Row {
        ValueRange range;
        Numbers numbers;
        int per_group;
        PlaneProblem problem;
    };
    // −1..2 has three nonzero values, but n and d need four different ones; 0..0 has none even
    // with repeats. 1..12 has enough values, yet no position can occur there, since d would be at
    // least 20.
    for (const Row &row : {
             Row{{3, 2}, Numbers::different, 6, PlaneProblem::empty_range},
             Row{{-2000000, 5},
                 Numbers::different,
                 6,
                 PlaneProblem::values_too_large},
             Row{{-1, 2}, Numbers::different, 6, PlaneProblem::too_few_values},
             Row{{0, 0}, Numbers::repeated, 6, PlaneProblem::too_few_values},
             Row{{1, 12}, Numbers::different, 6, PlaneProblem::no_position},
             Row{{-2, 2},
                 Numbers::different,
                 30,
                 PlaneProblem::too_few_exercises},
         }) {
        const PlaneSheet drawn = draw_plane_sheet(
            settings_of(row.range, row.numbers, row.per_group, 1),
            no_progress());
        EXPECT_EQ(drawn.problem, row.problem)
            << row.range.lower << ".." << row.range.upper;
    }
    // −2..2 holds few exercises of a line in E; the sheet says how many.
    const PlaneSheet few = draw_plane_sheet(
        settings_of({-2, 2}, Numbers::different, 30, 1), no_progress());
    EXPECT_GT(few.largest, 0);
    // The reported largest must itself be a group size that can be drawn, so a caller can offer it
    // as it stands.
    EXPECT_EQ(draw_plane_sheet(
                  settings_of({-2, 2}, Numbers::different, few.largest, 1),
                  no_progress())
                  .problem,
              PlaneProblem::none);
}

TEST(PlaneSheet, StopsWhenAsked)
{
    // Returning false from the progress callback asks the draw to stop. The callback has to be
    // reached even for six exercises per group, or the sheet would be finished instead.
    auto stop = [](std::int64_t) { return false; };
    EXPECT_EQ(draw_plane_sheet(settings_of({-6, 6}, Numbers::different, 6, 1),
                               progress_action(stop))
                  .problem,
              PlaneProblem::stopped);
}

} // namespace
