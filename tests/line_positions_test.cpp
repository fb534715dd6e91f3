// The rule of nice exercises of each relative position, held against
// exercises just inside and just outside it and against an independent
// computation in exact fractions.
#include "exact_positions.h"
#include "exercise_fixtures.h"
#include "sheets/line_positions.h"
#include "sheets/mixed_sheet.h"
#include "sheets/sheet_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// One row of the table: rules, twelve numbers and the expected outcome. The tests below also pick
// rows by index, so the order of the table matters.
struct Case {
    const char *what;
    // Where a row gives a range alone, the numbers default to different.
    NiceRules rules;
    // With different numbers all twelve values count together: the row with a value twice is
    // refused for the 1 in a and the 1 in w.
    ShownValues values;               // a u b w
    std::optional<Position> position; // nothing: no exercise
};

// Each row sits just inside or just outside one condition of the rule.
const Case cases[] = {
    {"identical, the first exercise of the search",
     {{-6, 6}},
     {-6, -5, 5, -3, -2, 2, 3, 1, -1, 6, 4, -4},
     Position::identical},
    {"identical with s = -1 inside the range",
     {{-1, 40}},
     {20, 21, 22, 2, 5, 7, 18, 16, 15, 4, 10, 14},
     Position::identical},
    {"identical lines, s = -1 outside the range",
     {{1, 40}},
     {20, 21, 22, 2, 5, 7, 18, 16, 15, 4, 10, 14},
     std::nullopt},
    {"identical lines, s = 1/2",
     {{-20, 20}},
     {7, 9, 13, 2, 4, -6, 8, 11, 10, 6, 12, -18},
     std::nullopt},
    {"parallel, r = 2, -1, -2 in the point test",
     {{-20, 20}},
     {1, 2, 3, 4, 5, 6, 9, -3, -9, -8, -10, -12},
     Position::parallel},
    {"parallel directions, one r of the point test 3/2",
     {{-20, 20}},
     {1, 2, 3, 4, 5, 6, 9, -3, 12, -8, -10, -12},
     std::nullopt},
    {"parallel directions with k = 1/2",
     {{-20, 20}},
     {1, 2, 4, 6, 10, -14, 7, 12, 18, 3, 5, -7},
     std::nullopt},
    {"parallel, a value outside the range",
     {{-11, 20}},
     {1, 2, 3, 4, 5, 6, 9, -3, -9, -8, -10, -12},
     std::nullopt},
    {"intersecting with r = t = 1",
     {{-20, 20}},
     {1, 2, 3, 4, 5, 6, -5, 14, -2, 10, -7, 11},
     Position::intersecting},
    {"intersecting lines, r = 1/2",
     {{-20, 20}},
     {1, 2, 3, 4, 6, 8, -7, 14, -4, 10, -9, 11},
     std::nullopt},
    {"intersecting lines, r = 0: the point of h is S",
     {{-20, 20}},
     {1, 2, 3, 6, -8, 10, -4, -5, 12, 5, 7, -9},
     std::nullopt},
    {"skew, r = t = 1 from equations I and II",
     {{-20, 20}},
     {1, 2, 3, 4, 5, 6, -5, 14, -3, 10, -7, 11},
     Position::skew},
    {"skew lines, r = 1/2 from equations I and II",
     {{-20, 20}},
     {1, 2, 3, 4, 6, 8, -7, 14, -5, 10, -9, 11},
     std::nullopt},
    {"a value twice",
     {{-20, 20}},
     {1, 2, 3, 4, 5, 6, -5, 14, -3, 10, -7, 1},
     std::nullopt},
    {"a zero",
     {{-20, 20}},
     {1, 2, 3, 4, 5, 6, -5, 14, 0, 10, -7, 11},
     std::nullopt},
    {"intersecting with r = 12 at the upper bound",
     {{-20, 12}},
     {-5, 2, -10, -6, -4, -3, -17, 8, -7, -20, -18, -13},
     Position::intersecting},
    {"intersecting lines, r = 12 above the range",
     {{-20, 11}},
     {-5, 2, -10, -6, -4, -3, -17, 8, -7, -20, -18, -13},
     std::nullopt},
    {"intersecting with t = -9 at the lower bound",
     {{-9, 20}},
     {12, -6, 1, 20, 19, -8, 16, 14, 3, -4, -2, 2},
     Position::intersecting},
    {"intersecting lines, t = -9 below the range",
     {{-8, 20}},
     {12, -6, 1, 20, 19, -8, 16, 14, 3, -4, -2, 2},
     std::nullopt},
    {"skew with t = 13 at the upper bound",
     {{-20, 13}},
     {5, -17, 7, -5, -19, 12, -11, -18, -12, 2, 3, -10},
     Position::skew},
    {"skew lines, t = 13 above the range",
     {{-20, 12}},
     {5, -17, 7, -5, -19, 12, -11, -18, -12, 2, 3, -10},
     std::nullopt},
    {"skew lines, t = 0 from equations I and II",
     {{-20, 20}},
     {1, 2, 3, 4, 5, 6, 9, 12, -3, 10, -7, 11},
     std::nullopt},
    {"parallel with r = -7 of the point test at the lower bound",
     {{-7, 30}},
     {-5, 10, 19, 13, 7, 3, 8, 24, -2, 26, 14, 6},
     Position::parallel},
    {"parallel lines, r = -7 of the point test below the range",
     {{-6, 30}},
     {-5, 10, 19, 13, 7, 3, 8, 24, -2, 26, 14, 6},
     std::nullopt},
    {"parallel with k = -6 at the lower bound",
     {{-6, 30}},
     {26, 22, 7, -1, -5, -4, 25, 12, 11, 6, 30, 24},
     Position::parallel},
    {"parallel lines, k = -6 below the range",
     {{-5, 30}},
     {26, 22, 7, -1, -5, -4, 25, 12, 11, 6, 30, 24},
     std::nullopt},
    {"parallel with repeated numbers where they may repeat",
     {{1, 12}, Numbers::repeated},
     {6, 2, 1, 3, 4, 1, 9, 10, 4, 6, 8, 2},
     Position::parallel},
    {"parallel lines with repeated numbers where they must differ",
     {{1, 12}},
     {6, 2, 1, 3, 4, 1, 9, 10, 4, 6, 8, 2},
     std::nullopt},
    {"parallel lines, r = 0 of the point test, numbers may repeat",
     {{1, 12}, Numbers::repeated},
     {6, 2, 1, 3, 4, 1, 6, 10, 4, 6, 8, 2},
     std::nullopt},
    {"intersecting with repeated numbers where they may repeat",
     {{1, 9}, Numbers::repeated},
     {7, 7, 6, 6, 8, 5, 9, 9, 3, 2, 3, 4},
     Position::intersecting},
    {"intersecting lines with repeated numbers where they must differ",
     {{1, 9}},
     {7, 7, 6, 6, 8, 5, 9, 9, 3, 2, 3, 4},
     std::nullopt},
    {"a zero where numbers may repeat",
     {{-20, 20}, Numbers::repeated},
     {1, 2, 3, 4, 5, 6, -5, 14, 0, 10, -7, 11},
     std::nullopt},
};

TEST(SolvePosition, InsideAndOutsideTheRule)
{
    for (const Case &c : cases) {
        std::optional<PositionSolution> got =
            solve_position(lines_of(c.values), c.rules);
        // A row that expects nothing passes when the solver returns nothing; the position is
        // compared where both have a value.
        EXPECT_EQ(got.has_value(), c.position.has_value()) << c.what;
        if (got && c.position) {
            EXPECT_EQ(got->position, *c.position) << c.what;
        }
    }
}

// Checks the intermediate numbers that a worked solution prints, for one parallel, one
// intersecting and one skew row.
TEST(SolvePosition, WorkedSolutions)
{
    const NiceRules range{{-20, 20}};
    // Rows are taken by their place in the table: 4 is parallel, 8 intersecting, 11 skew. A row
    // inserted before them shifts these indices. The result is dereferenced unchecked, which
    // relies on the three rows being nice in −20..20.
    PositionSolution parallel =
        *solve_position(lines_of(cases[4].values), range);
    // w = −2u from −8/4, −10/5 and −12/6. The point test divides b − a by u: 8/4 = 2, −5/5 = −1
    // and −12/6 = −2, and the unequal values show that B is not on g.
    EXPECT_EQ(parallel.k, -2);
    EXPECT_EQ(parallel.point_r, (Vector{2, -1, -2}));

    PositionSolution crossing =
        *solve_position(lines_of(cases[8].values), range);
    EXPECT_EQ(crossing.r, 1);
    EXPECT_EQ(crossing.t, 1);
    EXPECT_EQ(crossing.pair, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(crossing.check, 2);
    EXPECT_EQ(crossing.point, (Vector{5, 7, 9}));
    // The first two quotients w/u, 10/4 and −7/5, already differ, so the directions are not
    // collinear. Quotients are kept in lowest terms, hence 5/2 below.
    EXPECT_EQ(crossing.unequal, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(crossing.quotients[0].numerator, 5);
    EXPECT_EQ(crossing.quotients[0].denominator, 2);

    // This row differs from the intersecting one in b3 alone, −3 instead of −2. r and t stay 1,
    // and III fails by one.
    PositionSolution skew = *solve_position(lines_of(cases[11].values), range);
    EXPECT_EQ(skew.check_left, 9);  // 3 + 1*6
    EXPECT_EQ(skew.check_right, 8); // -3 + 1*11
}

// Runs the solver and the computation in exact fractions over the same candidates. They must agree
// on what is refused as well as on the numbers of what is accepted.
TEST(SolvePosition, AgreesWithVectorAlgebra)
{
    std::vector<std::pair<Exercise, NiceRules>> candidates;
    for (const Case &c : cases)
        candidates.push_back({lines_of(c.values), c.rules});
    // Random candidates of -7..7 and the exercises of drawn mixed sheets,
    // so that every position is there many times.
    const ValueRange range{-7, 7};
    // The fixed seed is part of the test, as the candidates follow from it.
    SheetRandom random(99);
    for (int n = 0; n < 400; n++) {
        std::vector<std::int64_t> v;
        while (v.size() < 12) {
            // Draws one of the fourteen nonzero values: 0..13 becomes −7..6, and moving 0..6 up by
            // one closes the gap at zero, so 7 becomes 0 and then 1.
            std::int64_t x = static_cast<std::int64_t>(random.below(14)) - 7;
            x += x >= 0 ? 1 : 0;
            // A value already present is drawn again until twelve differ. Fourteen values are
            // available, so a range with fewer than twelve would loop forever.
            if (std::find(v.begin(), v.end(), x) == v.end())
                v.push_back(x);
        }
        const Exercise lines = lines_of({v[0], v[1], v[2], v[3], v[4], v[5],
                                         v[6], v[7], v[8], v[9], v[10], v[11]});
        candidates.push_back({lines, {range}});
        // The same lines are judged under both settings. Since their numbers all differ, allowing
        // repeats must not change the outcome.
        candidates.push_back({lines, {range, Numbers::repeated}});
    }
    // The total belongs to this range and has to be changed along with it.
    const std::int64_t total = 16656; // the identical exercises of -7..7
    // Random lines are seldom collinear with whole numbers, so eight sheets add 8 · 2 · 12 = 192
    // exercises that are nice by construction.
    for (std::int64_t sheet = 1; sheet <= 8; sheet++)
        for (const auto &group :
             draw_mixed_sheet({range, total, 12, 2, sheet}, no_progress())
                 .groups)
            for (const LineExercise &e : group)
                candidates.push_back({e.exercise, {range}});
    int positions[4] = {};
    for (const auto &[p, rules] : candidates) {
        std::optional<PositionSolution> got = solve_position(p, rules);
        std::optional<exact::Found> expected = exact::solve(p, rules);
        // Agreement on a refusal is a result too; there is then nothing further to compare.
        ASSERT_EQ(got.has_value(), expected.has_value());
        if (!got)
            continue;
        EXPECT_EQ(got->position, expected->position);
        positions[static_cast<int>(got->position)]++;
        // Which members carry a meaning depends on the position: k and the point test for
        // collinear directions, r and t for the others.
        if (got->position == Position::identical ||
            got->position == Position::parallel) {
            EXPECT_EQ(got->k, expected->k);
            EXPECT_EQ(got->point_r, expected->point_r);
        } else {
            EXPECT_EQ(got->r, expected->r);
            EXPECT_EQ(got->t, expected->t);
        }
    }
    // Guards the test itself: without enough exercises of all four positions, the agreement above
    // would say little.
    for (int count : positions)
        EXPECT_GT(count, 20);
}

// The solution read off k and s is the one found from the shown numbers.
TEST(IdenticalSolution, IsWhatSolvePositionFinds)
{
    // One range with both signs and one with positive numbers alone.
    for (ValueRange range : {ValueRange{-6, 6}, ValueRange{1, 12}}) {
        for (const Exercise &e : all_exercises(range)) {
            // The exercise is rebuilt from its twelve shown numbers, so the solver has to find k
            // and s again instead of reading them from e. Requiring a solution also shows that the
            // listed exercises obey the rule.
            const std::optional<PositionSolution> solved =
                solve_position(lines_of(shown_values(e)), NiceRules{range});
            ASSERT_TRUE(solved.has_value());
            const PositionSolution read = identical_solution(e);
            EXPECT_EQ(solved->position, read.position);
            EXPECT_EQ(solved->k, read.k);
            EXPECT_EQ(solved->point_r, read.point_r);
            // Numerator and denominator are compared separately, so both ways have to reduce a
            // quotient to the same form and sign.
            for (std::size_t i = 0; i < 3; i++) {
                EXPECT_EQ(solved->quotients[i].numerator,
                          read.quotients[i].numerator);
                EXPECT_EQ(solved->quotients[i].denominator,
                          read.quotients[i].denominator);
            }
        }
    }
}

} // namespace
