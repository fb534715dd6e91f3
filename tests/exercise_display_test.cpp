// The block of one exercise, formatted as "%.0f" would write its numbers:
// signs, the largest magnitudes of the 32-bit span, and the exact text
// around them.
#include "console/exercise_display.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string block_of(const Exercise &e)
{
    Message block{};
    format_exercise(block, e);
    return {block.text, block.length};
}

TEST(FormatExercise, NumbersAsWholeDecimals)
{
    const struct {
        Exercise exercise;
        const char *g;
        const char *h;
    } cases[] = {
        {{{-6, -5, 5}, {-3, -2, 2}, {3, 1, -1}, {6, 4, -4}, -2, -3},
         "x1= -6 + r*-3\nx2= -5 + r*-2\nx3= 5 + r*2\n",
         "x1= 3 + t*6\nx2= 1 + t*4\nx3= -1 + t*-4\n"},
        {{{-2147483648, -2147483647, -2147483646},
          {-2147483645, -2147483644, -2147483643},
          {2147483642, 2147483641, 2147483640},
          {2147483645, 2147483644, 2147483643},
          -1,
          -2},
         "x1= -2147483648 + r*-2147483645\nx2= -2147483647 + r*-2147483644\n"
         "x3= -2147483646 + r*-2147483643\n",
         "x1= 2147483642 + t*2147483645\nx2= 2147483641 + t*2147483644\n"
         "x3= 2147483640 + t*2147483643\n"},
        {{{10, 100, 1000}, {7, 70, 700}, {17, 170, 1700}, {9, 90, 900}, 3, 1},
         "x1= 10 + r*7\nx2= 100 + r*70\nx3= 1000 + r*700\n",
         "x1= 17 + t*9\nx2= 170 + t*90\nx3= 1700 + t*900\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(block_of(c.exercise),
                  std::string("Die 2 Geraden mit der Parameterform:\n(g):\n") +
                      c.g + "(h):\n" + c.h +
                      "sind identisch \n"
                      "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n");
}

// The block once held its numbers as doubles and wrote them with "%.0f";
// whole numbers must come out the same, digit for digit, at every length
// and both ends of the 32-bit span.
TEST(FormatExercise, WholeNumbersReadAsPercentZeroF)
{
    const std::int64_t values[] = {
        -2147483648, -2147483647, -1000000, -100, -99, -10,       -9,        -1,
        1,           9,           10,       99,   100, 123456789, 2147483647};
    for (std::int64_t v : values) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.0f",
                      static_cast<double>(v));
        const Exercise e{{v, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, 0, 0};
        const std::string block = block_of(e);
        const std::string row = "x1= " + std::string(expected) + " + r*4\n";
        EXPECT_NE(block.find(row), std::string::npos) << v;
    }
}

} // namespace
