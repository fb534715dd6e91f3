// The total line: the count of a long run is printed in full.
#include "console/dialogue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormatTotal, PrintsTheWholeCount)
{
    // 2147483648 is one more than a signed 32-bit number holds, so a count narrowed on its way to
    // the text would fail here.
    const struct {
        std::int64_t count;
        const char *line;
    } cases[] = {
        {0, "Es gibt 0 Aufgaben zum Ueben\n"},
        {912, "Es gibt 912 Aufgaben zum Ueben\n"},
        {2147483648, "Es gibt 2147483648 Aufgaben zum Ueben\n"},
        {9000000000, "Es gibt 9000000000 Aufgaben zum Ueben\n"},
    };
    for (const auto &c : cases) {
        Message total{};
        format_total(total, c.count);
        // Building the string from text and length checks the stored length too, and needs no
        // terminating NUL.
        EXPECT_EQ(std::string(total.text, total.length),
                  std::string(c.line) +
                      "\n\nBitte Programm beenden mit ENTER\n");
    }
}

} // namespace
