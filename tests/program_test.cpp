// The whole program from outside, as input in and output out: its complete
// output for the default run and the answer scripts, byte for byte. Built
// once for each form of the program: native, Windows under Wine, and the
// WebAssembly module under node.
#include "program_runner.h"

#include <gtest/gtest.h>

namespace {

TEST(Program, DefaultRunMatchesTheTranscript)
{
    Outcome run = run_program("");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    std::string expected = golden_transcript();
    ASSERT_GT(expected.size(), 100000u);
    EXPECT_TRUE(run.out == expected)
        << "output differs from the transcript; sizes " << run.out.size()
        << " and " << expected.size();
}

struct Script {
    const char *input;
    const char *total;        // the total line
    const std::string *first; // the first block, or none
    bool asks_for_bounds;
};

const Script scripts[] = {
    {"J\n", "Es gibt 912 Aufgaben zum Ueben\n", &first_default_block, false},
    {"n\n", "Es gibt 912 Aufgaben zum Ueben\n", &first_default_block, false},
    {"j\n1 12\n", "Es gibt 36 Aufgaben zum Ueben\n", &first_block_1_12, true},
    // The rest of the answer line is dropped; both bounds are still asked.
    {"jawohl\n1 12\n", "Es gibt 36 Aufgaben zum Ueben\n", &first_block_1_12,
     true},
    // Each answer on its own line, as a file delivers them in one block.
    {"j\n1\n12\n", "Es gibt 36 Aufgaben zum Ueben\n", &first_block_1_12, true},
    // Lines typed at a Windows console end in CR LF.
    {"j\r\n1\r\n12\r\n", "Es gibt 36 Aufgaben zum Ueben\n", &first_block_1_12,
     true},
    {"j\r\n1 12\r\n", "Es gibt 36 Aufgaben zum Ueben\n", &first_block_1_12,
     true},
    // A Ctrl-Z byte is just a byte; it does not end input.
    {"j\x1a\n1\n12\n", "Es gibt 36 Aufgaben zum Ueben\n", &first_block_1_12,
     true},
    {"j\n0\n12\n", "Es gibt 36 Aufgaben zum Ueben\n", &first_block_1_12, true},
    {"j\nabc\n", "Es gibt 912 Aufgaben zum Ueben\n", &first_default_block,
     true},
    {"j\n5\n-5\n", "Es gibt 0 Aufgaben zum Ueben\n", nullptr, true},
    {"j\n2147483648\n-2147483649\n", "Es gibt 912 Aufgaben zum Ueben\n",
     &first_default_block, true},
};

TEST(Program, AnswerScripts)
{
    for (const Script &s : scripts) {
        SCOPED_TRACE(testing::PrintToString(std::string(s.input)));
        Outcome run = run_program(s.input);
        EXPECT_EQ(run.exit_code, 0);
        std::string after_banner = s.asks_for_bounds
                                       ? "untere Grenze eingeben\n"
                                         "obere Grenze eingeben\n" +
                                             wait_notice
                                       : wait_notice;
        std::size_t start = run.out.find(banner_question + after_banner);
        ASSERT_NE(start, std::string::npos) << run.out.substr(0, 2000);
        std::string rest = run.out.substr(start + banner_question.size() +
                                          after_banner.size());
        std::string first = s.first ? *s.first : std::string(s.total);
        EXPECT_EQ(rest.substr(0, first.size()), first);
        std::string ending = std::string(s.total) + closing_prompt;
        ASSERT_GE(rest.size(), ending.size());
        EXPECT_EQ(rest.substr(rest.size() - ending.size()), ending);
    }
}

// The banner shows the default range even when it is about to change.
TEST(Program, BannerShowsDefaultsBeforeTheChange)
{
    Outcome run = run_program("j\n1\n12\n");
    EXPECT_NE(run.out.find("d.h. liegen zwischen den Grenzen -6 und 6\n"),
              std::string::npos);
    EXPECT_EQ(run.out.find("Grenzen 1 "), std::string::npos);
}

} // namespace
