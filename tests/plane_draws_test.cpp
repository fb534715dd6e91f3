// The arithmetic of the kinds with planes: the values that keep a later
// number in reach, draws from them, the whole solutions of a*x + b*y =
// rest, and the bound of written numbers.
#include "kinds/plane_draws.h"
#include "kinds/plane_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

TEST(PlaneDraws, SolvesForTheValuesThatStayInReach)
{
    struct Case {
        std::int64_t start, step;
        Span target;
        Span solved;
    };
    const Case cases[] = {
        {1, 2, {-6, 6}, {-3, 2}},  // 1 + 2x in −6..6: x = −3 .. 2
        {1, -2, {-6, 6}, {-2, 3}}, // the step's sign turns the span
        {0, 5, {1, 4}, {1, 0}},    // no multiple of 5 in 1..4
        {7, 3, {-2, 2}, {-3, -2}},
    };
    for (const Case &c : cases) {
        const Span s = solving(c.start, c.step, c.target);
        EXPECT_EQ(s.first, c.solved.first) << c.start << " " << c.step;
        EXPECT_EQ(s.last, c.solved.last) << c.start << " " << c.step;
    }
    // A step of 0 leaves every x where the start lies in the target, and
    // none where it does not.
    const Span any = solving(3, 0, {-6, 6});
    EXPECT_LT(any.first, -2000000000000);
    EXPECT_GT(any.last, 2000000000000);
    const Span none = solving(9, 0, {-6, 6});
    EXPECT_GT(none.first, none.last);
    EXPECT_EQ(intersect(any, {-2, 5}).first, -2);
    EXPECT_EQ(times(-3, {-1, 4}).first, -12);
    EXPECT_EQ(times(-3, {-1, 4}).last, 3);
    EXPECT_EQ(minus({1, 2}, {-1, 5}).first, -4);
    EXPECT_EQ(written_limit({-3, 6}), 42);
    EXPECT_EQ(common_factor(-12, 18), 6);
    EXPECT_EQ(common_factor(0, -7), 7);
}

TEST(PlaneDraws, FindsEveryWholeSolutionOfALinearEquation)
{
    struct Case {
        std::int64_t a, b, rest;
        bool solvable;
    };
    const Case cases[] = {
        {3, 5, 7, true},  {-4, 6, 2, true}, {4, 6, 3, false},
        {0, 3, -9, true}, {0, 3, 4, false}, {6, -4, -10, true},
        {1, 1, 0, true},
    };
    for (const Case &c : cases) {
        const auto family = solutions_of(c.a, c.b, c.rest);
        ASSERT_EQ(family.has_value(), c.solvable) << c.a << " " << c.b;
        if (!family)
            continue;
        // Every member solves it, and the first x is the least of them
        // that is not negative.
        for (std::int64_t k = -3; k <= 3; k++) {
            const std::int64_t x = family->first + family->step2 * k;
            const std::int64_t y = family->second + family->step3 * k;
            EXPECT_EQ(c.a * x + c.b * y, c.rest) << c.a << " " << c.b;
        }
        EXPECT_GE(family->first, 0);
        EXPECT_LT(family->first, std::abs(family->step2));
        EXPECT_NE(family->step2, 0);
    }
}

TEST(PlaneDraws, DrawsEachValueOfASpan)
{
    SheetRandom random(3);
    std::set<std::int64_t> any;
    std::set<std::int64_t> nonzero;
    for (int i = 0; i < 400; i++) {
        any.insert(*drawn_any({-2, 2}, random));
        nonzero.insert(*drawn_nonzero({-2, 2}, random));
    }
    EXPECT_EQ(any, (std::set<std::int64_t>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(nonzero, (std::set<std::int64_t>{-2, -1, 1, 2}));
    EXPECT_FALSE(drawn_nonzero({0, 0}, random));
    EXPECT_FALSE(drawn_any({1, 0}, random));
}

// 2x + 3y = 1 within −6..6 has the solutions (−4 | 3), (−1 | 1),
// (2 | −1) and (5 | −3); a draw reaches each of them, and only those
// that the spans hold.
TEST(PlaneDraws, DrawsEachSolutionWithinItsSpans)
{
    using Pair = std::pair<std::int64_t, std::int64_t>;
    SheetRandom random(5);
    std::set<Pair> all;
    std::set<Pair> positive_x;
    for (int i = 0; i < 400; i++) {
        all.insert(*drawn_solution(2, 3, 1, {-6, 6}, {-6, 6}, random));
        positive_x.insert(*drawn_solution(2, 3, 1, {1, 6}, {-6, 6}, random));
    }
    EXPECT_EQ(all, (std::set<Pair>{{-4, 3}, {-1, 1}, {2, -1}, {5, -3}}));
    EXPECT_EQ(positive_x, (std::set<Pair>{{2, -1}, {5, -3}}));
    EXPECT_FALSE(drawn_solution(2, 3, 1, {3, 4}, {-6, 6}, random));
    EXPECT_FALSE(drawn_solution(2, 4, 1, {-6, 6}, {-6, 6}, random));
}

} // namespace
