// Links read into a sheet's settings: the table of links that the page's
// reader must read alike (tests/data/sheet_links.tsv), each written back
// as the page writes it, and the faulty ones refused with their German
// line; the page's links made the best of with a note of what was taken
// instead, its links to practise, and its form's fields with the German
// line of the field that is wrong.
#include "documents/link_text.h"
#include "documents/sheet_link.h"
#include "kinds/positions/positions_kind.h"

#include "kinds/kind.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Splits a row of the table at its tabs. Empty fields in the middle are kept, as a setting such as
// the title may be empty, and an empty row gives no fields at all.
std::vector<std::string> split(const std::string &row)
{
    std::vector<std::string> fields;
    std::stringstream in(row);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    // std::getline reports no field after a final tab: "a\t" would give one field instead of two.
    // The empty last one is added here, or the count of columns would be short by one.
    if (!row.empty() && row.back() == '\t')
        fields.emplace_back();
    return fields;
}

TEST(SheetLink, ReadsTheSharedTableAsThePageDoes)
{
    // TESTDATA_DIR has to be a string literal, since it is joined to the file name by the
    // compiler.
    std::ifstream file(TESTDATA_DIR "/sheet_links.tsv");
    ASSERT_TRUE(file);
    std::string row;
    std::getline(file, row); // the names of the columns
    int rows = 0;
    while (std::getline(file, row)) {
        const std::vector<std::string> f = split(row);
        // Has to stop the test and not just note a failure, because the lines below index f up to
        // 16.
        ASSERT_EQ(f.size(), 17u) << row;
        // Read without a policy, which is the strict reading: a link with a faulty setting gives
        // no link and a problem instead.
        const LinkReading reading = read_sheet_link(f[0]);
        ASSERT_TRUE(reading.link) << f[0] << ": " << reading.problem;
        // A reference into reading, which lives until the end of this round of the loop.
        const SheetLink &link = *reading.link;
        // The columns are text, so numbers and switches are turned into text for the comparison. A
        // column written "05" would therefore not match a 5.
        EXPECT_EQ(std::to_string(link.sheet_number), f[1]) << f[0];
        EXPECT_EQ(std::to_string(link.lower), f[2]) << f[0];
        EXPECT_EQ(std::to_string(link.upper), f[3]) << f[0];
        EXPECT_EQ(link.kind->art, f[4]) << f[0];
        EXPECT_EQ(std::to_string(link.per_group), f[5]) << f[0];
        EXPECT_EQ(std::to_string(link.groups), f[6]) << f[0];
        EXPECT_EQ(link.solutions ? "1" : "0", f[7]) << f[0];
        EXPECT_EQ(link.test ? "1" : "0", f[8]) << f[0];
        // The letters depend on the kind as well as on the chosen positions, so both are passed.
        EXPECT_EQ(position_letters_of(*link.kind, link.positions), f[9])
            << f[0];
        EXPECT_EQ(link.numbers == Numbers::repeated ? "wiederholt"
                                                    : "verschieden",
                  f[10])
            << f[0];
        EXPECT_EQ(link.by_points ? "punkte" : "parameterform", f[11]) << f[0];
        EXPECT_EQ(room_word(link.room), f[12]) << f[0];
        EXPECT_EQ(std::to_string(link.room_height), f[13]) << f[0];
        EXPECT_EQ(link.title, f[14]) << f[0];
        EXPECT_EQ(link.line, f[15]) << f[0];
        // The last column holds the fragment written back from the settings. It may differ from
        // the link in the first column, as settings can be given there in another order or left
        // out.
        EXPECT_EQ(sheet_fragment(link), f[16]) << f[0];
        rows++;
    }
    // A table with nothing but its heading would pass the loop without a single check; this makes
    // it fail.
    EXPECT_GT(rows, 0);
}

// Strict reading neither moves a value to the nearest allowed one nor falls back on a default:
// anzahl=31 and an empty gruppen are both refused here, where the lenient reading below takes 30
// for such a number and the default for such a gap.
TEST(SheetLink, RefusesWhatItCannotReadWithOneGermanLine)
{
    struct Case {
        std::string link;
        std::string problem;
    };
    // The message quotes the value as the link has it, with its hyphen, but writes its own limits
    // with a real minus sign (U+2212). A height of 2 is refused even though the link asks for no
    // room to write. The version cases are built from sheet_rules_version, so they stay one above
    // the newest rules when that number rises.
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
                              "identisch, gemischt, gerade-ebene, ebene "
                              "oder ebenen."},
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
        {"#blatt=5&v=" + std::to_string(sheet_rules_version + 1),
         "Im Link ist \u201ev=" + std::to_string(sheet_rules_version + 1) +
             "\u201c keine ganze Zahl von 1 bis " +
             std::to_string(sheet_rules_version) + "."},
        {"#blatt=5&loesungen=ja",
         "Im Link ist \u201eloesungen=ja\u201c nicht 0, 1 oder kurz."},
        {"#blatt=5&loesungen=2",
         "Im Link ist \u201eloesungen=2\u201c nicht 0, 1 oder kurz."},
        {"#blatt=5&druck=alles",
         "Im Link ist \u201edruck=alles\u201c nicht gruppen, "
         "loesungen-zuletzt oder nur-loesungen."},
        {"#blatt=5&layout=breit",
         "Im Link ist \u201elayout=breit\u201c nicht normal oder kompakt."},
        {"#blatt=5&bild=ja", "Im Link ist \u201ebild=ja\u201c nicht loesung, "
                             "aufgabe, beides oder keins."},
        {"#blatt=5&raster=2", "Im Link ist \u201eraster=2\u201c keine ganze "
                              "Zahl von 0 bis 1."},
        {"#blatt=5&art=ebene&gegeben=drei",
         "Im Link ist \u201egegeben=drei\u201c nicht parameterform oder "
         "punkte."},
        {"#blatt=5&farbe=rot",
         "Der Link hat die unbekannte Einstellung \u201efarbe\u201c."},
        {"#von=-6&bis=6", "Der Link nennt kein Blatt (etwa "
                          "\u201eblatt=4711\u201c)."},
        {"", "Der Link nennt kein Blatt (etwa \u201eblatt=4711\u201c)."},
    };
    // Both halves matter: a problem must come without a link, so that a caller testing just the
    // link never goes on with half-read settings.
    for (const Case &c : cases) {
        const LinkReading reading = read_sheet_link(c.link);
        EXPECT_FALSE(reading.link) << c.link;
        EXPECT_EQ(reading.problem, c.problem) << c.link;
    }
}

// The sheet number the page draws for a link it cannot take one from.
constexpr std::int64_t chance_sheet = 500000;

// A link's settings by the names of a link, with their values as a link
// writes them (the title and the line as they are).
using Fields = std::map<std::string, std::string>;

// Turns the settings into a map so that one comparison covers them all and a failure prints them
// by name. A setting that changes unasked fails a test as well. A new setting needs an entry here
// and in drawn, or the tests do not see it. The kind is dereferenced, so it must be set.
Fields fields_of(const SheetLink &link)
{
    // The answer key is asked for first, so a link with answer_key set reads as "kurz" whatever
    // its solutions flag says.
    return {
        {"blatt", std::to_string(link.sheet_number)},
        {"von", std::to_string(link.lower)},
        {"bis", std::to_string(link.upper)},
        {"art", link.kind->art},
        {"anzahl", std::to_string(link.per_group)},
        {"gruppen", std::to_string(link.groups)},
        {"loesungen", link.answer_key  ? "kurz"
                      : link.solutions ? "1"
                                       : "0"},
        {"layout", link.compact ? "kompakt" : "normal"},
        {"druck", std::string(order_word(link.order))},
        {"bild", std::string(picture_word(link.picture))},
        {"raster", link.grid ? "1" : "0"},
        {"lagen", position_letters_of(*link.kind, link.positions)},
        {"zahlen",
         link.numbers == Numbers::repeated ? "wiederholt" : "verschieden"},
        {"gegeben", link.by_points ? "punkte" : "parameterform"},
        {"platz", std::string(room_word(link.room))},
        {"hoehe", std::to_string(link.room_height)},
        {"titel", link.title},
        {"zeile", link.line},
        {"v", std::to_string(link.version)},
    };
}

// The settings of a link that names nothing but a sheet drawn by chance.
const Fields drawn = {
    {"blatt", "500000"},
    {"von", "-6"},
    {"bis", "6"},
    {"art", "identisch"},
    {"anzahl", "6"},
    {"gruppen", "1"},
    {"loesungen", "1"},
    {"layout", "normal"},
    {"druck", "gruppen"},
    {"bild", "loesung"},
    {"raster", "1"},
    {"lagen", "ipsw"},
    {"zahlen", "verschieden"},
    {"gegeben", "parameterform"},
    {"platz", "keiner"},
    {"hoehe", "6"},
    {"titel", ""},
    {"zeile", ""},
    // A link without a version is of the first rules, drawn by the oldest
    // that are kept.
    {"v", std::to_string(oldest_kept_rules)},
};

// `base` with the settings `changed`.
Fields
with(Fields base,
     std::initializer_list<std::pair<const char *, const char *>> changed)
{
    // base is a copy, so the shared drawn stays as it is. A misspelt name adds a new entry instead
    // of replacing one, and the comparison with fields_of then fails.
    for (const auto &[name, value] : changed)
        base[name] = value;
    return base;
}

// The settings of a lenient reading of `text`, or none.
std::optional<Fields> lenient_fields(const std::string &text)
{
    // chance_sheet stands in for a number drawn by chance, so the result is the same in each run,
    // and a 500000 in it shows that the link's own number was not used.
    const LinkReading reading =
        read_sheet_link(text, LinkPolicy::lenient, chance_sheet);
    // An empty optional equals no map of settings, so a fragment that gives no link fails the
    // comparison in the table test.
    if (!reading.link)
        return std::nullopt;
    return fields_of(*reading.link);
}

// Added to a fragment, this keeps the remark about older rules out of the note, so a case can test
// its own remark alone.
const std::string v = "&v=" + std::to_string(sheet_rules_version);
// The newest rules, as a link writes them.
const std::string newest = std::to_string(sheet_rules_version);

// Lenient reading gives a sheet for every fragment in this table, however odd its values. Three
// outcomes are told apart: a good value is taken, a whole number out of range moves to the nearest
// limit, and what is no whole number or no known word becomes the default.
TEST(LenientLink, ReadsAFragmentIntoSettings)
{
    struct Case {
        const char *fragment;
        Fields expected;
    };
    // Worked through: blatt=0 becomes 1, the nearest limit, but blatt=12.5 becomes 500000, the
    // number handed in. Words count in their exact case, so GEMISCHT falls back to identisch. One
    // wrong letter spoils all of lagen: ipx gives ipsw and not ip. The case with v=2 expects the
    // version in drawn, so it ties oldest_kept_rules to 2.
    const Case cases[] = {
        {"#blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2&loesungen=1",
         with(drawn, {{"blatt", "4711"}, {"gruppen", "2"}})},
        {"#blatt=12&von=1&bis=12&anzahl=3&gruppen=1&loesungen=0&art=gemischt",
         with(drawn, {{"blatt", "12"},
                      {"von", "1"},
                      {"bis", "12"},
                      {"art", "gemischt"},
                      {"anzahl", "3"},
                      {"loesungen", "0"}})},
        {"blatt=7&art=gemischt",
         with(drawn, {{"blatt", "7"}, {"art", "gemischt"}})},
        // The positions in any order, read into theirs; repeated numbers.
        {"#blatt=7&art=gemischt&lagen=ws&zahlen=wiederholt&v=2",
         with(drawn, {{"blatt", "7"},
                      {"art", "gemischt"},
                      {"lagen", "sw"},
                      {"zahlen", "wiederholt"}})},
        {"#blatt=7&lagen=ipsw&zahlen=verschieden",
         with(drawn, {{"blatt", "7"}})},
        {"#blatt=7&lagen=i", with(drawn, {{"blatt", "7"}, {"lagen", "i"}})},
        // The answer key, the compact layout and the order of printing.
        {"#blatt=7&loesungen=kurz&layout=kompakt&druck=loesungen-zuletzt",
         with(drawn, {{"blatt", "7"},
                      {"loesungen", "kurz"},
                      {"layout", "kompakt"},
                      {"druck", "loesungen-zuletzt"}})},
        {"#blatt=7&loesungen=1&layout=normal&druck=gruppen",
         with(drawn, {{"blatt", "7"}})},
        {"#blatt=7&layout=breit&druck=alles", with(drawn, {{"blatt", "7"}})},
        // Where the pictures stand, and their grid.
        {"#blatt=7&bild=beides&raster=0",
         with(drawn, {{"blatt", "7"}, {"bild", "beides"}, {"raster", "0"}})},
        {"#blatt=7&bild=keins",
         with(drawn, {{"blatt", "7"}, {"bild", "keins"}})},
        {"#blatt=7&bild=alle&raster=x", with(drawn, {{"blatt", "7"}})},
        // Missing settings keep their defaults.
        {"#blatt=7", with(drawn, {{"blatt", "7"}})},
        {"#blatt=", drawn},
        {"#blatt=7&von=&bis=", with(drawn, {{"blatt", "7"}})},
        // Whole numbers out of range as the nearest allowed ones.
        {"#blatt=0", with(drawn, {{"blatt", "1"}})},
        {"#blatt=1000000", with(drawn, {{"blatt", "999999"}})},
        {"#blatt=7&von=-2147483649&bis=2147483648",
         with(drawn,
              {{"blatt", "7"}, {"von", "-2147483648"}, {"bis", "2147483647"}})},
        {"#blatt=7&anzahl=0", with(drawn, {{"blatt", "7"}, {"anzahl", "1"}})},
        {"#blatt=7&anzahl=31", with(drawn, {{"blatt", "7"}, {"anzahl", "30"}})},
        {"#blatt=7&gruppen=0", with(drawn, {{"blatt", "7"}, {"gruppen", "1"}})},
        {"#blatt=7&gruppen=3", with(drawn, {{"blatt", "7"}, {"gruppen", "2"}})},
        {"#blatt=7&loesungen=2",
         with(drawn, {{"blatt", "7"}, {"loesungen", "1"}})},
        {"#blatt=7&loesungen=-1",
         with(drawn, {{"blatt", "7"}, {"loesungen", "0"}})},
        // Other wrong ones as the defaults.
        {"#blatt=12.5", drawn},
        {"#blatt=abc", drawn},
        {"#blatt=7&art=GEMISCHT", with(drawn, {{"blatt", "7"}})},
        {"#blatt=7&art=identisch", with(drawn, {{"blatt", "7"}})},
        {"#blatt=7&von=x&bis=1e3", with(drawn, {{"blatt", "7"}})},
        {"#blatt=7&von=#3", with(drawn, {{"blatt", "7"}})},
        {"#blatt=7&anzahl=1e9", with(drawn, {{"blatt", "7"}})},
        {"#blatt=7&lagen=", with(drawn, {{"blatt", "7"}})},
        {"#blatt=7&lagen=xyz", with(drawn, {{"blatt", "7"}})},
        {"#blatt=7&lagen=IP", with(drawn, {{"blatt", "7"}})},
        {"#blatt=7&lagen=ipx", with(drawn, {{"blatt", "7"}})},
        {"#blatt=7&zahlen=ja", with(drawn, {{"blatt", "7"}})},
        // A plane by three points; read for any kind, but only a kind with
        // planes draws by it.
        {"#blatt=7&art=ebene&gegeben=punkte",
         with(drawn,
              {{"blatt", "7"}, {"art", "ebene"}, {"gegeben", "punkte"}})},
        {"#blatt=7&gegeben=punkte",
         with(drawn, {{"blatt", "7"}, {"gegeben", "punkte"}})},
        {"#blatt=7&art=ebene&gegeben=Punkte",
         with(drawn, {{"blatt", "7"}, {"art", "ebene"}})},
        // The limits themselves are good.
        {"#blatt=1&von=-2147483648&bis=2147483647&anzahl=1",
         with(drawn, {{"blatt", "1"},
                      {"von", "-2147483648"},
                      {"bis", "2147483647"},
                      {"anzahl", "1"}})},
        {"#blatt=999999&anzahl=30&gruppen=2&loesungen=0",
         with(drawn, {{"blatt", "999999"},
                      {"anzahl", "30"},
                      {"gruppen", "2"},
                      {"loesungen", "0"}})},
        // A plus in a query is a space, which the check trims; the first
        // of a setting given twice counts.
        {"#blatt=+7&von=%2B3", with(drawn, {{"blatt", "7"}, {"von", "3"}})},
        {"#blatt=7&blatt=8&anzahl=05",
         with(drawn, {{"blatt", "7"}, {"anzahl", "5"}})},
        // Room to write, title and line; text as text, on one line.
        {"#blatt=7&platz=kaestchen&hoehe=15",
         with(drawn,
              {{"blatt", "7"}, {"platz", "kaestchen"}, {"hoehe", "15"}})},
        {"#blatt=7&platz=Linien&hoehe=2",
         with(drawn, {{"blatt", "7"}, {"hoehe", "3"}})},
        {"#blatt=7&hoehe=16", with(drawn, {{"blatt", "7"}, {"hoehe", "15"}})},
        {"#blatt=7&titel=%3Cb%3E%26amp%3B&zeile=+Klasse%0A11b++",
         with(
             drawn,
             {{"blatt", "7"}, {"titel", "<b>&amp;"}, {"zeile", "Klasse 11b"}})},
    };
    // The whole map is compared, so a case also checks that the settings it does not name kept
    // their defaults.
    for (const Case &c : cases)
        EXPECT_EQ(lenient_fields(c.fragment), c.expected) << c.fragment;
}

// Not naming a sheet is no error here: link and problem both stay empty, and a caller can tell
// this from a refusal. The strict reader answers the same kind of link with "Der Link nennt kein
// Blatt". A group without ueben does not count as naming a sheet either.
TEST(LenientLink, GivesNoLinkAndNoProblemWhereNoSheetIsNamed)
{
    for (const char *fragment : {"", "#", "#von=1&bis=12", "gruppe=B&v=2"}) {
        const LinkReading reading =
            read_sheet_link(fragment, LinkPolicy::lenient, chance_sheet);
        EXPECT_FALSE(reading.link) << fragment;
        EXPECT_EQ(reading.problem, "") << fragment;
    }
}

// The note tells what the lenient reader replaced. It goes with a link and does not take its
// place, so the cases expect both.
TEST(LenientLink, NamesWrongSettingsAndOlderRules)
{
    const std::string older =
        "Dieser Link stammt aus einer fr\u00fcheren Version der Seite: Das "
        "Blatt wurde nach den neuen Regeln gezogen und kann vom damaligen "
        "abweichen.";
    const std::string newer =
        "Dieser Link stammt aus einer neueren Version der Seite: Das Blatt "
        "wurde nach den Regeln dieser Version gezogen und kann von dem des "
        "Links abweichen.";
    // For values that have no nearest allowed one; the text names the default used instead.
    const auto unread = [](const std::string &text) {
        return "Im Link nicht verstanden: " + text + ".";
    };
    // For whole numbers beyond a limit; the text names the limit used instead.
    const auto outside = [](const std::string &text) {
        return "Im Link au\u00dferhalb der Grenzen: " + text + ".";
    };
    struct Case {
        std::string fragment;
        std::string note;
    };
    // The remark on the rules comes first as a sentence of its own. The rest shares one sentence,
    // in the order out of range, not understood, given twice, with semicolons between these and
    // commas within one: von=x and bis=1e3 are listed together. An unreadable version, v=zwei,
    // counts as the newest, so it brings no remark on older rules. The full-width digit in von is
    // not read as a number. Replacement values have a plain hyphen, as in -6.
    const Case cases[] = {
        {"#blatt=7" + v, ""},
        {"#blatt=7&art=gemischt&lagen=sw&zahlen=wiederholt" + v, ""},
        // Settings the link lacks are no fault.
        {"#v=" + std::to_string(sheet_rules_version) + "&blatt=7", ""},
        {"#blatt=7", older},
        {"#blatt=7&v=1", older},
        {"#blatt=7&v=" + std::to_string(sheet_rules_version + 1), newer},
        // A whole number out of range becomes the nearest allowed one.
        {"#blatt=0" + v, outside("\u201eblatt=0\u201c (stattdessen 1)")},
        {"#blatt=1000000" + v,
         outside("\u201eblatt=1000000\u201c (stattdessen 999999)")},
        {"#blatt=7&anzahl=31" + v,
         outside("\u201eanzahl=31\u201c (stattdessen 30)")},
        {"#blatt=7&anzahl=0" + v,
         outside("\u201eanzahl=0\u201c (stattdessen 1)")},
        {"#blatt=7&von=-99999999999" + v,
         outside("\u201evon=-99999999999\u201c (stattdessen " +
                 std::to_string(lowest_bound) + ")")},
        {"#blatt=7&loesungen=2" + v,
         outside("\u201eloesungen=2\u201c (stattdessen 1)")},
        // Without a nearest value, the default.
        {"#blatt=1.5" + v,
         unread("\u201eblatt=1.5\u201c (stattdessen 500000)")},
        {"#blatt=7&anzahl=1e9" + v,
         unread("\u201eanzahl=1e9\u201c (stattdessen 6)")},
        {"#blatt=7&von=\uff11" + v,
         unread("\u201evon=\uff11\u201c (stattdessen -6)")},
        // Both kinds in one sentence.
        {"#blatt=7&anzahl=31&art=Gemischt" + v,
         "Im Link au\u00dferhalb der Grenzen: \u201eanzahl=31\u201c "
         "(stattdessen 30); nicht verstanden: \u201eart=Gemischt\u201c "
         "(stattdessen identisch)."},
        {"#blatt=7&art=Gemischt" + v,
         unread("\u201eart=Gemischt\u201c (stattdessen identisch)")},
        {"#blatt=7&art=gemischt&lagen=xyz" + v,
         unread("\u201elagen=xyz\u201c (stattdessen alle vier Lagen)")},
        {"#blatt=7&art=gemischt&lagen=" + v,
         unread("\u201elagen=\u201c (stattdessen alle vier Lagen)")},
        {"#blatt=7&zahlen=oft" + v,
         unread("\u201ezahlen=oft\u201c (stattdessen verschieden)")},
        {"#blatt=7&art=ebene&gegeben=ebene" + v,
         unread("\u201egegeben=ebene\u201c (stattdessen parameterform)")},
        {"#blatt=7&platz=linien&hoehe=20" + v,
         outside("\u201ehoehe=20\u201c (stattdessen 15)")},
        {"#blatt=7&platz=gitter" + v,
         unread("\u201eplatz=gitter\u201c (stattdessen keiner)")},
        {"#blatt=7&von=x&bis=1e3" + v,
         unread("\u201evon=x\u201c (stattdessen -6), \u201ebis=1e3\u201c "
                "(stattdessen 6)")},
        {"#blatt=7&v=zwei", unread("\u201ev=zwei\u201c (stattdessen " +
                                   std::to_string(sheet_rules_version) + ")")},
        {"#blatt=7&gruppen=3",
         older + " " + outside("\u201egruppen=3\u201c (stattdessen 2)")},
        // A setting given twice: the first counts, and the second is named.
        {"#blatt=7&blatt=8" + v,
         "Im Link doppelt, es gilt der erste Wert: \u201eblatt=8\u201c."},
        {"#blatt=7&anzahl=31&blatt=8" + v,
         "Im Link au\u00dferhalb der Grenzen: \u201eanzahl=31\u201c "
         "(stattdessen 30); doppelt, es gilt der erste Wert: "
         "\u201eblatt=8\u201c."},
    };
    for (const Case &c : cases) {
        const LinkReading reading =
            read_sheet_link(c.fragment, LinkPolicy::lenient, chance_sheet);
        // Stops before the note is compared, since an empty note from a fragment that was not read
        // would otherwise look like a good result.
        ASSERT_TRUE(reading.link) << c.fragment;
        EXPECT_EQ(reading.note, c.note) << c.fragment;
    }
}

// The word ueben turns a link to a sheet into one to practise it. The settings are read in the
// same way, and the group comes back beside the link, counted from 0.
TEST(LenientLink, ReadsLinksToPractiseASheetsExercises)
{
    struct Case {
        const char *fragment;
        Fields expected;
        int group; // -1 for a sheet's link
    };
    // Expected wherever blatt=4711 is given with two groups. Its version is that of drawn, as
    // these links name none.
    const Fields sheet = with(drawn, {{"blatt", "4711"}, {"gruppen", "2"}});
    // Group B counts where the sheet has two groups; otherwise practice starts with A, which is 0.
    // The version depends on the sheet number: with blatt=4711 and no v the link is taken for an
    // old one, while bare ueben names no sheet, so a new one is drawn by the newest rules. Its
    // kind is then gemischt, unless the link gives one: art=identisch is kept.
    const Case cases[] = {
        {"#blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2", sheet, -1},
        {"#ueben&blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2", sheet, 0},
        {"#ueben&blatt=4711&gruppen=2&gruppe=B", sheet, 1},
        // A group the sheet does not have, or that is no group: A.
        {"#ueben&blatt=4711&gruppen=1&gruppe=B",
         with(drawn, {{"blatt", "4711"}}), 0},
        {"#ueben&blatt=4711&gruppen=2&gruppe=C", sheet, 0},
        // Without a sheet, a new one of mixed exercises, of the newest
        // rules.
        {"#ueben", with(drawn, {{"art", "gemischt"}, {"v", newest.c_str()}}),
         0},
        {"#ueben&art=identisch&von=1&bis=12",
         with(drawn, {{"von", "1"}, {"bis", "12"}, {"v", newest.c_str()}}), 0},
    };
    for (const Case &c : cases) {
        const LinkReading reading =
            read_sheet_link(c.fragment, LinkPolicy::lenient, chance_sheet);
        ASSERT_TRUE(reading.link) << c.fragment;
        EXPECT_EQ(fields_of(*reading.link), c.expected) << c.fragment;
        EXPECT_EQ(reading.practice_group, c.group) << c.fragment;
    }
}

TEST(LenientLink, ReadsBackTheLinksThatPractiseEachGroup)
{
    // Starts from the defaults of SheetLink, whose version has to be the newest: the fragment
    // expected below ends in v, and the settings read back must equal these.
    SheetLink sheet;
    sheet.sheet_number = 9;
    sheet.kind = &positions_kind();
    sheet.groups = 2;
    for (const int group : {0, 1}) {
        const std::string fragment = practice_fragment(sheet, group);
        // Range, count, groups and solutions are written even at their defaults, but positions,
        // numbers, room and texts are left out there. The group is named for B alone; without it
        // the reader takes A.
        EXPECT_EQ(fragment, "#ueben&blatt=9&von=-6&bis=6&anzahl=6&gruppen=2"
                            "&loesungen=1&art=gemischt" +
                                v + (group == 1 ? "&gruppe=B" : ""));
        const LinkReading reading =
            read_sheet_link(fragment, LinkPolicy::lenient, chance_sheet);
        ASSERT_TRUE(reading.link) << fragment;
        // The way there and back must lose nothing, including the settings that the fragment
        // leaves out: the reader's defaults have to agree with those of SheetLink.
        EXPECT_EQ(fields_of(*reading.link), fields_of(sheet)) << fragment;
        EXPECT_EQ(reading.practice_group, group) << fragment;
        EXPECT_EQ(reading.note, "") << fragment;
    }
}

// `text` as the page's URLSearchParams writes a value: a space as "+".
std::string form_encoded(std::string_view text)
{
    // Works on bytes, so a character of several bytes gets several escapes: the minus sign U+2212
    // becomes %E2%88%92.
    std::string out;
    for (const char c : text) {
        // std::isalnum is defined for the values of unsigned char and EOF. Where char is signed, a
        // byte of an umlaut would be negative and must not be passed as it is.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '*' || c == '-' || c == '.' ||
            c == '_') {
            out += c;
        } else if (c == ' ') {
            // A space may take the plus sign because a plus in the text itself goes through the
            // last branch and becomes %2B.
            out += '+';
        } else {
            // Room for the percent sign, two hex digits and the closing null. %02X pads to two
            // digits, so a tab gives %09 and not %9.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            out += escaped;
        }
    }
    return out;
}

// The fields of a good form with `changed` changed, as the page sends
// them: "blatt=4711&von=-6&...".
std::string
form_with(std::initializer_list<std::pair<std::string_view, std::string_view>>
              changed)
{
    // All the fields of the form, sent even when empty: hoehe is empty here and still good, as
    // platz is keiner. A name in changed that is not in this list is ignored without a word, so a
    // new field has to be added here before a test can change it.
    const std::pair<std::string_view, std::string_view> good[] = {
        {"blatt", "4711"},   {"von", "-6"},     {"bis", "6"},
        {"art", "gemischt"}, {"anzahl", "6"},   {"gruppen", "2"},
        {"loesungen", "0"},  {"lagen", "ipsw"}, {"zahlen", "verschieden"},
        {"platz", "keiner"}, {"hoehe", ""},     {"titel", ""},
        {"zeile", ""},
    };
    std::string fields;
    for (const auto &[name, good_value] : good) {
        // A view of a literal or of the caller's list, both of which outlast this call; nothing is
        // copied until the value is encoded.
        std::string_view value = good_value;
        // Does not stop at the first match, so of a name given twice in changed the last value is
        // sent.
        for (const auto &[changed_name, changed_value] : changed)
            if (changed_name == name)
                value = changed_value;
        if (!fields.empty())
            fields += '&';
        // Names go in unencoded, being plain letters. The result has no leading #, since it is
        // what a form sends and not a fragment.
        fields.append(name).append("=").append(form_encoded(value));
    }
    return fields;
}

TEST(FormLink, TakesTheFormsGoodValues)
{
    // The form draws a sheet of the newest rules unless it says which.
    const Fields good = with(drawn, {{"blatt", "4711"},
                                     {"art", "gemischt"},
                                     {"gruppen", "2"},
                                     {"loesungen", "0"},
                                     {"v", newest.c_str()}});
    struct Case {
        std::string fields;
        Fields expected;
    };
    // The spaces around 999999 are sent as plus signs and have to be trimmed. The real minus sign
    // in von has to give the same number as a hyphen. A height of 2 is below the limit, but with
    // platz at keiner it is not looked at and the default 6 stays, hence plain good. An empty
    // lagen is kept as empty for identical lines and not replaced by all four letters.
    const Case cases[] = {
        {form_with({}), good},
        {form_with({{"blatt", " 999999 "},
                    {"von", "-2147483648"},
                    {"bis", "2147483647"},
                    {"anzahl", "30"},
                    {"art", "identisch"},
                    {"gruppen", "1"},
                    {"loesungen", "1"}}),
         with(good, {{"blatt", "999999"},
                     {"von", "-2147483648"},
                     {"bis", "2147483647"},
                     {"art", "identisch"},
                     {"anzahl", "30"},
                     {"gruppen", "1"},
                     {"loesungen", "1"}})},
        {form_with({{"lagen", "sw"}, {"zahlen", "wiederholt"}}),
         with(good, {{"lagen", "sw"}, {"zahlen", "wiederholt"}})},
        // A lower bound above the upper one is a range without a sheet,
        // which the view says, not a wrong field.
        {form_with({{"von", "6"}, {"bis", "-6"}}),
         with(good, {{"von", "6"}, {"bis", "-6"}})},
        // A phone's keyboard offers a real minus sign.
        {form_with({{"von", "\u22125"}}), with(good, {{"von", "-5"}})},
        // Identical sheets do without positions.
        {form_with({{"lagen", ""}, {"art", "identisch"}}),
         with(good, {{"lagen", ""}, {"art", "identisch"}})},
        // The height counts only where there is room to write.
        {form_with({{"platz", "kaestchen"},
                    {"hoehe", "15"},
                    {"titel", " <b>&amp; "},
                    {"zeile", "a\tb"}}),
         with(good, {{"platz", "kaestchen"},
                     {"hoehe", "15"},
                     {"titel", "<b>&amp;"},
                     {"zeile", "a b"}})},
        {form_with({{"hoehe", "2"}}), good},
    };
    for (const Case &c : cases) {
        // No number by chance is handed in: the form must bring its own sheet number, and the next
        // test shows that an empty one is refused.
        const LinkReading reading = read_sheet_link(c.fields, LinkPolicy::form);
        ASSERT_TRUE(reading.link) << c.fields << ": " << reading.problem;
        EXPECT_EQ(fields_of(*reading.link), c.expected) << c.fields;
    }
}

// The form's reading replaces nothing: blatt=0 is an error here and does not become 1. Its lines
// are worded for someone filling in fields, so they do not quote the value as the strict reader's
// do.
TEST(FormLink, NamesTheFieldThatIsWrong)
{
    const char *const room =
        "Der Platz zum Rechnen ist 3 bis 15 cm hoch (ganze Zahl).";
    const char *const sheet =
        "Die Blattnummer ist eine ganze Zahl von 1 bis 999999.";
    const char *const bounds = "Die Grenzen des Bereichs sind ganze Zahlen.";
    const char *const count = "Je Gruppe sind es 1 bis 30 Aufgaben.";
    struct Case {
        std::string fields;
        const char *problem;
    };
    // One line is given even if several fields are wrong, and the order of checking decides which:
    // the sheet number before the bounds, and the bounds before the count. So an empty blatt with
    // an empty von and anzahl at 0 gives the line on the sheet number. The height is wrong only
    // together with a platz that gives room; the same 2 passes in the test above.
    const Case cases[] = {
        {form_with({{"lagen", ""}}), "W\u00e4hlen Sie mindestens eine Lage."},
        {form_with({{"blatt", ""}}), sheet},
        {form_with({{"blatt", "0"}}), sheet},
        {form_with({{"blatt", "1000000"}}), sheet},
        {form_with({{"blatt", "1.5"}}), sheet},
        {form_with({{"blatt", ""}, {"von", ""}, {"anzahl", "0"}}), sheet},
        {form_with({{"von", ""}}), bounds},
        {form_with({{"bis", "2147483648"}}), bounds},
        {form_with({{"von", "-2147483649"}, {"anzahl", "31"}}), bounds},
        {form_with({{"anzahl", ""}}), count},
        {form_with({{"anzahl", "0"}}), count},
        {form_with({{"anzahl", "31"}}), count},
        {form_with({{"platz", "linien"}, {"hoehe", ""}}), room},
        {form_with({{"platz", "linien"}, {"hoehe", "2"}}), room},
        {form_with({{"platz", "linien"}, {"hoehe", "6.5"}}), room},
    };
    for (const Case &c : cases) {
        const LinkReading reading = read_sheet_link(c.fields, LinkPolicy::form);
        EXPECT_FALSE(reading.link) << c.fields;
        EXPECT_EQ(reading.problem, c.problem) << c.fields;
    }
}

// The lenient reader takes the first value and names the second in its note; the strict one gives
// no link at all.
TEST(SheetLink, RefusesASettingGivenTwice)
{
    struct Case {
        const char *link;
        const char *problem;
    };
    // The second case gives von the same value both times: repeating a setting is refused even
    // where the two do not contradict each other.
    const Case cases[] = {
        {"#blatt=7&blatt=8",
         "Der Link nennt \u201eblatt\u201c mehr als einmal."},
        {"#blatt=7&von=1&bis=3&von=1",
         "Der Link nennt \u201evon\u201c mehr als einmal."},
    };
    for (const Case &c : cases) {
        const LinkReading reading = read_sheet_link(c.link);
        EXPECT_FALSE(reading.link) << c.link;
        EXPECT_EQ(reading.problem, c.problem) << c.link;
    }
}

// A link of other rules is drawn by these, as the page draws it: the
// strict reader names them, and the fragment it writes back is of these.
TEST(SheetLink, NamesTheRulesOfALinkOfAnotherVersion)
{
    const std::string older =
        "Dieser Link stammt aus einer früheren Version der Seite: Das Blatt "
        "wurde nach den neuen Regeln gezogen und kann vom damaligen "
        "abweichen.";
    // v=1 and no version at all are treated alike: both bring the note, and both are written back
    // as v=2. The versions are written out here and not built from sheet_rules_version, so look at
    // these cases again when the rules get a new number.
    const std::pair<const char *, std::string> cases[] = {
        {"#blatt=1&anzahl=1&v=1", older},
        {"#blatt=1&anzahl=1", older},
        {"#blatt=1&anzahl=1&v=2", ""},
    };
    for (const auto &[link, note] : cases) {
        const LinkReading reading = read_sheet_link(link);
        ASSERT_TRUE(reading.link) << link;
        EXPECT_EQ(reading.note, note) << link;
        // The fragment spells out the settings the link left to their defaults, such as von=-6 and
        // loesungen=1, so it names the same sheet without relying on them.
        EXPECT_EQ(sheet_fragment(*reading.link),
                  "#blatt=1&von=-6&bis=6&anzahl=1&gruppen=1&loesungen=1&v=2")
            << link;
    }
}

// A teacher's text as every reader keeps it, and what a message quotes of
// a link: no control character reaches a terminal or a printer, and
// Unicode's spaces are spaces.
TEST(LinkText, KeepsTextOnOneLineWithoutControlCharacters)
{
    // Spaces of all kinds, and the line separator U+2028, become plain spaces; a run of them
    // shrinks to one, and those at the ends go. Control characters vanish without a space in their
    // place, also those of two bytes: C2 9B is U+009B. That literal is split because a hex escape
    // takes as many digits as follow, so \x9b31 would be read as one number.
    const std::pair<std::string, std::string> one_lines[] = {
        {"\u3000\u00a0", ""},
        {"a\u2028b\u00a0\u00a0c", "a b c"},
        {" \x1b]0;pwned\x07 ", "]0;pwned"},
        {"a\xc2\x9b"
         "31mb\x7f",
         "a31mb"},
        {"\u00c4\u00e4 \u20ac", "\u00c4\u00e4 \u20ac"},
    };
    for (const auto &[text, kept] : one_lines)
        EXPECT_EQ(one_line(text), kept) << text;
    // A message replaces a control character with U+FFFD where one_line drops it, so the reader
    // can see that something stood there. %1B is the escape character; the harmless rest, [31mROT,
    // stays as text.
    EXPECT_EQ(read_sheet_link("#blatt=1&art=%1B%5B31mROT").problem,
              "Im Link ist \u201eart=\ufffd[31mROT\u201c nicht identisch, "
              "gemischt, gerade-ebene, ebene oder ebenen.");
    // The same holds for the name of a setting, which is quoted in the message just as a value is.
    EXPECT_EQ(read_sheet_link("#blatt=1&%07=1").problem,
              "Der Link hat die unbekannte Einstellung \u201e\ufffd\u201c.");
}

} // namespace
