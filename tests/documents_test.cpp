// What the documents make of a sheet: user text escaped for LaTeX and
// XML, however hostile, the German line of a link that gives no sheet, and
// a download of the sheet on screen, which counts and draws nothing again.
// The documents themselves are compiled by pdflatex and parsed as XML in
// tests/documents_check.py.
#include "documents/latex_sheet.h"
#include "documents/moodle_sheet.h"
#include "documents/sheet_document.h"

#include <gtest/gtest.h>

namespace {

TEST(LatexText, EscapesWhatTexWouldReadAsCommands)
{
    struct Case {
        const char *text;
        const char *latex;
    };
    const Case cases[] = {
        {"Geraden & Ebenen", "Geraden \\& Ebenen"},
        {"50 % von 10 $", "50 \\% von 10 \\$"},
        {"x^2_i", "x\\^{}2\\_i"},
        {"\\input{/etc/passwd}", "\\textbackslash{}input\\{/etc/passwd\\}"},
        {"#1 ~ Nr.", "\\#1 \\~{} Nr."},
        {"\u201eÜbung\u201c für Jörg", "\\glqq{}Übung\\grqq{} für Jörg"},
        {"\"Quote\"", "\\dq{}Quote\\dq{}"},
        {"a < b > c | d", "a $<$ b $>$ c $|$ d"},
        {"\u22123 \u00b7 2 \u2013 x", "$-$3 $\\cdot$ 2 -- x"},
        {"\u65e5\u672c \U0001F600", "?? ?"},
        {"A\xff\xc3", "A??"},
        {"Zeile\tzwei", "Zeile zwei"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(latex_text(c.text), c.latex) << c.text;
}

TEST(XmlText, EscapesMarkupAndDropsWhatXmlForbids)
{
    struct Case {
        const char *text;
        const char *xml;
    };
    const Case cases[] = {
        {"<b>\"A\" & 'B'</b>",
         "&lt;b&gt;&quot;A&quot; &amp; &apos;B&apos;&lt;/b&gt;"},
        {"]]>", "]]&gt;"},
        {"a\x01"
         "b\x1f"
         "c\td\ne",
         "a b c\td\ne"},
        {"\xef\xbf\xbe\xef\xbf\xbf\xef\xbf\xbc",
         "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbc"},
        {"Übung \u2212", "Übung \u2212"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(xml_text(c.text), c.xml) << c.text;
}

TEST(DrawDocument, SaysWhyALinkGivesNoSheet)
{
    struct Case {
        const char *link;
        const char *problem;
    };
    const Case cases[] = {
        {"#blatt=1&von=1&bis=5", "Im Bereich 1 bis 5 gibt es keine Aufgabe."},
        {"#blatt=1&von=5&bis=-5", "Die untere Grenze liegt über der oberen."},
        {"#blatt=1&von=1&bis=12&anzahl=4&gruppen=2",
         "Der Bereich 1 bis 12 hat nur 6 wesentlich verschiedene Aufgaben; "
         "höchstens 3 je Gruppe."},
        {"#blatt=1&art=gemischt&von=-1000001&bis=5",
         "Der Bereich \u22121\u202f000\u202f001 bis 5 reicht zu weit: "
         "Gemischte Blätter gibt es für Bereiche innerhalb von "
         "\u22121\u202f000\u202f000 bis 1\u202f000\u202f000."},
        {"#blatt=1&art=gemischt&von=-3&bis=3",
         "Im Bereich \u22123 bis 3 gibt es weniger als zwölf ganze Zahlen "
         "außer der Null, und jede Aufgabe braucht zwölf verschiedene "
         "(zahlen=wiederholt erlaubt Wiederholungen)."},
    };
    for (const Case &c : cases) {
        const LinkReading reading = read_sheet_link(c.link);
        ASSERT_TRUE(reading.link) << c.link;
        const SheetDocument document =
            draw_document(*reading.link, no_progress());
        EXPECT_EQ(document.problem, c.problem) << c.link;
        EXPECT_TRUE(document.groups.empty()) << c.link;
    }
}

// The sheet of a wide range, whose identical exercises are counted for
// their numbers: a download of the link on screen takes the sheet shown,
// asks no progress of a count or a draw, and writes the same document as
// a sheet drawn anew; another link is drawn anew.
TEST(DocumentFor, TheSheetOnScreenIsNotDrawnAgain)
{
    std::int64_t asked = 0;
    auto count = [&asked](std::int64_t) {
        asked++;
        return true;
    };
    const ProgressAction progress = progress_action(count);
    const SheetLink link =
        *read_sheet_link("#blatt=8&art=gemischt&von=-10&bis=10&gruppen=2&"
                         "titel=Test")
             .link;
    const SheetDocument shown = draw_document(link, progress);
    ASSERT_TRUE(shown.problem.empty()) << shown.problem;
    ASSERT_GT(asked, 0);
    asked = 0;
    const SheetDocument again = document_for(link, shown, progress);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(latex_sheet(again), latex_sheet(shown));
    SheetLink other = link;
    other.sheet_number = 9;
    const SheetDocument drawn = document_for(other, shown, progress);
    EXPECT_GT(asked, 0);
    EXPECT_EQ(latex_sheet(drawn),
              latex_sheet(draw_document(other, no_progress())));
}

} // namespace
