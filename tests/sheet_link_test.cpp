// Links read into a sheet's settings: the table of links that the page's
// reader must read alike (tests/data/sheet_links.tsv), each written back
// as the page writes it, and the faulty ones refused with their German
// line.
#include "documents/sheet_link.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks the link reader in two directions. The first test walks a tab-separated table whose rows
// hold a link, the settings expected from it and the fragment expected when those settings are
// written back; the helpers below turn a row into fields and enum values into the table's words,
// so that everything is compared as text. The second test feeds faulty links and compares the
// whole message. Both rely on a reading that holds either a link or a problem text.
std::vector<std::string> split(const std::string &row)
{
    std::vector<std::string> fields;
    std::stringstream in(row);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    // getline yields no last empty field after a closing tab: "a\t" gives only "a". Adding it here
    // keeps an empty last column, so the count of 15 fields still holds.
    if (!row.empty() && row.back() == '\t')
        fields.emplace_back();
    return fields;
}

// The index of a chosen position picks its letter, so choices 0 and 2 give "is", in index order.
// The order of "ipsw" must therefore match that of PositionChoice, which may have at most four
// entries.
std::string letters_of(const PositionChoice &positions)
{
    std::string letters;
    for (std::size_t p = 0; p < positions.size(); p++)
        if (positions[p])
            letters += "ipsw"[p];
    return letters;
}

// Any value other than lines and squares comes out as "keiner".
const char *room_word(Room room)
{
    return room == Room::lines     ? "linien"
           : room == Room::squares ? "kaestchen"
                                   : "keiner";
}

TEST(SheetLink, ReadsTheSharedTableAsThePageDoes)
{
    std::ifstream file(TESTDATA_DIR "/sheet_links.tsv");
    ASSERT_TRUE(file);
    std::string row;
    std::getline(file, row); // the names of the columns
    int rows = 0;
    while (std::getline(file, row)) {
        const std::vector<std::string> f = split(row);
        // Must stop the test here, since the checks below index up to f[14] without a bounds
        // check.
        ASSERT_EQ(f.size(), 15u) << row;
        const LinkReading reading = read_sheet_link(f[0]);
        // Also an ASSERT, because the next line dereferences the link. The comparisons after it
        // are EXPECTs, so one row can report several wrong settings.
        ASSERT_TRUE(reading.link) << f[0] << ": " << reading.problem;
        const SheetLink &link = *reading.link;
        EXPECT_EQ(std::to_string(link.sheet_number), f[1]) << f[0];
        EXPECT_EQ(std::to_string(link.lower), f[2]) << f[0];
        EXPECT_EQ(std::to_string(link.upper), f[3]) << f[0];
        EXPECT_EQ(link.kind == SheetKind::mixed ? "gemischt" : "identisch",
                  f[4])
            << f[0];
        EXPECT_EQ(std::to_string(link.per_group), f[5]) << f[0];
        EXPECT_EQ(std::to_string(link.groups), f[6]) << f[0];
        EXPECT_EQ(link.solutions ? "1" : "0", f[7]) << f[0];
        EXPECT_EQ(letters_of(link.positions), f[8]) << f[0];
        EXPECT_EQ(link.numbers == Numbers::repeated ? "wiederholt"
                                                    : "verschieden",
                  f[9])
            << f[0];
        EXPECT_EQ(room_word(link.room), f[10]) << f[0];
        EXPECT_EQ(std::to_string(link.room_height), f[11]) << f[0];
        EXPECT_EQ(link.title, f[12]) << f[0];
        EXPECT_EQ(link.line, f[13]) << f[0];
        // Compared with its own column, not with f[0], so the written form may differ from the
        // link that was read.
        EXPECT_EQ(sheet_fragment(link), f[14]) << f[0];
        rows++;
    }
    // Without this, a table holding only its header would pass with nothing compared.
    EXPECT_GT(rows, 0);
}

TEST(SheetLink, RefusesWhatItCannotReadWithOneGermanLine)
{
    struct Case {
        const char *link;
        const char *problem;
    };
    // Several numbers lie just outside their range, such as 31 for 1 to 30 or 2 for 3 to 15. The
    // messages print range limits with the minus sign U+2212, but quote the setting with the
    // link's own hyphen.
    const Case cases[] = {
        {"#blatt=0", "Im Link ist \u201eblatt=0\u201c keine ganze Zahl von 1 "
                     "bis 999999."},
        {"#blatt=5&von=-2147483649",
         "Im Link ist \u201evon=-2147483649\u201c keine ganze Zahl von "
         "\u22122147483648 bis 2147483647."},
        {"#blatt=5&bis=6.5", "Im Link ist \u201ebis=6.5\u201c keine ganze "
                             "Zahl von \u22122147483648 bis 2147483647."},
        {"#blatt=5&anzahl=31", "Im Link ist \u201eanzahl=31\u201c keine "
                               "ganze Zahl von 1 bis 30."},
        {"#blatt=5&gruppen=", "Im Link ist \u201egruppen=\u201c keine ganze "
                              "Zahl von 1 bis 2."},
        {"#blatt=5&art=bunt", "Im Link ist \u201eart=bunt\u201c nicht "
                              "identisch oder gemischt."},
        {"#blatt=5&platz=karo", "Im Link ist \u201eplatz=karo\u201c nicht "
                                "keiner, linien oder kaestchen."},
        {"#blatt=5&lagen=ipx",
         "Im Link ist \u201elagen=ipx\u201c nicht aus den Buchstaben i, p, "
         "s, w (identisch, echt parallel, schneidend, windschief)."},
        {"#blatt=5&lagen=", "Im Link ist \u201elagen=\u201c nicht aus den "
                            "Buchstaben i, p, s, w (identisch, echt "
                            "parallel, schneidend, windschief)."},
        {"#blatt=5&hoehe=2", "Im Link ist \u201ehoehe=2\u201c keine ganze "
                             "Zahl von 3 bis 15."},
        {"#blatt=5&v=3", "Im Link ist \u201ev=3\u201c keine ganze Zahl von 1 "
                         "bis 2."},
        {"#blatt=5&farbe=rot",
         "Der Link hat die unbekannte Einstellung \u201efarbe\u201c."},
        {"#von=-6&bis=6", "Der Link nennt kein Blatt (etwa "
                          "\u201eblatt=4711\u201c)."},
        {"", "Der Link nennt kein Blatt (etwa \u201eblatt=4711\u201c)."},
    };
    for (const Case &c : cases) {
        const LinkReading reading = read_sheet_link(c.link);
        // An EXPECT, so the remaining cases still run after a failure.
        EXPECT_FALSE(reading.link) << c.link;
        EXPECT_EQ(reading.problem, c.problem) << c.link;
    }
}

} // namespace
