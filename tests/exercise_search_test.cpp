// The search: counts, first and last exercises of several ranges, and the
// acceptance test condition by condition.
#include "exercise_fixtures.h"
#include "search/exercise_search.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace {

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
    EXPECT_EQ(first.b, (Vector{3, 1, -1}));
    EXPECT_EQ(first.w, (Vector{6, 4, -4}));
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

// The value named `name` of `e`: "a1" to "w3", "k" or "s".
std::int64_t &field(Exercise &e, std::string_view name)
{
    if (name == "k")
        return e.k;
    if (name == "s")
        return e.s;
    Vector &v = name[0] == 'a'   ? e.a
                : name[0] == 'u' ? e.u
                : name[0] == 'b' ? e.b
                                 : e.w;
    return v[static_cast<std::size_t>(name[1] - '1')];
}

// Each row changes one field of an accepted exercise of -6..6, so that the
// candidate breaks exactly one condition.
struct AcceptCase {
    const char *what;
    const char *field; // "a1" to "w3", "k" or "s"
    std::int64_t value;
    bool accepted;
};

const AcceptCase accept_cases[] = {
    {"unchanged", "s", -3, true},
    {"s is 0", "s", 0, false},
    {"k is 0", "k", 0, false},
    {"k is 1", "k", 1, false},
    {"a2 is 0", "a2", 0, false},
    {"b3 is 0", "b3", 0, false},
    {"u1 is 0", "u1", 0, false},
    {"w2 is 0", "w2", 0, false},
    {"w1 above the range", "w1", 7, false},
    {"w3 below the range", "w3", -7, false},
    {"b1 above the range", "b1", 7, false},
    {"b2 below the range", "b2", -7, false},
    {"a1 repeated by w3", "w3", -6, false},
    {"u2 repeated by b1", "b1", -2, false},
    {"w2 repeated by w3", "w3", 4, false},
    {"k and s may repeat shown values", "k", -6, true},
};

TEST(IsAcceptable, EachConditionOnItsOwn)
{
    for (const AcceptCase &c : accept_cases) {
        Exercise e = exercise_of({-6, -5, 5, -3, -2, 2, -2, -3});
        field(e, c.field) = c.value;
        EXPECT_EQ(is_acceptable(e, {-6, 6}), c.accepted) << c.what;
    }
}

TEST(IsAcceptable, OppositeDirectionAndBoundsThemselves)
{
    // k = -1: h runs the other way.
    EXPECT_TRUE(
        is_acceptable(exercise_of({-6, -2, 2, -5, -3, -4, -1, -1}), {-6, 6}));
    // w1 = 6 is the upper bound, w1 = -6 the lower one.
    EXPECT_TRUE(
        is_acceptable(exercise_of({-6, -5, 5, -3, -2, 2, -2, -3}), {-6, 6}));
    EXPECT_TRUE(
        is_acceptable(exercise_of({6, 5, -5, 3, 2, -2, -2, -3}), {-6, 6}));
    // The same exercise with one bound moved inwards is out of range.
    EXPECT_FALSE(
        is_acceptable(exercise_of({6, 5, -5, 3, 2, -2, -2, -3}), {-5, 6}));
}

// Repeated values are found alike in ranges of any width and wherever the
// values lie: the same exercise, moved by an offset, in a range just wide
// enough and in a wide one, with and without a repetition, and with a
// point outside a narrow range (which only a caller's loop can give).
TEST(IsAcceptable, RepetitionsInNarrowAndWideRanges)
{
    const Exercise base = exercise_of({-6, -5, 5, -3, -2, 2, -2, -3});
    const struct {
        const char *what;
        ValueRange range;
        const char *field;
        std::int64_t value;
        bool accepted;
    } cases[] = {
        {"narrow, all different", {-6, 6}, "k", -2, true},
        {"narrow, w3 repeats a1", {-6, 6}, "w3", -6, false},
        {"63 values, all different", {-6, 56}, "k", -2, true},
        {"63 values, b2 repeats b1", {-6, 56}, "b2", 3, false},
        {"64 values, b2 repeats b1", {-6, 57}, "b2", 3, false},
        {"wide, all different", {-1000, 1000}, "k", -2, true},
        {"wide, u3 repeats b3", {-1000, 1000}, "u3", -1, false},
        {"point below a narrow range", {-5, 6}, "k", -2, true},
    };
    for (const auto &c : cases) {
        Exercise e = base;
        field(e, c.field) = c.value;
        EXPECT_EQ(is_acceptable(e, c.range), c.accepted) << c.what;
    }
}

TEST(WhyNoExercise, NamesTheArgument)
{
    struct Case {
        ValueRange range;
        EmptyReason reason;
    };
    const Case cases[] = {
        {{5, -5}, EmptyReason::empty_range},
        {{-6, 5}, EmptyReason::too_few_values},
        {{1, 12}, EmptyReason::none},
        {{-12, 1}, EmptyReason::no_factor},
        {{32, 1120}, EmptyReason::values_too_large},
        {{2, 13}, EmptyReason::none}, // empty, but only a walk shows it
        {{-6, 6}, EmptyReason::none},
    };
    for (const Case &c : cases)
        EXPECT_EQ(why_no_exercise(c.range), c.reason) << c.range.lower;
}

} // namespace
