// The search: counts, first and last exercises of several ranges, and the
// acceptance test condition by condition.
#include "search/exercise_search.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// The eight free values of a candidate: a1 a2 a3 u1 u2 u3 k s.
using Choice = std::array<int, 8>;

Exercise make_exercise(const Choice &c)
{
    Exercise e{};
    e.a1 = c[0];
    e.a2 = c[1];
    e.a3 = c[2];
    e.u1 = c[3];
    e.u2 = c[4];
    e.u3 = c[5];
    e.k = c[6];
    e.s = c[7];
    derive_line_h(e);
    return e;
}

Choice choice_of(const Exercise &e)
{
    return {int(e.a1), int(e.a2), int(e.a3), int(e.u1),
            int(e.u2), int(e.u3), int(e.k),  int(e.s)};
}

std::vector<Choice> collect(ValueRange range, std::int64_t &count)
{
    std::vector<Choice> found;
    auto keep = [&found](const Exercise &e) {
        found.push_back(choice_of(e));
        return true;
    };
    count = search_exercises(range, accept_action(keep));
    return found;
}

struct RangeCase {
    ValueRange range;
    std::int64_t count;
    Choice first;
    Choice last;
};

const RangeCase range_cases[] = {
    {{-6, 6},
     912,
     {-6, -5, 5, -3, -2, 2, -2, -3},
     {6, 5, -5, 3, 2, -2, -2, -3}},
    {{1, 12}, 36, {1, 3, 9, 6, 5, 2, 2, 1}, {11, 7, 5, 1, 3, 4, 2, 1}},
    {{0, 12}, 36, {1, 3, 9, 6, 5, 2, 2, 1}, {11, 7, 5, 1, 3, 4, 2, 1}},
    {{-6, 5}, 0, {}, {}},
    {{-3, 3}, 0, {}, {}},
    {{1, 9}, 0, {}, {}},
    {{5, -5}, 0, {}, {}},
};

TEST(SearchExercises, CountsFirstAndLastPerRange)
{
    for (const RangeCase &c : range_cases) {
        SCOPED_TRACE(testing::Message()
                     << c.range.lower << ".." << c.range.upper);
        std::int64_t count = -1;
        std::vector<Choice> found = collect(c.range, count);
        EXPECT_EQ(count, c.count);
        ASSERT_EQ(found.size(), static_cast<std::size_t>(c.count));
        if (found.empty())
            continue;
        EXPECT_EQ(found.front(), c.first);
        EXPECT_EQ(found.back(), c.last);
    }
}

TEST(SearchExercises, SecondOfDefaultRange)
{
    std::int64_t count = 0;
    std::vector<Choice> found = collect({-6, 6}, count);
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[1], (Choice{-6, -5, 5, 1, 3, -2, 2, 3}));
}

TEST(SearchExercises, ZeroInRangeChangesNothing)
{
    std::int64_t count = 0;
    EXPECT_EQ(collect({0, 12}, count), collect({1, 12}, count));
}

TEST(SearchExercises, DerivedFieldsReachTheAction)
{
    Exercise first{};
    bool seen = false;
    auto take_first = [&](const Exercise &e) {
        first = e;
        seen = true;
        return false;
    };
    EXPECT_EQ(search_exercises({-6, 6}, accept_action(take_first)), 1);
    ASSERT_TRUE(seen);
    const double shown[] = {first.b1, first.b2, first.b3,
                            first.w1, first.w2, first.w3};
    const double expected[] = {3, 1, -1, 6, 4, -4};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(shown[i], expected[i]) << i;
}

TEST(SearchExercises, EmptyRangeNeverCallsTheAction)
{
    int calls = 0;
    auto count_calls = [&calls](const Exercise &) {
        calls++;
        return true;
    };
    EXPECT_EQ(search_exercises({5, -5}, accept_action(count_calls)), 0);
    EXPECT_EQ(calls, 0);
}

// Each row changes one field of an accepted exercise of -6..6, so that the
// candidate breaks exactly one condition.
struct AcceptCase {
    const char *what;
    double Exercise::*field;
    double value;
    bool accepted;
};

const AcceptCase accept_cases[] = {
    {"unchanged", &Exercise::s, -3, true},
    {"s is 0", &Exercise::s, 0, false},
    {"k is 0", &Exercise::k, 0, false},
    {"k is 1", &Exercise::k, 1, false},
    {"a2 is 0", &Exercise::a2, 0, false},
    {"b3 is 0", &Exercise::b3, 0, false},
    {"u1 is 0", &Exercise::u1, 0, false},
    {"w2 is 0", &Exercise::w2, 0, false},
    {"w1 above the range", &Exercise::w1, 7, false},
    {"w3 below the range", &Exercise::w3, -7, false},
    {"b1 above the range", &Exercise::b1, 7, false},
    {"b2 below the range", &Exercise::b2, -7, false},
    {"a1 repeated by w3", &Exercise::w3, -6, false},
    {"u2 repeated by b1", &Exercise::b1, -2, false},
    {"w2 repeated by w3", &Exercise::w3, 4, false},
    {"k and s may repeat shown values", &Exercise::k, -6, true},
};

TEST(IsAcceptable, EachConditionOnItsOwn)
{
    for (const AcceptCase &c : accept_cases) {
        Exercise e = make_exercise({-6, -5, 5, -3, -2, 2, -2, -3});
        e.*c.field = c.value;
        EXPECT_EQ(is_acceptable(e, {-6, 6}), c.accepted) << c.what;
    }
}

TEST(IsAcceptable, OppositeDirectionAndBoundsThemselves)
{
    // k = -1: h runs the other way.
    EXPECT_TRUE(
        is_acceptable(make_exercise({-6, -2, 2, -5, -3, -4, -1, -1}), {-6, 6}));
    // w1 = 6 is the upper bound, w1 = -6 the lower one.
    EXPECT_TRUE(
        is_acceptable(make_exercise({-6, -5, 5, -3, -2, 2, -2, -3}), {-6, 6}));
    EXPECT_TRUE(
        is_acceptable(make_exercise({6, 5, -5, 3, 2, -2, -2, -3}), {-6, 6}));
    // The same exercise with one bound moved inwards is out of range.
    EXPECT_FALSE(
        is_acceptable(make_exercise({6, 5, -5, 3, 2, -2, -2, -3}), {-5, 6}));
}

// Repeated values are found alike in ranges of any width and wherever the
// values lie: the same exercise, moved by an offset, in a range just wide
// enough and in a wide one, with and without a repetition, and with a
// point outside a narrow range (which only a caller's loop can give).
TEST(IsAcceptable, RepetitionsInNarrowAndWideRanges)
{
    const Exercise base = make_exercise({-6, -5, 5, -3, -2, 2, -2, -3});
    const struct {
        const char *what;
        ValueRange range;
        double Exercise::*field;
        double value;
        bool accepted;
    } cases[] = {
        {"narrow, all different", {-6, 6}, &Exercise::k, -2, true},
        {"narrow, w3 repeats a1", {-6, 6}, &Exercise::w3, -6, false},
        {"63 values, all different", {-6, 56}, &Exercise::k, -2, true},
        {"63 values, b2 repeats b1", {-6, 56}, &Exercise::b2, 3, false},
        {"64 values, b2 repeats b1", {-6, 57}, &Exercise::b2, 3, false},
        {"wide, all different", {-1000, 1000}, &Exercise::k, -2, true},
        {"wide, u3 repeats b3", {-1000, 1000}, &Exercise::u3, -1, false},
        {"point below a narrow range", {-5, 6}, &Exercise::k, -2, true},
    };
    for (const auto &c : cases) {
        Exercise e = base;
        e.*c.field = c.value;
        EXPECT_EQ(is_acceptable(e, c.range), c.accepted) << c.what;
    }
}

} // namespace
