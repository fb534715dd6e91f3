// geraden-blatt's command line: the link and the options over it, each
// value mended or refused as a link's is, and the note on a link of other
// rules.
#include "blatt/blatt_options.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

BlattRequest read(std::initializer_list<std::string_view> arguments)
{
    return read_command_line(std::vector<std::string_view>(arguments));
}

TEST(BlattOptions, MendsAndRefusesAsALinkDoes)
{
    struct Case {
        std::initializer_list<std::string_view> arguments;
        const char *problem;
        const char *title;
        const char *note;
    };
    const std::string older =
        "Dieser Link stammt aus einer früheren Version der Seite: Das Blatt "
        "wurde nach den neuen Regeln gezogen und kann vom damaligen "
        "abweichen.";
    const Case cases[] = {
        // Ill-formed UTF-8 in an option, as in a link, is U+FFFD.
        {{"--blatt", "1", "--titel",
          "\xdc"
          "bung"},
         "",
         "\ufffd"
         "bung",
         ""},
        {{"--blatt=1", "--titel=a\xc1\x81"
                       "b"},
         "",
         "a\ufffd\ufffd"
         "b",
         ""},
        // Control characters never reach the terminal.
        {{"--blatt", "1", "--titel", "\x1b]0;x\x07"}, "", "]0;x", ""},
        {{"--blatt", "1", "--format=\x1b[31m"},
         "Das Format \u201e\ufffd[31m\u201c gibt es nicht; es ist text, latex "
         "oder moodle.",
         "",
         ""},
        // A link of the first rules is named as such.
        {{"#blatt=1&anzahl=1&v=1"}, "", "", older.c_str()},
        {{"#blatt=1&anzahl=1&v=2", "--titel", "T"}, "", "T", ""},
        // The first value of a setting counts in the page, so here it is
        // one too many.
        {{"#blatt=1&blatt=2"},
         "Der Link nennt \u201eblatt\u201c mehr als einmal.",
         "",
         ""},
    };
    for (const Case &c : cases) {
        const BlattRequest request = read(c.arguments);
        const std::string shown(*c.arguments.begin());
        EXPECT_EQ(request.problem, c.problem) << shown;
        if (request.problem.empty()) {
            EXPECT_EQ(request.link.title, c.title) << shown;
            EXPECT_EQ(request.note, c.note) << shown;
        }
    }
}

} // namespace
