// The whole program fed with random bytes: whatever arrives, it ends with
// status 0, its output starts with the banner and ends with the closing
// prompt. Every number in the input is small or too large for 32 bits, so
// no run searches more than -7..7.
#include "program_runner.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::string random_fragment(std::mt19937 &rng)
{
    auto pick = [&rng](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(rng);
    };
    switch (pick(10)) {
    case 0:
        return std::string(1, '\0');
    case 1:
        return std::string(1, static_cast<char>(128 + pick(128)));
    case 2:
        return std::string(10000, static_cast<char>('a' + pick(26))) + "\n";
    case 3:
        return "\r\n";
    case 4: {
        std::string digits(1, static_cast<char>('1' + pick(9)));
        for (int i = 1; i < 40; i++)
            digits += static_cast<char>('0' + pick(10));
        return (pick(2) != 0 ? "-" : "") + digits + "\n";
    }
    case 5:
        return pick(2) != 0 ? "-\n" : "+ ";
    case 6:
        return "j\n";
    case 7:
        return std::to_string(pick(15) - 7) + (pick(2) != 0 ? "\n" : " ");
    case 8:
        return std::string(static_cast<std::size_t>(1 + pick(3)), ' ');
    default:
        return std::string(1, static_cast<char>(pick(256)));
    }
}

TEST(RandomInput, EveryRunEndsWell)
{
    std::mt19937 rng(20261214);
    const std::string banner =
        "Dies ist ein A U F G A B E N - G E N E R A T O R";
    const std::string ending = "\n\nBitte Programm beenden mit ENTER\n";
    for (int run = 0; run < 200; run++) {
        std::string input;
        int fragments = std::uniform_int_distribution<int>(0, 24)(rng);
        for (int i = 0; i < fragments; i++)
            input += random_fragment(rng);
        SCOPED_TRACE(testing::Message() << "run " << run << ", input of "
                                        << input.size() << " bytes");
        Outcome outcome = run_program(input);
        ASSERT_EQ(outcome.signal, 0);
        EXPECT_EQ(outcome.exit_code, 0);
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(outcome.out.rfind(banner, 0), 0u);
        ASSERT_GE(outcome.out.size(), ending.size());
        EXPECT_EQ(outcome.out.substr(outcome.out.size() - ending.size()),
                  ending);
    }
}

} // namespace
