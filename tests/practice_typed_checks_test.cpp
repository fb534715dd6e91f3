// The checks' exact tests of what was typed: products compared without
// overflow, multiples of a vector and points of a line, a table each of
// what is typed and what it is taken for.
#include "practice/typed_checks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

TEST(TypedChecks, SaysWhatWasTyped)
{
    const TypedFields fields = typed_fields("a=  -3 \nb=\nc=x");
    EXPECT_EQ(field_text(fields, "a"), "-3");
    EXPECT_EQ(field_text(fields, "b"), "");
    EXPECT_EQ(field_text(fields, "d"), "");
    EXPECT_EQ(shown_fraction({-5, 2}), "\u22125/2");
    EXPECT_EQ(shown_fraction({7, 1}), "7");
    EXPECT_EQ(unread_number("", "n\u2081"), "Tragen Sie n\u2081 ein.");
    EXPECT_EQ(unread_number("2,5", "d"), "");
    EXPECT_EQ(unread_number("zwei", "d"),
              "\u201ezwei\u201c kann ich nicht als Zahl lesen (d); schreiben "
              "Sie z. B. \u22123, 5/2 oder 2,5.");
    // A long text by its beginning, never in the middle of a character.
    const std::string long_text = std::string(39, 'a') + "\u00e4bc";
    EXPECT_EQ(quoted_typed(long_text),
              "\u201e" + std::string(39, 'a') + "…\u201c");
}

TEST(TypedChecks, ComparesProductsOfAnySize)
{
    constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();
    struct Row {
        std::vector<std::int64_t> left, right;
        bool same;
    };
    const Row rows[] = {
        {{6, 35}, {10, 21}, true},
        {{6, 35}, {10, -21}, false},
        {{-6, -35}, {10, 21}, true},
        {{0, 5}, {3, 0}, true},
        {{0, 5}, {3, 1}, false},
        {{12, 18}, {8, 27}, true},
        {{12, 18}, {8, 28}, false},
        // Beyond 64 bits: (2^62 − 1) · 6 = 3 · (2^63 − 2).
        {{big / 2, 6}, {3, big - 1}, true},
        {{big / 2, 6}, {3, big - 2}, false},
        {{1000000007, 998244353, 4}, {998244353, 2, 2000000014}, true},
    };
    for (const Row &row : rows)
        EXPECT_EQ(same_products(row.left, row.right), row.same);
}

TEST(TypedChecks, TakesMultiplesAndPointsOfALine)
{
    const auto typed = [](std::int64_t a, std::int64_t b, std::int64_t c,
                          std::int64_t d = 1) {
        return TypedPoint{lowest_terms(a, d), lowest_terms(b, d),
                          lowest_terms(c, d)};
    };
    const Vector m{6, 4, -2};
    EXPECT_TRUE(typed_multiple(typed(3, 2, -1), m));
    EXPECT_TRUE(typed_multiple(typed(-9, -6, 3), m));
    EXPECT_TRUE(typed_multiple(typed(3, 2, -1, 7), m));
    EXPECT_FALSE(typed_multiple(typed(3, 2, 1), m));
    EXPECT_FALSE(typed_multiple(typed(0, 0, 0), m));
    EXPECT_TRUE(typed_multiple(typed(0, 5, 0), {0, -1, 0}));
    EXPECT_FALSE(typed_multiple(typed(1, 5, 0), {0, -1, 0}));
    const Vector q{2, 3, -3};
    EXPECT_TRUE(typed_on_line(typed(2, 3, -3), q, m));
    EXPECT_TRUE(typed_on_line(typed(8, 7, -5), q, m));
    EXPECT_TRUE(typed_on_line(typed(7, 8, -7, 2), q, m));
    EXPECT_FALSE(typed_on_line(typed(7, 8, -6, 2), q, m));
    // A denominator too large to take q from in 64 bits is off the line.
    const std::int64_t huge = 100000000000000;
    EXPECT_FALSE(typed_on_line(typed(2 * huge + 1, 3 * huge, -3 * huge, huge),
                               {1000000, 3, -3}, m));
}

} // namespace
