// The rule of nice exercises of each relative position, held against
// exercises just inside and just outside it and against an independent
// computation in exact fractions.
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

struct Case {
    const char *what;
    ValueRange range;
    ShownValues values;               // a u b w
    std::optional<Position> position; // nothing: no exercise
};

// Each row sits just inside or just outside one condition of the rule.
const Case cases[] = {
    {"identical, the first exercise of the search",
     {-6, 6},
     {-6, -5, 5, -3, -2, 2, 3, 1, -1, 6, 4, -4},
     Position::identical},
    {"identical with s = -1 inside the range",
     {-1, 40},
     {20, 21, 22, 2, 5, 7, 18, 16, 15, 4, 10, 14},
     Position::identical},
    {"identical lines, s = -1 outside the range",
     {1, 40},
     {20, 21, 22, 2, 5, 7, 18, 16, 15, 4, 10, 14},
     std::nullopt},
    {"identical lines, s = 1/2",
     {-20, 20},
     {7, 9, 13, 2, 4, -6, 8, 11, 10, 6, 12, -18},
     std::nullopt},
    {"parallel, r = 2, -1, -2 in the point test",
     {-20, 20},
     {1, 2, 3, 4, 5, 6, 9, -3, -9, -8, -10, -12},
     Position::parallel},
    {"parallel directions, one r of the point test 3/2",
     {-20, 20},
     {1, 2, 3, 4, 5, 6, 9, -3, 12, -8, -10, -12},
     std::nullopt},
    {"parallel directions with k = 1/2",
     {-20, 20},
     {1, 2, 4, 6, 10, -14, 7, 12, 18, 3, 5, -7},
     std::nullopt},
    {"parallel, a value outside the range",
     {-11, 20},
     {1, 2, 3, 4, 5, 6, 9, -3, -9, -8, -10, -12},
     std::nullopt},
    {"intersecting with r = t = 1",
     {-20, 20},
     {1, 2, 3, 4, 5, 6, -5, 14, -2, 10, -7, 11},
     Position::intersecting},
    {"intersecting lines, r = 1/2",
     {-20, 20},
     {1, 2, 3, 4, 6, 8, -7, 14, -4, 10, -9, 11},
     std::nullopt},
    {"intersecting lines, r = 0: the point of h is S",
     {-20, 20},
     {1, 2, 3, 6, -8, 10, -4, -5, 12, 5, 7, -9},
     std::nullopt},
    {"skew, r = t = 1 from equations I and II",
     {-20, 20},
     {1, 2, 3, 4, 5, 6, -5, 14, -3, 10, -7, 11},
     Position::skew},
    {"skew lines, r = 1/2 from equations I and II",
     {-20, 20},
     {1, 2, 3, 4, 6, 8, -7, 14, -5, 10, -9, 11},
     std::nullopt},
    {"a value twice",
     {-20, 20},
     {1, 2, 3, 4, 5, 6, -5, 14, -3, 10, -7, 1},
     std::nullopt},
    {"a zero",
     {-20, 20},
     {1, 2, 3, 4, 5, 6, -5, 14, 0, 10, -7, 11},
     std::nullopt},
};

TEST(SolvePosition, InsideAndOutsideTheRule)
{
    for (const Case &c : cases) {
        std::optional<PositionSolution> got =
            solve_position(lines_of(c.values), c.range);
        EXPECT_EQ(got.has_value(), c.position.has_value()) << c.what;
        if (got && c.position) {
            EXPECT_EQ(got->position, *c.position) << c.what;
        }
    }
}

TEST(SolvePosition, WorkedSolutions)
{
    const ValueRange range{-20, 20};
    PositionSolution parallel =
        *solve_position(lines_of(cases[4].values), range);
    EXPECT_EQ(parallel.k, -2);
    EXPECT_EQ(parallel.point_r, (Vector{2, -1, -2}));

    PositionSolution crossing =
        *solve_position(lines_of(cases[8].values), range);
    EXPECT_EQ(crossing.r, 1);
    EXPECT_EQ(crossing.t, 1);
    EXPECT_EQ(crossing.pair, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(crossing.check, 2);
    EXPECT_EQ(crossing.point, (Vector{5, 7, 9}));
    EXPECT_EQ(crossing.unequal, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(crossing.quotients[0].numerator, 5);
    EXPECT_EQ(crossing.quotients[0].denominator, 2);

    PositionSolution skew = *solve_position(lines_of(cases[11].values), range);
    EXPECT_EQ(skew.check_left, 9);  // 3 + 1*6
    EXPECT_EQ(skew.check_right, 8); // -3 + 1*11
}

// --- An independent computation in exact fractions ---

struct Q {
    std::int64_t n, d; // d > 0, lowest terms
};

Q q(std::int64_t n, std::int64_t d = 1)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    std::int64_t g = std::gcd(n, d);
    return {n / g, d / g};
}

Q operator-(Q x, Q y)
{
    return q(x.n * y.d - y.n * x.d, x.d * y.d);
}
Q operator*(Q x, Q y)
{
    return q(x.n * y.n, x.d * y.d);
}
Q operator/(Q x, Q y)
{
    return q(x.n * y.d, x.d * y.n);
}
bool whole(Q x)
{
    return x.d == 1;
}

using V = std::array<Q, 3>;

V cross(const V &x, const V &y)
{
    return {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2],
            x[0] * y[1] - x[1] * y[0]};
}

bool is_zero(const V &x)
{
    return x[0].n == 0 && x[1].n == 0 && x[2].n == 0;
}

Q dot(const V &x, const V &y)
{
    const Q zero = q(0);
    return zero - (zero - x[0] * y[0]) - (zero - x[1] * y[1]) -
           (zero - x[2] * y[2]);
}

bool in_range(Q x, ValueRange range)
{
    return whole(x) && range.lower <= x.n && x.n <= range.upper;
}

// The position by vector algebra: u x w for parallel directions, the
// triple product for a common point, and r and t of the rule by
// Cramer's rule on fractions.
std::optional<Position> classify(const Exercise &p, ValueRange range)
{
    std::set<std::int64_t> seen;
    for (std::size_t i = 0; i < 3; i++)
        for (std::int64_t v : {p.a[i], p.u[i], p.b[i], p.w[i]})
            if (v == 0 || v < range.lower || v > range.upper ||
                !seen.insert(v).second)
                return std::nullopt;
    V u, w, d;
    for (std::size_t i = 0; i < 3; i++) {
        u[i] = q(p.u[i]);
        w[i] = q(p.w[i]);
        d[i] = q(p.b[i] - p.a[i]);
    }
    if (is_zero(cross(u, w))) {
        const Q k = w[0] / u[0];
        if (!in_range(k, range) || k.n == 0 || k.n == 1)
            return std::nullopt;
        if (is_zero(cross(u, d))) {
            const Q s = d[0] / u[0];
            if (!in_range(s, range) || s.n == 0)
                return std::nullopt;
            return Position::identical;
        }
        for (std::size_t i = 0; i < 3; i++)
            if (!whole(d[i] / u[i]))
                return std::nullopt;
        return Position::parallel;
    }
    const bool meet = dot(cross(u, w), d).n == 0;
    for (auto [i, j] : {std::pair<std::size_t, std::size_t>{0, 1},
                        std::pair<std::size_t, std::size_t>{0, 2},
                        std::pair<std::size_t, std::size_t>{1, 2}}) {
        const Q det = u[j] * w[i] - u[i] * w[j];
        if (det.n == 0)
            continue;
        const Q r = (w[i] * d[j] - d[i] * w[j]) / det;
        const Q t = (u[i] * d[j] - d[i] * u[j]) / det;
        if (!whole(r) || !whole(t))
            return std::nullopt;
        if (meet)
            return r.n != 0 && t.n != 0 ? std::optional{Position::intersecting}
                                        : std::nullopt;
        return Position::skew;
    }
    return std::nullopt;
}

TEST(SolvePosition, AgreesWithVectorAlgebra)
{
    std::vector<std::pair<Exercise, ValueRange>> candidates;
    for (const Case &c : cases)
        candidates.push_back({lines_of(c.values), c.range});
    // Random candidates of -7..7 and the exercises of drawn mixed sheets,
    // so that every position is there many times.
    const ValueRange range{-7, 7};
    SheetRandom random(99);
    for (int n = 0; n < 400; n++) {
        std::vector<std::int64_t> v;
        while (v.size() < 12) {
            std::int64_t x = static_cast<std::int64_t>(random.below(14)) - 7;
            x += x >= 0 ? 1 : 0;
            if (std::find(v.begin(), v.end(), x) == v.end())
                v.push_back(x);
        }
        candidates.push_back({lines_of({v[0], v[1], v[2], v[3], v[4], v[5],
                                        v[6], v[7], v[8], v[9], v[10], v[11]}),
                              range});
    }
    const std::int64_t total = 16656; // the identical exercises of -7..7
    for (std::int64_t sheet = 1; sheet <= 8; sheet++)
        for (const auto &group :
             draw_mixed_sheet({range, total, 12, 2, sheet}, no_progress())
                 .groups)
            for (const SheetExercise &e : group)
                candidates.push_back({e.exercise, range});
    int positions[4] = {};
    for (const auto &[p, r] : candidates) {
        std::optional<PositionSolution> got = solve_position(p, r);
        std::optional<Position> expected = classify(p, r);
        ASSERT_EQ(got.has_value(), expected.has_value());
        if (got) {
            EXPECT_EQ(got->position, *expected);
            positions[static_cast<int>(got->position)]++;
        }
    }
    for (int count : positions)
        EXPECT_GT(count, 20);
}

// The solution read off k and s is the one found from the shown numbers.
TEST(IdenticalSolution, IsWhatSolvePositionFinds)
{
    for (ValueRange range : {ValueRange{-6, 6}, ValueRange{1, 12}}) {
        for (const Exercise &e : all_exercises(range)) {
            const std::optional<PositionSolution> solved =
                solve_position(lines_of(shown_values(e)), range);
            ASSERT_TRUE(solved.has_value());
            const PositionSolution read = identical_solution(e);
            EXPECT_EQ(solved->position, read.position);
            EXPECT_EQ(solved->k, read.k);
            EXPECT_EQ(solved->point_r, read.point_r);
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
