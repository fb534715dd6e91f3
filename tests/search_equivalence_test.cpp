// The pruned search against the plain walk over every candidate: the same
// exercises in the same order, on ranges of twelve to fourteen values at
// several offsets and at both ends of the 32-bit span; and every range that
// is answered as empty without a walk checked against the walks.
#include "exercise_fixtures.h"
#include "reference_search.h"
#include "search/exercise_search.h"
#include "search/narrow_range_search.h"
#include "search/wide_range_search.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

namespace {

// What an exercise shows, then k and s.
using Shown = std::array<std::int64_t, 14>;

using Search = std::int64_t (*)(ValueRange, AcceptAction);

// Every exercise `search` finds in `range`, up to `limit` of them.
std::vector<Shown> collect(Search search, ValueRange range,
                           std::size_t limit = SIZE_MAX)
{
    std::vector<Shown> found;
    auto keep = [&found, limit](const Exercise &e) {
        const ShownValues v = shown_values(e);
        found.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                         v[9], v[10], v[11], e.k, e.s});
        return found.size() < limit;
    };
    std::int64_t count = search(range, accept_action(keep));
    EXPECT_EQ(count, static_cast<std::int64_t>(found.size()));
    return found;
}

void expect_same(const std::vector<Shown> &found,
                 const std::vector<Shown> &expected)
{
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); i++)
        ASSERT_EQ(found[i], expected[i]) << "exercise " << i;
}

class SameAsPlainWalk : public testing::TestWithParam<ValueRange> {};

TEST_P(SameAsPlainWalk, EveryExerciseInOrder)
{
    ValueRange range = GetParam();
    std::vector<Shown> expected = collect(plain_search, range);
    expect_same(collect(search_exercises, range), expected);
    // The walk for wide ranges serves narrow ones as well.
    expect_same(collect(search_wide_range, range), expected);
}

const ValueRange ranges[] = {
    {-6, 6},
    {1, 12},
    {0, 12},
    {-7, 6},
    {-5, 8},
    {-13, -1},
    {3, 16},
    {-12, 1},
    {2147483635, 2147483647},
    {-2147483647 - 1, -2147483636},
    {5, -5},
    {4, 4},
    {1, 9},
};

std::string range_name(const testing::TestParamInfo<ValueRange> &info)
{
    std::string name;
    for (std::int64_t bound : {info.param.lower, info.param.upper}) {
        name += name.empty() ? "from_" : "_to_";
        name += bound < 0 ? "minus" : "";
        name += std::to_string(bound < 0 ? -bound : bound);
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Ranges, SameAsPlainWalk, testing::ValuesIn(ranges),
                         range_name);

// Ranges too wide for the plain walk: their first exercises are compared
// with a walk that makes only the obvious cuts. Ranges of up to 24 values
// go through the table search; wider ones through the walk that narrows k
// and s by division and looks chosen values up one by one.
TEST(WideRanges, FirstExercisesAsInTheLightlyPrunedWalk)
{
    const ValueRange wide[] = {
        {-8, 8},
        {-10, 10},
        {1, 24},
        {-12, 11},
        {-40, 40},
        {-100, 100},
        {1, 200},
        {-5, 200},
        {3, 100},
        {-1000, 1000},
        // Where one sign has only a few values: the walk then steps over
        // long stretches of points and directions.
        {-80, 2},
        {-100, 3},
        {-60, 5},
        {-2, 300},
        {-3, 300},
        {-10, 500}};
    for (ValueRange range : wide) {
        SCOPED_TRACE(testing::PrintToString(range));
        std::vector<Shown> expected =
            collect(lightly_pruned_search, range, 3000);
        EXPECT_EQ(expected.size(), 3000u);
        expect_same(collect(search_exercises, range, 3000), expected);
        expect_same(collect(search_wide_range, range, 3000), expected);
    }
}

// The walks without the shortcut for empty ranges.
std::int64_t walk_only(ValueRange range, AcceptAction on_accept)
{
    if (width(range) <= 0)
        return 0;
    if (width(range) <= narrow_range_width)
        return search_narrow_range(range, on_accept);
    return search_wide_range(range, on_accept);
}

// Every range that the argument calls empty holds no exercise for the
// walks either: all ranges of twelve to twenty-four values between -40 and
// 60, wider ones at both signs, and, for the plain walk, ranges of up to
// twelve values. The walks themselves are checked against the plain walk
// above.
TEST(EmptyRanges, ArgumentAgreesWithTheWalks)
{
    std::vector<ValueRange> checked;
    for (std::int32_t lower = -40; lower <= 60; lower++)
        for (std::int32_t upper = lower + 11;
             upper <= 60 && upper < lower + narrow_range_width; upper++)
            checked.push_back({lower, upper});
    for (ValueRange wide :
         {ValueRange{-40, -1}, ValueRange{-35, 1}, ValueRange{-30, 0},
          ValueRange{3, 40}, ValueRange{5, 45}, ValueRange{30, 70}})
        checked.push_back(wide);
    int proven = 0;
    for (ValueRange range : checked) {
        if (why_no_exercise(range) == EmptyReason::none)
            continue;
        proven++;
        SCOPED_TRACE(testing::PrintToString(range));
        ASSERT_EQ(collect(walk_only, range, 1).size(), 0u);
    }
    EXPECT_GT(proven, 500);
    for (ValueRange range : {ValueRange{-11, 0}, ValueRange{-10, 1},
                             ValueRange{1, 11}, ValueRange{5, -5}}) {
        SCOPED_TRACE(testing::PrintToString(range));
        EXPECT_NE(why_no_exercise(range), EmptyReason::none);
        EXPECT_EQ(collect(plain_search, range, 1).size(), 0u);
    }
}

// Exact totals, the ranges that once kept the user waiting among them.
TEST(RangeTotals, AsKnown)
{
    const struct {
        ValueRange range;
        std::int64_t total;
    } cases[] = {
        {{-6, 6}, 912},
        {{1, 12}, 36},
        {{0, 12}, 36},
        {{2, 13}, 0},
        {{-12, -1}, 0},
        {{5, -5}, 0},
        {{100, 300}, 0},
        {{1000, 2000}, 0},
        {{2147483000, 2147483647}, 0},
        {{-300, -100}, 0},
        {{-1000, -1}, 0},
        {{-2147483647 - 1, -1}, 0},
        {{-2147483647 - 1, 0}, 0},
        {{-2147483647 - 1, 1}, 0},
        {{-1000, 1}, 0},
        {{-100, -1}, 0},
        {{10, 100}, 0},
        {{-50, 0}, 0},
    };
    auto count_only = [](const Exercise &) { return true; };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.range));
        std::int64_t total =
            search_exercises(c.range, accept_action(count_only));
        EXPECT_EQ(total, c.total);
    }
}

// The widest ranges are beyond any walk to compare with; their first
// exercises must still each pass the acceptance test and follow the loop
// order (a1 a2 a3 u1 u2 u3 k s ascending) strictly.
TEST(WidestRanges, FirstExercisesAcceptableAndInLoopOrder)
{
    const std::int32_t min = -2147483647 - 1;
    const std::int32_t max = 2147483647;
    const ValueRange widest[] = {{min, max}, {min, 2},       {min, 10},
                                 {-3, max},  {-5, max},      {1, max},
                                 {2, max},   {1000, 1004000}};
    for (ValueRange range : widest) {
        SCOPED_TRACE(testing::PrintToString(range));
        std::vector<Shown> found = collect(search_exercises, range, 300);
        ASSERT_EQ(found.size(), 300u);
        for (std::size_t i = 0; i < found.size(); i++) {
            const Shown &v = found[i];
            Exercise e = lines_of({v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                                   v[7], v[8], v[9], v[10], v[11]});
            e.k = v[12];
            e.s = v[13];
            EXPECT_TRUE(is_acceptable(e, range)) << "exercise " << i;
            if (i == 0)
                continue;
            const Shown &before = found[i - 1];
            auto order = [](const Shown &x) {
                return Choice{x[0], x[1], x[2], x[3], x[4], x[5], x[12], x[13]};
            };
            EXPECT_LT(order(before), order(v)) << "exercise " << i;
        }
    }
}

} // namespace
