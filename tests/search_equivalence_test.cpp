// The pruned search against the plain walk over every candidate: the same
// exercises in the same order, on ranges of twelve to fourteen values at
// several offsets and at both ends of the 32-bit span.
#include "reference_search.h"
#include "wide_range_search.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

// Names a range in test output as lower..upper.
void PrintTo(const ValueRange &range, std::ostream *out)
{
    *out << range.lower << ".." << range.upper;
}

namespace {

using Shown = std::array<double, 14>;

using Search = std::int64_t (*)(ValueRange, AcceptAction);

// Every exercise `search` finds in `range`, up to `limit` of them.
std::vector<Shown> collect(Search search, ValueRange range,
                           std::size_t limit = SIZE_MAX)
{
    std::vector<Shown> found;
    auto keep = [&found, limit](const Exercise &e) {
        found.push_back({e.a1, e.a2, e.a3, e.u1, e.u2, e.u3, e.b1, e.b2, e.b3,
                         e.w1, e.w2, e.w3, e.k, e.s});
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
    expect_same(collect(search_exercises, range), collect(plain_search, range));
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
    const ValueRange wide[] = {{-8, 8},   {-10, 10}, {1, 24},
                               {-12, 11}, {-40, 40}, {-100, 100},
                               {1, 200},  {-5, 200}, {-1000, 1000}};
    for (ValueRange range : wide) {
        SCOPED_TRACE(testing::PrintToString(range));
        std::vector<Shown> expected =
            collect(lightly_pruned_search, range, 3000);
        EXPECT_EQ(expected.size(), 3000u);
        expect_same(collect(search_exercises, range, 3000), expected);
        expect_same(collect(search_wide_range, range, 3000), expected);
    }
}

} // namespace
