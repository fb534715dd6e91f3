// Reading typed numbers and points: a table of what people type and the
// fraction or point it is read as, or nothing.
#include "practice/typed_answer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct NumberCase {
    const char *typed;
    std::optional<Fraction> read;
};

const NumberCase numbers[] = {
    {"4", Fraction{4, 1}},
    {"-3", Fraction{-3, 1}},
    {"+3", Fraction{3, 1}},
    {"\u22123", Fraction{-3, 1}}, // Unicode minus
    {"\u20133", Fraction{-3, 1}}, // en dash
    {" - 12 ", Fraction{-12, 1}}, // spaces around and inside
    {"-5/2", Fraction{-5, 2}},
    {"10/4", Fraction{5, 2}},  // lowest terms
    {"5/-2", Fraction{-5, 2}}, // the sign below
    {"-4/-2", Fraction{2, 1}},
    {"2,5", Fraction{5, 2}},   // decimal comma
    {"-2.5", Fraction{-5, 2}}, // decimal point
    {"2,0", Fraction{2, 1}},
    {",5", Fraction{1, 2}},
    {"0", Fraction{0, 1}},
    {"\u00a0"
     "7",
     Fraction{7, 1}}, // no-break space
    {"999999999999999", Fraction{999999999999999, 1}},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"-", std::nullopt},
    {"abc", std::nullopt},
    {"3a", std::nullopt},
    {"5/0", std::nullopt},
    {"5/", std::nullopt},
    {"/2", std::nullopt},
    {"2,5/3", std::nullopt}, // parts of a fraction are whole
    {"2,", std::nullopt},
    {"1.2.3", std::nullopt},
    {"--3", std::nullopt},
    {"1000000000000000", std::nullopt}, // sixteen digits
    {"0,0000000000000001", std::nullopt},
    // A space inside a number makes none of it: "-1 8" is no -18.
    {"-1 8", std::nullopt},
    {"1 2", std::nullopt},
    {"2, 5", std::nullopt},
    {"13 16 19", std::nullopt},
    {"- 5 / 2", Fraction{-5, 2}},
};

TEST(ReadNumber, TableOfTypedNumbers)
{
    for (const NumberCase &c : numbers) {
        const auto read = read_number(c.typed);
        ASSERT_EQ(read.has_value(), c.read.has_value()) << c.typed;
        if (read) {
            EXPECT_EQ(read->numerator, c.read->numerator) << c.typed;
            EXPECT_EQ(read->denominator, c.read->denominator) << c.typed;
        }
    }
}

struct PointCase {
    const char *typed;
    bool read; // as (4 | -9 | 5/2)
};

const PointCase points[] = {
    {"(4|-9|5/2)", true},
    {"( 4 | \u22129 | 2,5 )", true},
    {"4; -9; 2,5", true},
    {"(4; -9; 5/2)", true},
    {"4 -9 2.5", true},
    {"S(4|-9|2,5)", true},
    {"S = (4 | -9 | 2,5)", true},
    {"(4, -9, 2.5)", true}, // commas that give three parts
    {"4|-9", false},
    {"4|-9|5|1", false},
    {"4 - 9 2,5", false},
    {"(4|x|5)", false},
    {"4;;2,5", false},
    {"", false},
};

TEST(ReadPoint, TableOfTypedPoints)
{
    for (const PointCase &c : points) {
        const auto read = read_point(c.typed);
        ASSERT_EQ(read.has_value(), c.read) << c.typed;
        if (read) {
            EXPECT_TRUE(same_number((*read)[0], {4, 1})) << c.typed;
            EXPECT_TRUE(same_number((*read)[1], {-9, 1})) << c.typed;
            EXPECT_TRUE(same_number((*read)[2], {5, 2})) << c.typed;
        }
    }
}

// Three numbers with spaces between them are a point, whatever their signs.
TEST(ReadPoint, SpacesBetweenNumbersOfAnySign)
{
    const auto point = read_point("13 16 19");
    ASSERT_TRUE(point);
    EXPECT_TRUE(same_number((*point)[0], {13, 1}));
    EXPECT_TRUE(same_number((*point)[1], {16, 1}));
    EXPECT_TRUE(same_number((*point)[2], {19, 1}));
    EXPECT_TRUE(read_point("4 9 5"));
    EXPECT_FALSE(read_point("4 9"));
}

} // namespace
