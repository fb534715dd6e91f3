// A typed coordinate form read into fractions, in every way students
// write one, and refused where it is no linear equation in x1, x2, x3;
// and the factor between a typed vector and a right one.
#include "practice/typed_equation.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// "n1 n2 n3 d" of a reading, each as "p/q" where q is not 1, or "-".
std::string read_as(const std::string &text)
{
    const std::optional<TypedPlane> plane = read_coordinate_form(text);
    if (!plane)
        return "-";
    std::string out;
    const auto add = [&](Fraction x) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(x.numerator);
        if (x.denominator != 1) {
            out += '/';
            out += std::to_string(x.denominator);
        }
    };
    for (const Fraction &x : plane->normal)
        add(x);
    add(plane->right);
    return out;
}

TEST(TypedEquation, ReadsACoordinateFormAsStudentsTypeIt)
{
    struct Case {
        const char *typed;
        const char *read;
    };
    const Case cases[] = {
        {"2x1 - 3x2 + x3 = 5", "2 -3 1 5"},
        {"2x1-3x2+x3=5", "2 -3 1 5"},
        {"2x\u2081 \u2212 3x\u2082 + x\u2083 = 5", "2 -3 1 5"},
        {"2x1 \u2013 3x2 + x3 = \u22125", "2 -3 1 -5"},
        {"2x + (-3)y + z = 5", "2 -3 1 5"},
        {"2\u00b7x1 \u2212 3 \u00b7 x2 + 1*x3 = 5", "2 -3 1 5"},
        {"2 x_1 - 3 x_2 + x_3 = 5", "2 -3 1 5"},
        {"E: 2X1 - 3X2 + X3 = 5", "2 -3 1 5"},
        {"  e :  -x1 + x3 = 0", "-1 0 1 0"},
        {"x3 + 2x1 = 5 + 3x2 - x2 - 3x2", "2 1 1 5"},
        {"2x1 - 3x2 + x3 - 5 = 0", "2 -3 1 5"},
        {"+x2 = -4", "0 1 0 -4"},
        {"1/2x1 + 0,5x2 - 1.5x3 = 2,25", "1/2 1/2 -3/2 9/4"},
        {"x1 + - x2 = 1", "1 -1 0 1"},
        {"-x1 - -x2 = 0", "-1 1 0 0"},
        {"x1 + x1 + x2 = 3", "2 1 0 3"},
        {"0x1 + 0x2 + 0x3 = 1", "0 0 0 1"},
        // No equation, or more than one; no side; a term without its sign.
        {"2x1 - 3x2 + x3", "-"},
        {"2x1 = 3 = x2", "-"},
        {"= 5", "-"},
        {"2x1 + = 5", "-"},
        {"2x1 3x2 = 5", "-"},
        {"x1 2 = 5", "-"},
        {"2 3x1 = 5", "-"},
        // Unknown variables, numbers not read, a dangling multiplication.
        {"2x4 + x1 = 5", "-"},
        {"2a + b = 5", "-"},
        {"2x12 = 5", "-"},
        {"2x1 + 3 x = 5x1 ,", "-"},
        {"2/x1 = 5", "-"},
        {"2* = 5", "-"},
        {"2*3 = 6", "-"},
        {"(-3 x1 = 5", "-"},
        {"", "-"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(read_as(c.typed), c.read) << c.typed;
}

TEST(TypedEquation, RefusesWhatWouldLeaveSixtyFourBits)
{
    // Fifteen digits a number, and fractions whose denominators multiply.
    EXPECT_EQ(read_as("999999999999999x1 = 1"), "999999999999999 0 0 1");
    EXPECT_EQ(read_as("1/999999999999989x1 + 1/999999999999947x1 = 1"), "-");
    EXPECT_EQ(read_as("1/999999999999989 + 1/999999999999947 = x1"), "-");
}

TEST(TypedEquation, FindsTheFactorBetweenVectors)
{
    struct Case {
        TypedPoint typed;
        Vector wanted;
        std::optional<Fraction> factor;
    };
    const Case cases[] = {
        {{{{2, 1}, {-4, 1}, {6, 1}}}, {1, -2, 3}, Fraction{2, 1}},
        {{{{-1, 2}, {1, 1}, {-3, 2}}}, {1, -2, 3}, Fraction{-1, 2}},
        {{{{0, 1}, {5, 1}, {0, 1}}}, {0, -1, 0}, Fraction{-5, 1}},
        {{{{2, 1}, {-4, 1}, {7, 1}}}, {1, -2, 3}, std::nullopt},
        {{{{0, 1}, {0, 1}, {0, 1}}}, {1, -2, 3}, std::nullopt},
        {{{{1, 1}, {0, 1}, {0, 1}}}, {0, 1, 0}, std::nullopt},
        {{{{1, 1}, {1, 1}, {1, 1}}}, {0, 0, 0}, std::nullopt},
        // A factor whose products would leave 64 bits is no factor.
        {{{{1, 999999999999999}, {1, 1}, {1, 1}}},
         {1000000000000, 1, 1},
         std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<Fraction> f = factor_between(c.typed, c.wanted);
        ASSERT_EQ(f.has_value(), c.factor.has_value()) << c.typed[0].numerator;
        if (f) {
            EXPECT_EQ(f->numerator, c.factor->numerator);
            EXPECT_EQ(f->denominator, c.factor->denominator);
        }
    }
    const std::optional<Fraction> scaled_down = scaled({3, 4}, -6);
    ASSERT_TRUE(scaled_down);
    EXPECT_EQ(scaled_down->numerator, -9);
    EXPECT_EQ(scaled_down->denominator, 2);
    EXPECT_FALSE(scaled({std::int64_t{1} << 40, 1}, std::int64_t{1} << 40));
}

} // namespace
