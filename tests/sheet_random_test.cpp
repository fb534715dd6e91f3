// The sheets' random draws: SplitMix64's published outputs, and distinct
// numbers below a bound in any order.
#include "sheets/sheet_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

TEST(SheetRandom, IsSplitMix64)
{
    // The published first outputs of SplitMix64 from the state 0.
    SheetRandom random(0);
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(random.next(), 0x06C45D188009454Fu);
}

TEST(SheetRandom, DrawsDistinctNumbersBelowTheBound)
{
    SheetRandom random(4711);
    for (std::uint64_t n : {1u, 2u, 7u, 152u}) {
        for (std::uint64_t m = 0; m <= std::min<std::uint64_t>(n, 12); m++) {
            std::vector<std::uint64_t> drawn = random.distinct_below(n, m);
            random.shuffle(drawn);
            std::set<std::uint64_t> distinct(drawn.begin(), drawn.end());
            EXPECT_EQ(distinct.size(), m);
            EXPECT_TRUE(distinct.empty() || *distinct.rbegin() < n);
        }
    }
}

} // namespace
