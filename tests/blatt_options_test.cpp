// geraden-blatt's command line: the link and the options over it, each
// value mended or refused as a link's is, the note on a link of other
// rules, and the help that names every value.
#include "blatt/blatt_options.h"

#include "documents/sheet_link.h"
#include "sheets/sheet_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The answer key, the compact layout and the print order, as options and
// over a link, and refused with the link's German line.
TEST(BlattOptions, ReadsTheKeyTheLayoutAndTheOrder)
{
    struct Case {
        std::initializer_list<std::string_view> arguments;
        const char *problem;
        bool solutions;
        bool answer_key;
        bool compact;
        PrintOrder order;
    };
    const Case cases[] = {
        {{"--blatt", "1"}, "", true, false, false, PrintOrder::by_group},
        {{"--blatt", "1", "--loesungen", "kurz"},
         "",
         false,
         true,
         false,
         PrintOrder::by_group},
        {{"--blatt=1", "--layout=kompakt", "--druck", "loesungen-zuletzt"},
         "",
         true,
         false,
         true,
         PrintOrder::solutions_last},
        // An option over the link counts, the key given up for the
        // Lösungsblatt and back.
        {{"#blatt=1&loesungen=kurz&layout=kompakt&v=4", "--loesungen", "1",
          "--layout", "normal", "--druck", "nur-loesungen"},
         "",
         true,
         false,
         false,
         PrintOrder::solutions_only},
        {{"#blatt=1&loesungen=0&v=4", "--loesungen=kurz"},
         "",
         false,
         true,
         false,
         PrintOrder::by_group},
        {{"--blatt", "1", "--loesungen", "lang"},
         "Im Link ist \u201eloesungen=lang\u201c nicht 0, 1 oder kurz.",
         true,
         false,
         false,
         PrintOrder::by_group},
        {{"--blatt", "1", "--layout", "breit"},
         "Im Link ist \u201elayout=breit\u201c nicht normal oder kompakt.",
         true,
         false,
         false,
         PrintOrder::by_group},
        {{"--blatt", "1", "--druck", "zuletzt"},
         "Im Link ist \u201edruck=zuletzt\u201c nicht gruppen, "
         "loesungen-zuletzt oder nur-loesungen.",
         true,
         false,
         false,
         PrintOrder::by_group},
    };
    for (const Case &c : cases) {
        const BlattRequest request = read(c.arguments);
        const std::string shown(*(c.arguments.end() - 1));
        EXPECT_EQ(request.problem, c.problem) << shown;
        if (!request.problem.empty())
            continue;
        EXPECT_EQ(request.link.solutions, c.solutions) << shown;
        EXPECT_EQ(request.link.answer_key, c.answer_key) << shown;
        EXPECT_EQ(request.link.compact, c.compact) << shown;
        EXPECT_EQ(request.link.order, c.order) << shown;
    }
}

// A plane given by three points, as an option and over a link, written
// into the sheet's link as the page writes it; refused with the link's
// German line.
TEST(BlattOptions, ReadsHowAPlaneIsGiven)
{
    const BlattRequest options =
        read({"--blatt", "7", "--art", "ebene", "--gegeben", "punkte"});
    EXPECT_EQ(options.problem, "");
    EXPECT_TRUE(options.link.by_points);
    EXPECT_EQ(sheet_fragment(options.link),
              "#blatt=7&von=-6&bis=6&anzahl=6&gruppen=1&loesungen=1&art=ebene"
              "&gegeben=punkte&v=" +
                  std::to_string(sheet_rules_version));
    const BlattRequest over = read(
        {"#blatt=7&art=ebene&gegeben=punkte&v=4", "--gegeben=parameterform"});
    EXPECT_FALSE(over.link.by_points);
    EXPECT_EQ(read({"--blatt", "7", "--gegeben", "drei"}).problem,
              "Im Link ist \u201egegeben=drei\u201c nicht parameterform oder "
              "punkte.");
}

// The help names every value of the key, the layout, the order and how a
// plane is given, and fits a terminal of 80 columns, counted in characters,
// whatever its umlauts.
TEST(BlattHelp, NamesEveryValueAndFitsATerminal)
{
    const std::string help = blatt_help();
    for (const std::string_view word :
         {std::string_view("--loesungen L"), std::string_view("kurz"),
          std::string_view("--layout L"), std::string_view("kompakt"),
          std::string_view("--druck D"), order_word(PrintOrder::by_group),
          order_word(PrintOrder::solutions_last),
          order_word(PrintOrder::solutions_only),
          std::string_view("--gegeben G"), std::string_view("parameterform"),
          std::string_view("punkte")})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    std::size_t start = 0;
    while (start < help.size()) {
        const std::size_t end = help.find('\n', start);
        const std::string line = help.substr(start, end - start);
        const auto columns =
            std::count_if(line.begin(), line.end(), [](char c) {
                return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
            });
        EXPECT_LT(columns, 80) << line;
        start = end + 1;
    }
}

} // namespace
