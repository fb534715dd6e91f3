// A plane's equation: which planes make nice exercises and what their
// solutions hold, the counts of the header comment, the exercises built
// from hidden values and listed, and sheets with groups matched exercise by
// exercise, no plane twice in a group and no exercise twice on a sheet,
// the same from the same sheet number, in every accepted range.
#include "kinds/plane_draws.h"
#include "kinds/plane_equation/equation_builder.h"
#include "kinds/plane_equation/equation_sheet.h"
#include "kinds/plane_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// Default range of both rule helpers and of most sheets below. It holds both signs, which an
// exercise needs, and is narrow enough that d = 6 is just accepted while d = 15 is not.
constexpr ValueRange usual{-6, 6};

// Rules for planes shown as p, v and w, so the nine numbers tested for zeros and repeats are the
// entries of those three vectors. The fields are filled by position: range, numbers, given.
EquationRules parameters(ValueRange range = usual,
                         Numbers numbers = Numbers::different)
{
    return {range, numbers, PlaneGiven::parameters};
}

// Rules for planes shown by A, B and C. A SpannedPlane still stores A with AB and AC, so zeros or
// repeats in the stored vectors are no fault here, as in by_points with AB = (0, −2, −2).
EquationRules points(ValueRange range = usual,
                     Numbers numbers = Numbers::different)
{
    return {range, numbers, PlaneGiven::points};
}

// p = (2, 1, −3), v = (1, 2, 3), w = (2, −1, 1): v × w = (5, 5, −5).
const SpannedPlane spanned{{2, 1, -3}, {1, 2, 3}, {2, -1, 1}};
// A(3 | −2 | 1), B(3 | −4 | −1), C(−1 | −4 | −3): AB × AC = (4, 8, −8).
const SpannedPlane by_points{{3, -2, 1}, {0, -2, -2}, {-4, -2, -4}};

TEST(PlaneEquation, WorksOutTheNormalDAndTheCheck)
{
    // Traced: the greatest common factor of (5, 5, −5) is 5, which leaves n = (1, 1, −1). The
    // products of p with n are 2, 1 and 3, so d = 6. The check point p + v = (3, 3, 0) gives 3 + 3
    // + 0 = 6 again.
    const auto s = solve_plane_equation(spanned, parameters());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->cross, (Vector{5, 5, -5}));
    EXPECT_EQ(s->factor, 5);
    EXPECT_EQ(s->normal, (Vector{1, 1, -1}));
    EXPECT_EQ(s->products, (Vector{2, 1, 3}));
    EXPECT_EQ(s->right, 6);
    EXPECT_FALSE(s->check_on_w);
    EXPECT_EQ(s->check, (Vector{3, 3, 0}));
    EXPECT_EQ(s->check_products, (Vector{3, 3, 0}));
    // Here (4, 8, −8) is shortened by 4 to (1, 2, −2), and A gives d = 3 − 4 − 2 = −3. B confirms
    // it with 3 − 8 + 2 = −3.
    const auto t = solve_plane_equation(by_points, points());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->cross, (Vector{4, 8, -8}));
    EXPECT_EQ(t->factor, 4);
    EXPECT_EQ(t->normal, (Vector{1, 2, -2}));
    EXPECT_EQ(t->right, -3);
    // The check takes B.
    EXPECT_EQ(t->check, (Vector{3, -4, -1}));
    // For points the stored vectors are added back to A, so B reads (3 + 0, −2 − 2, 1 − 2) = (3,
    // −4, −1). In parameter form the nine numbers come out as stored.
    EXPECT_EQ(shown_values(by_points, PlaneGiven::points),
              (EquationShown{3, -2, 1, 3, -4, -1, -1, -4, -3}));
    EXPECT_EQ(shown_values(spanned, PlaneGiven::parameters),
              (EquationShown{2, 1, -3, 1, 2, 3, 2, -1, 1}));
}

TEST(PlaneEquation, TellsNiceExercisesFromOthers)
{
    struct Case {
        SpannedPlane plane;
        EquationRules rules;
        bool nice;
        const char *why;
    };
    // Several cases differ from a nice one in a single number or rule, so that a wrong verdict
    // points to the rule at fault. The repeats pair uses one plane twice: its n = (1, 0, 3) shows
    // that a zero in n is accepted, though one among the shown numbers is not.
    const Case cases[] = {
        {spanned, parameters(), true, "the usual one"},
        {spanned, parameters({-5, 5}), false, "d = 6 outside −5..5"},
        {{{2, 1, -3}, {1, 2, 3}, {2, 4, 6}},
         parameters(),
         false,
         "v and w parallel"},
        {{{0, 1, -3}, {1, 2, 3}, {2, -1, 1}}, parameters(), false, "p1 = 0"},
        {{{2, 1, -3}, {1, 2, 1}, {2, -1, 1}}, parameters(), false, "v1 = v3"},
        {{{6, 5, -4}, {1, 2, 3}, {2, -1, 1}},
         parameters(),
         false,
         "d = 15 outside the range"},
        {{{2, 1, -3}, {1, 2, -1}, {3, -1, 2}},
         parameters(),
         false,
         "n = (3, −5, −7) outside the range"},
        {{{6, -3, -5}, {5, -1, -4}, {3, -3, -2}},
         parameters(),
         false,
         "n = (−5, −1, −6): the products of p + v and of p + w leave 42"},
        {by_points, points(), true, "by three points"},
        {by_points, parameters(), false,
         "its spanning vector v holds a 0, shown in parameter form"},
        {{{6, -2, -3}, {-3, 3, 1}, {-3, 0, 1}},
         points(),
         false,
         "C2 = C3 = −2"},
        {{{6, -2, -3}, {-3, 3, 1}, {-3, 0, 1}},
         points(usual, Numbers::repeated),
         true,
         "repeats allowed"},
        {{{-5, 1, 2}, {10, 1, 1}, {1, 2, -4}},
         points(),
         false,
         "A and B inside the range, AB1 = 10 outside"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(solve_plane_equation(c.plane, c.rules).has_value(), c.nice)
            << c.why;
    // Where p + v's products leave the bound, the check takes p + w.
    const SpannedPlane other{{-5, -1, 5}, {-4, 3, 5}, {4, -4, -5}};
    // Here n = (5, 0, 4) and d = −5. The point p + v = (−9, 2, 10) would need the product −45,
    // beyond the 42 allowed for this range, while p + w = (−1, −5, 0) gives −5 directly.
    const auto s = solve_plane_equation(other, parameters());
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->check_on_w);
    EXPECT_EQ(s->check, (Vector{-1, -5, 0}));
}

// Every exercise of a range through the test of the rules, by brute
// force: the counts of a narrow range, to hold the header's figures and
// the listing against.
std::int64_t brute_force_count(EquationRules rules)
{
    // The triples a shown vector or point may have, gathered first so that the cubic loop below
    // skips hopeless candidates. For −3..3 with different numbers these are 6 · 5 · 4 = 120, hence
    // 1728000 planes to test. Wide ranges are out of reach this way.
    std::vector<Vector> vectors;
    const std::int64_t low = rules.range.lower;
    const std::int64_t high = rules.range.upper;
    for (std::int64_t x = low; x <= high; x++)
        for (std::int64_t y = low; y <= high; y++)
            for (std::int64_t z = low; z <= high; z++)
                if (x != 0 && y != 0 && z != 0 &&
                    (rules.numbers == Numbers::repeated ||
                     (x != y && x != z && y != z)))
                    vectors.push_back({x, y, z});
    std::int64_t count = 0;
    for (const Vector &a : vectors)
        for (const Vector &b : vectors)
            for (const Vector &c : vectors) {
                // The loops run over what the student sees. For points, b and c are therefore B
                // and C and must be turned into AB and AC before the solver can take them. Both
                // orders of the second and third vector are tried, so swapped exercises count
                // separately.
                const SpannedPlane plane =
                    rules.given == PlaneGiven::points
                        ? SpannedPlane{a,
                                       {b[0] - a[0], b[1] - a[1], b[2] - a[2]},
                                       {c[0] - a[0], c[1] - a[1], c[2] - a[2]}}
                        : SpannedPlane{a, b, c};
                count += solve_plane_equation(plane, rules) ? 1 : 0;
            }
    return count;
}

TEST(PlaneEquation, CountsOfNarrowRangesAndTheListingAgree)
{
    // −3..3 with the figures of the same count over −6..6 in the header.
    EXPECT_EQ(brute_force_count(parameters({-3, 3})), 294216);
    EXPECT_EQ(brute_force_count(points({-3, 3})), 56352);
    // Ranges small enough to try in full: −2..3 has 60 triples of different nonzero numbers, so
    // 216000 planes. With −1..1 only repeated numbers leave anything to list, as two nonzero
    // values cannot fill three different entries.
    for (const EquationRules rules :
         {parameters({-2, 2}), points({-2, 2}), points({-2, 3}),
          parameters({-1, 1}, Numbers::repeated)}) {
        // Both limits are set far above what these ranges need, since a listing that is cut short
        // could not be compared with the brute force count.
        const EquationPool pool =
            list_equation_exercises(rules, 1u << 20, std::int64_t{1} << 30);
        EXPECT_TRUE(pool.complete);
        EXPECT_EQ(static_cast<std::int64_t>(pool.exercises.size()),
                  brute_force_count(rules))
            << rules.range.lower << ".." << rules.range.upper;
        // Equal counts alone could hide a wrong exercise offset by a lacking one, so each listed
        // one also goes through the solver.
        for (const EquationExercise &e : pool.exercises)
            EXPECT_TRUE(solve_plane_equation(e.shown, rules));
    }
}

// In parameter form the reason is short: v has entries of one sign and no zero, and n · v = 0, so
// n needs entries of both signs. A range of one sign cannot hold such an n.
TEST(PlaneEquation, RangesOfOneSignHoldNone)
{
    for (const ValueRange range :
         {ValueRange{1, 12}, ValueRange{0, 30}, ValueRange{-40, -1}}) {
        EXPECT_FALSE(equation_exercise_occurs(parameters(range)));
        EXPECT_FALSE(equation_exercise_occurs(points(range)));
        // Brute force runs over the six lowest values only, for example 1..6 out of 1..12, to keep
        // the cubic loop short.
        EXPECT_EQ(brute_force_count(parameters({range.lower, range.lower + 5})),
                  0);
    }
    // A single value on the other side of 0 is enough for an exercise. The last two ranges fail
    // for other reasons: −1..1 has too few different nonzero values, and −1000001 lies beyond the
    // accepted limit.
    EXPECT_TRUE(equation_exercise_occurs(parameters({-1, 12})));
    EXPECT_TRUE(equation_exercise_occurs(points({-2, 2})));
    EXPECT_FALSE(equation_exercise_occurs(parameters({-1, 1})));
    EXPECT_FALSE(equation_exercise_occurs(parameters({-1000001, 5})));
}

TEST(PlaneEquation, BuildsExercisesOfTheSizesAsked)
{
    // A fixed seed makes the draws the same in each run, so the counts asked for below do not vary
    // by chance.
    SheetRandom random(11);
    for (const ValueRange range :
         {usual, ValueRange{-20, 20}, ValueRange{-1000000, 1000000}})
        for (const EquationRules rules : {parameters(range), points(range)}) {
            int built = 0;
            int matched = 0;
            for (int i = 0; i < 100; i++) {
                // An empty target asks for no sizes, so any nice exercise will do. A failed build
                // is only skipped here; it shows up as built falling short of 100.
                const auto first = build_equation_exercise({}, rules, random);
                if (!first)
                    continue;
                built++;
                EXPECT_TRUE(solve_plane_equation(first->shown, rules));
                // The sizes of the first exercise become the target for the second, the way group
                // B is matched to group A on a sheet. A solution has to meet its own sizes, which
                // is tested before the second build relies on them.
                const EquationTarget target = sizes_of(first->solution);
                EXPECT_TRUE(meets(first->solution, target, range));
                // The builder may return nothing or an exercise that misses the target, so the
                // result is measured again with meets. That is why 90 of 100 are enough, while the
                // first build has to succeed each time.
                const auto second =
                    build_equation_exercise(target, rules, random);
                if (second && meets(second->solution, target, range))
                    matched++;
            }
            EXPECT_EQ(built, 100) << range.lower << ".." << range.upper;
            EXPECT_GE(matched, 90) << range.lower << ".." << range.upper;
        }
}

TEST(PlaneEquation, ComparesSizesOfHiddenValues)
{
    EquationSolution s{};
    // The sizes of this solution are factor 4, one zero in n, 5 as the largest entry of n without
    // its sign, and 3 for d. The targets below list them in that order.
    s.factor = 4;
    s.normal = {2, 0, -5};
    s.right = -3;
    const ValueRange range{-12, 12}; // sizes apart by at most 2
    struct Case {
        EquationTarget target;
        bool meets;
    };
    // For n and d a difference of 2 passes and 3 fails: d of size 3 meets 5 but not 6. The factor
    // is held tighter, so 4 meets 5 and 3 but not 6, although that is only 2 away.
    const Case cases[] = {
        {{}, true},
        {{4, 1, 5, 3}, true},
        {{5, 1, 6, 5}, true},
        {{3, 1, 3, 1}, true},
        {{1, 1, 5, 3}, false}, // nothing to shorten beside 4
        {{6, 1, 5, 3}, false}, // 4 more than a quarter below 6
        {{4, 0, 5, 3}, false}, // no zero in n there
        {{4, 1, 8, 3}, false}, // n much larger
        {{4, 1, 5, 6}, false}, // d much larger
    };
    for (const Case &c : cases)
        EXPECT_EQ(meets(s, c.target, range), c.meets)
            << c.target.factor << " " << c.target.zeros << " "
            << c.target.normal_size << " " << c.target.right_size;
    // With factor 1 there is nothing to shorten, which makes another kind of exercise. It meets
    // only a target that has factor 1 too, even though 2 is just one away.
    s.factor = 1;
    EXPECT_TRUE(meets(s, {1, 1, 5, 3}, range));
    EXPECT_FALSE(meets(s, {2, 1, 5, 3}, range));
}

SheetSettings settings_of(ValueRange range, int per_group, int groups,
                          std::int64_t number, bool points_given = false,
                          Numbers numbers = Numbers::different)
{
    // The first five fields are filled by position, and the last two are set by name, so the
    // settings between them keep their defaults.
    SheetSettings s{range, 0, per_group, groups, number};
    s.numbers = numbers;
    s.points_given = points_given;
    return s;
}

// What a drawn sheet holds: how many of group B's exercises meet the
// sizes of group A's beside them, and how many exercises have a plane that
// another of their group has.
struct SheetFigures {
    int matched = 0;
    int planes_again = 0;
};

// Checks that each exercise of a drawn sheet is nice and on it once, and
// counts its figures.
SheetFigures check_sheet(const SheetSettings &settings,
                         const EquationSheet &sheet)
{
    EXPECT_EQ(sheet.problem, EquationProblem::none)
        << settings.range.lower << ".." << settings.range.upper;
    const EquationRules rules = equation_rules(settings);
    SheetFigures figures;
    // One set for the whole sheet, so an exercise of group A that comes back in group B is caught
    // too. The planes are gathered per group instead, as the two groups may share a plane.
    std::set<EquationClass> classes;
    for (const auto &group : sheet.groups) {
        EXPECT_EQ(group.size(), static_cast<std::size_t>(settings.per_group));
        std::set<PlaneKey> planes;
        for (const EquationExercise &e : group) {
            EXPECT_EQ(e.given, rules.given);
            const auto s = solve_plane_equation(e.shown, rules);
            EXPECT_TRUE(s);
            EXPECT_TRUE(classes.insert(class_of(e.shown, e.given)).second)
                << "an exercise twice";
            // A repeated plane is counted and not failed here, because very narrow ranges cannot
            // avoid it. The caller decides how many are acceptable.
            figures.planes_again +=
                planes.insert(plane_key(e.solution)).second ? 0 : 1;
        }
    }
    // Exercises are paired by their place in the group, so both groups need the same length, which
    // the loop above expects. Sheets with one group leave matched at 0.
    if (sheet.groups.size() == 2)
        for (std::size_t i = 0; i < sheet.groups[0].size(); i++)
            figures.matched +=
                meets(sheet.groups[1][i].solution,
                      sizes_of(sheet.groups[0][i].solution), settings.range)
                    ? 1
                    : 0;
    return figures;
}

TEST(PlaneEquationSheet, DrawsTwoGroupsOfThirtyInEveryRangeMatched)
{
    struct Case {
        ValueRange range;
        bool points_given;
        int matched;      // at least, of 30
        int planes_again; // at most: −2..2 has 11 planes by points
    };
    // The bound 38 is the least possible: with 11 planes for 30 exercises, at least 19 in each
    // group repeat one, and 2 · 19 = 38. Narrow or lopsided ranges offer fewer partners of like
    // size, so fewer matches are asked of them.
    const Case cases[] = {
        {usual, false, 30, 0},
        {usual, true, 30, 0},
        {{-2, 2}, false, 20, 0},
        {{-2, 2}, true, 20, 38},
        {{-3, 3}, false, 28, 0},
        {{-3, 3}, true, 28, 0},
        {{-1, 12}, false, 25, 0},
        {{-1, 12}, true, 25, 0},
        {{-3, 100}, false, 25, 0},
        {{-20, 20}, false, 30, 0},
        {{-20, 20}, true, 30, 0},
        {{-1000, 1000}, false, 30, 0},
        {{-1000, 1000}, true, 30, 0},
        {{-1000000, 1000000}, false, 28, 0},
        {{-1000000, 1000000}, true, 28, 0},
        // Far wider on one side of 0: the exercises are among small
        // numbers.
        {{-1, 1000000}, false, 25, 0},
        {{-1, 1000000}, true, 25, 0},
        {{-1000000, 2}, false, 25, 0},
        {{-1000000, 2}, true, 25, 0},
    };
    for (const Case &c : cases) {
        const SheetSettings s =
            settings_of(c.range, 30, 2, 4711, c.points_given);
        const SheetFigures f =
            check_sheet(s, draw_equation_sheet(s, no_progress()));
        // Names the failing case in the message, since the loop goes on to the next range after a
        // failure.
        const std::string where = std::to_string(c.range.lower) + ".." +
                                  std::to_string(c.range.upper) +
                                  (c.points_given ? " points" : "");
        EXPECT_GE(f.matched, c.matched) << where;
        EXPECT_LE(f.planes_again, c.planes_again) << where;
    }
}

TEST(PlaneEquationSheet, TheSameNumberDrawsTheSameSheet)
{
    const SheetSettings s = settings_of(usual, 6, 2, 815, true);
    const EquationSheet first = draw_equation_sheet(s, no_progress());
    const EquationSheet second = draw_equation_sheet(s, no_progress());
    // An assertion that ends the test, because the loops below index both groups.
    ASSERT_EQ(first.groups.size(), 2u);
    for (std::size_t g = 0; g < 2; g++)
        for (std::size_t i = 0; i < 6; i++)
            EXPECT_EQ(first.groups[g][i].shown, second.groups[g][i].shown);
    // The neighbouring number has to lead to another sheet. Comparing the first exercise is
    // enough, as the draw for a given number is fixed.
    const EquationSheet other =
        draw_equation_sheet(settings_of(usual, 6, 2, 816, true), no_progress());
    EXPECT_NE(other.groups[0][0].shown, first.groups[0][0].shown);
}

TEST(PlaneEquationSheet, SaysWhyThereIsNoSheet)
{
    struct Case {
        SheetSettings settings;
        EquationProblem problem;
        int largest;
    };
    // With −1..1 and repeats, points fail where parameters work: coordinates of ±1 differ by 0 or
    // ±2, and 2 is outside the range, so AB could only be the zero vector. The last two cases lie
    // one step beyond accepted settings, 31 exercises after 30 and sheet number 0 before 1.
    const Case cases[] = {
        {settings_of({6, -6}, 6, 1, 1), EquationProblem::empty_range, 0},
        {settings_of({-1000001, 6}, 6, 1, 1), EquationProblem::values_too_large,
         0},
        {settings_of({-1, 1}, 6, 1, 1), EquationProblem::too_few_values, 0},
        {settings_of({1, 12}, 6, 1, 1), EquationProblem::no_exercise, 0},
        {settings_of({-1, 1}, 6, 1, 1, false, Numbers::repeated),
         EquationProblem::none, 30},
        {settings_of({-1, 1}, 6, 1, 1, true, Numbers::repeated),
         EquationProblem::no_exercise, 0},
        {settings_of(usual, 31, 1, 1), EquationProblem::bad_settings, 0},
        {settings_of(usual, 6, 1, 0), EquationProblem::bad_settings, 0},
    };
    for (const Case &c : cases) {
        const EquationSheet sheet =
            draw_equation_sheet(c.settings, no_progress());
        EXPECT_EQ(sheet.problem, c.problem)
            << c.settings.range.lower << ".." << c.settings.range.upper;
        // The largest group size is 30 for the case that works, though only 6 were asked for, and
        // 0 where no sheet can be drawn at all.
        EXPECT_EQ(sheet.largest, c.largest)
            << c.settings.range.lower << ".." << c.settings.range.upper;
    }
    // A range with a few exercises says how many a group can have: −1..2
    // has 24 in parameter form (42 counting both orders of v and w).
    const EquationSheet few =
        draw_equation_sheet(settings_of({-1, 2}, 30, 2, 1), no_progress());
    // The 24 exercises are shared by two groups without repeats, so each can have 12. The sheet
    // drawn next asks for just that many, which shows that the reported number can really be used.
    EXPECT_EQ(few.problem, EquationProblem::too_few_exercises);
    EXPECT_EQ(few.largest, 12);
    EXPECT_EQ(draw_equation_sheet(settings_of({-1, 2}, 12, 2, 1), no_progress())
                  .problem,
              EquationProblem::none);
}

// The progress action is asked before the draw, and a stop ends it.
TEST(PlaneEquationSheet, StopsWhenAsked)
{
    // A lambda without captures converts to the plain function pointer the action holds. The null
    // pointer is its context, which this one ignores.
    const ProgressAction stop{[](void *, std::int64_t) { return false; },
                              nullptr};
    // These settings would otherwise give a sheet, so the reported problem can only come from the
    // action.
    EXPECT_EQ(draw_equation_sheet(settings_of(usual, 6, 1, 1), stop).problem,
              EquationProblem::stopped);
}

} // namespace
