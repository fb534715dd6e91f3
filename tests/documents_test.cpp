// What the documents make of a sheet: user text escaped for LaTeX and
// XML, however hostile, the German line of a link that gives no sheet, a
// download of the sheet on screen, which counts and draws nothing again,
// and the parts of LaTeX and text in the link's layout and order.
// The documents themselves are compiled by pdflatex and parsed as XML in
// tests/documents_check.py.
#include "document/xml_text.h"
#include "documents/latex_sheet.h"
#include "documents/moodle_sheet.h"
#include "documents/sheet_document.h"
#include "documents/text_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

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
        // Signs the fonts would join into others stay as typed.
        {"a -- b ?` !` ,,x'' \u20ac 5",
         "a -{}- b ?\\textasciigrave{} !\\textasciigrave{} ,{},x'{}' "
         "\\texteuro{} 5"},
        {"Q1-Kurs", "Q1-Kurs"},
        // A word longer than a line breaks where it must.
        {"Aufgabenblattzurgegenseitigenlagevongeradenimraum",
         "Aufgabenblattzur\\allowbreak{}gegenseitigenlag\\allowbreak{}"
         "evongeradenimrau\\allowbreak{}m"},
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

// One set of sentences for the page and geraden-blatt: why a link gives
// no sheet, and what the page offers instead.
TEST(DrawDocument, SaysWhyALinkGivesNoSheet)
{
    struct Case {
        const char *link;
        const char *problem;
        SheetOffer offer;
        int largest;
    };
    const Case cases[] = {
        {"#blatt=1&von=1&bis=5",
         "Im Bereich 1 bis 5 gibt es keine Aufgabe. Jede Aufgabe zeigt zwölf "
         "verschiedene ganze Zahlen außer der Null, und so viele hat der "
         "Bereich nicht.",
         SheetOffer::nearest, 0},
        {"#blatt=1&von=5&bis=-5", "Die untere Grenze liegt über der oberen.",
         SheetOffer::none, 0},
        {"#blatt=1&von=1&bis=12&anzahl=4&gruppen=2",
         "Der Bereich 1 bis 12 hat 36 Aufgaben, aber nur 6 wesentlich "
         "verschiedene (jede kommt in allen sechs Reihenfolgen ihrer Zeilen "
         "vor). Ein Blatt mit 8 verschiedenen Aufgaben ist daher nicht "
         "möglich; höchstens 3 je Gruppe.",
         SheetOffer::fewer, 3},
        {"#blatt=1&art=gemischt&von=-1000001&bis=5",
         "Der Bereich \u22121\u202f000\u202f001 bis 5 reicht zu weit: "
         "Gemischte Blätter gibt es für Bereiche innerhalb von "
         "\u22121\u202f000\u202f000 bis 1\u202f000\u202f000.",
         SheetOffer::none, 0},
        {"#blatt=1&art=gemischt&von=-3&bis=3",
         "Im Bereich \u22123 bis 3 gibt es weniger als zwölf ganze Zahlen "
         "außer der Null, und jede Aufgabe braucht zwölf verschiedene. "
         "Wählen Sie \u201eZahlen: dürfen sich wiederholen\u201c "
         "(zahlen=wiederholt) oder einen größeren Bereich.",
         SheetOffer::nearest, 0},
        // Not even one identical exercise for each group: what works.
        {"#blatt=1&art=gemischt&von=2&bis=14&gruppen=2&anzahl=1",
         "Der Bereich 2 bis 14 hat nur eine wesentlich verschiedene "
         "identische Aufgabe, zu wenige für ihren Anteil an diesem Blatt, "
         "schon für eine Aufgabe je Gruppe. Wählen Sie eine Gruppe oder die "
         "Lagen ohne \u201eidentisch\u201c.",
         SheetOffer::none, 0},
        {"#blatt=1&art=gemischt&von=1&bis=2&zahlen=wiederholt&gruppen=2&"
         "anzahl=1",
         "Der Bereich 1 bis 2 hat zu wenige wesentlich verschiedene "
         "identische Aufgaben für ihren Anteil an diesem Blatt, schon für "
         "eine Aufgabe je Gruppe. Wählen Sie eine Gruppe oder die Lagen ohne "
         "\u201eidentisch\u201c.",
         SheetOffer::none, 0},
    };
    for (const Case &c : cases) {
        const LinkReading reading = read_sheet_link(c.link);
        ASSERT_TRUE(reading.link) << c.link;
        const SheetDocument document =
            draw_document(*reading.link, no_progress());
        EXPECT_EQ(document.problem, c.problem) << c.link;
        EXPECT_EQ(document.offer, c.offer) << c.link;
        EXPECT_EQ(document.largest, c.largest) << c.link;
        EXPECT_TRUE(document.groups.empty()) << c.link;
        EXPECT_EQ(document.status, "") << c.link;
    }
}

// The status line over a drawn sheet, with the range's identical total as
// the page knows it: counted here, exactly, beyond what can be numbered,
// or not counted (a mixed sheet drawn before its count).
TEST(DrawDocument, WritesTheStatusLineOverTheSheet)
{
    struct Case {
        const char *link;
        std::optional<ExerciseTotal> known;
        const char *status;
    };
    const Case cases[] = {
        {"#blatt=4711&gruppen=2", std::nullopt,
         "Blatt 4711: je Gruppe 6 Aufgaben aus 912 im Bereich \u22126 bis 6."},
        {"#blatt=5&anzahl=1", ExerciseTotal{912, CountState::exact},
         "Blatt 5: 1 Aufgabe aus 912 im Bereich \u22126 bis 6."},
        {"#blatt=7&art=gemischt&lagen=sw&zahlen=wiederholt",
         ExerciseTotal{0, CountState::stopped},
         "Blatt 7, gemischt (nur schneidend, windschief; Zahlen dürfen sich "
         "wiederholen): 6 Aufgaben im Bereich \u22126 bis 6."},
        {"#blatt=3&art=gemischt&von=-11&bis=1&anzahl=5", std::nullopt,
         "Blatt 3, gemischt: 5 Aufgaben im Bereich \u221211 bis 1. Im Bereich "
         "\u221211 bis 1 gibt es weder identische noch echt parallele Geraden "
         "mit schönen Zahlen; das Blatt enthält die übrigen Lagen."},
        {"#blatt=3&art=gemischt&von=-11&bis=11&anzahl=4",
         ExerciseTotal{3000001, CountState::limit_reached},
         "Blatt 3, gemischt: 4 Aufgaben im Bereich \u221211 bis 11. "
         "Identische Geraden gibt es hier mehr als 3\u202f000\u202f000; sie "
         "stehen ohne Nummer auf dem Blatt."},
    };
    for (const Case &c : cases) {
        const SheetDocument document = draw_document(
            *read_sheet_link(c.link).link, no_progress(), c.known);
        EXPECT_EQ(document.problem, "") << c.link;
        EXPECT_EQ(document.status, c.status) << c.link;
    }
    // Beyond the numbering limit, a sheet of identical lines is none.
    const SheetDocument beyond = draw_document(
        *read_sheet_link("#blatt=1&von=-11&bis=11").link, no_progress(),
        ExerciseTotal{3000001, CountState::limit_reached});
    EXPECT_EQ(beyond.problem,
              "Der Bereich \u221211 bis 11 hat mehr als 3\u202f000\u202f000 "
              "Aufgaben. Für ein Blatt muss die genaue Anzahl bekannt sein; "
              "wählen Sie bitte einen kleineren Bereich, etwa \u221210 bis "
              "10.");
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

// A sheet for a test: the student pages name neither the sheet nor its
// range nor its link, in LaTeX, text and the page's words; the Lösungsblatt
// keeps them and gives each step its Bewertungseinheiten, with the sum of
// each exercise and of the group.
TEST(TestSheet, StudentPagesNameNoSheetAndSolutionsCarryPoints)
{
    const std::string fragment =
        "#blatt=815&von=-6&bis=6&anzahl=3&gruppen=2&klassenarbeit=1&"
        "art=gemischt&v=2";
    const SheetDocument document =
        draw_document(*read_sheet_link(fragment).link, no_progress());
    ASSERT_EQ(document.problem, "");
    const std::string latex = latex_sheet(document);
    for (const char *group : {"A", "B"}) {
        const std::size_t start =
            latex.find(std::string("% ---- Gruppe ") + group);
        const std::size_t solutions =
            latex.find(std::string("% ---- Lösungen der Gruppe ") + group);
        ASSERT_NE(start, std::string::npos);
        ASSERT_NE(solutions, std::string::npos);
        const std::string student = latex.substr(start, solutions - start);
        for (const char *named : {"815", "Bereich", "blatt=", "Link"})
            EXPECT_EQ(student.find(named), std::string::npos) << named;
        const std::string key = latex.substr(solutions, 2000);
        EXPECT_NE(key.find("{Lösungen, Blatt 815, Gruppe "), std::string::npos);
        EXPECT_NE(key.find("Blatt 815 $\\cdot$ Bereich $-$6 bis 6"),
                  std::string::npos);
    }
    int group_sum = 0;
    for (const SheetExercise &e : document.groups[0]) {
        const ExerciseDocument written = exercise_document(document.link, e);
        const auto &last = written.solution.rows.back().back().back();
        int sum = 0;
        for (const int p : written.points)
            sum += p;
        group_sum += sum;
        EXPECT_NE(last.pieces.front().words.find("; zusammen " +
                                                 std::to_string(sum) + " BE."),
                  std::string::npos);
    }
    const std::string settings =
        "Blatt 815 \u00b7 Bereich \u22126 bis 6 \u00b7 "
        "gemischt";
    EXPECT_EQ(solutions_lines(document.link, document.groups[0]),
              (std::vector<std::string>{
                  settings, "Erwartungshorizont: zusammen " +
                                std::to_string(group_sum) + " BE"}));
    // Without it, nothing is added.
    SheetLink usual = document.link;
    usual.test = false;
    EXPECT_EQ(solutions_lines(usual, document.groups[0]),
              std::vector<std::string>{settings});
    EXPECT_EQ(
        exercise_document(usual, document.groups[0][0]).solution.rows.size(),
        usual.kind->document(document.groups[0][0]).solution.rows.size());
    EXPECT_EQ(student_footer(document.link, "A"), "Gruppe A");
}

// The task is said once a group, and asks for the point of intersection
// only where the teacher chose intersecting lines.
TEST(Task, OnceAGroupAndFittedToThePositions)
{
    struct Row {
        const char *fragment;
        bool asks_for_point;
    };
    const Row rows[] = {
        {"#blatt=3&art=gemischt&anzahl=4&gruppen=2&v=2", true},
        {"#blatt=3&art=gemischt&lagen=ip&anzahl=4&gruppen=2&v=2", false},
        {"#blatt=3&art=gemischt&lagen=sw&anzahl=4&gruppen=2&v=2", true},
    };
    for (const Row &row : rows) {
        const SheetDocument document =
            draw_document(*read_sheet_link(row.fragment).link, no_progress());
        const std::string task = task_text(document.link);
        EXPECT_EQ(task.find("Schnittpunkts") != std::string::npos,
                  row.asks_for_point)
            << row.fragment;
        const std::string latex = latex_sheet(document);
        std::size_t uses = 0;
        for (std::size_t at = latex.find("\\Auftrag\\par");
             at != std::string::npos; at = latex.find("\\Auftrag\\par", at + 1))
            uses++;
        EXPECT_EQ(uses, 2u) << row.fragment; // once for each group
    }
}

// The footers name the sheet, the group and the page, as a teacher reads
// them, and no more: a test's student pages not even the sheet.
TEST(Footers, NameTheSheetTheGroupAndThePage)
{
    struct Row {
        const char *fragment;
        const char *group;
        const char *student;
        const char *solutions;
    };
    const Row rows[] = {
        {"#blatt=4711&gruppen=2&v=3", "A", "Blatt 4711, Gruppe A",
         "Lösungen, Blatt 4711, Gruppe A"},
        {"#blatt=4711&gruppen=2&art=gemischt&lagen=sw&zahlen=wiederholt&v=3",
         "B", "Blatt 4711, Gruppe B", "Lösungen, Blatt 4711, Gruppe B"},
        {"#blatt=123456&v=3", "", "Blatt 123\u202f456",
         "Lösungen, Blatt 123\u202f456"},
        {"#blatt=815&gruppen=2&klassenarbeit=1&v=3", "A", "Gruppe A",
         "Lösungen, Blatt 815, Gruppe A"},
        {"#blatt=815&klassenarbeit=1&v=3", "", "", "Lösungen, Blatt 815"},
    };
    for (const Row &row : rows) {
        const SheetLink link = *read_sheet_link(row.fragment).link;
        EXPECT_EQ(student_footer(link, row.group), row.student) << row.fragment;
        EXPECT_EQ(solutions_footer(link, row.group), row.solutions)
            << row.fragment;
    }
    const std::string page = page_number_text("1", "2");
    EXPECT_EQ(footer_text("Blatt 4711, Gruppe A", page),
              "Blatt 4711, Gruppe A, Seite 1 von 2");
    EXPECT_EQ(footer_text("", page), "Seite 1 von 2");
    EXPECT_EQ(footer_text("Blatt 4711", ""), "Blatt 4711");
}

// The Lösungsblatt says once, under its heading, what makes the sheet
// again; the footers do not.
TEST(Footers, TheSettingsStandUnderTheSolutionsHeading)
{
    struct Row {
        const char *fragment;
        const char *settings;
    };
    const Row rows[] = {
        {"#blatt=4711&gruppen=2&v=3", "Blatt 4711 · Bereich \u22126 bis 6"},
        {"#blatt=9&von=-20&bis=20&art=gemischt&lagen=sw&zahlen=wiederholt&v=3",
         "Blatt 9 · Bereich \u221220 bis 20 · gemischt (schneidend, "
         "windschief; Zahlen wiederholt)"},
    };
    for (const Row &row : rows) {
        const SheetDocument document =
            draw_document(*read_sheet_link(row.fragment).link, no_progress());
        ASSERT_EQ(document.problem, "") << row.fragment;
        for (const auto &group : document.groups)
            EXPECT_EQ(solutions_lines(document.link, group),
                      std::vector<std::string>{row.settings})
                << row.fragment;
    }
}

// Each part of a LaTeX sheet (a group's exercises, its solutions) begins
// on a page of its own numbered 1, and its footer counts the pages up to
// the label at its own end; the link stands only in comments.
TEST(LatexSheet, EachPartCountsItsOwnPages)
{
    const SheetDocument document = draw_document(
        *read_sheet_link("#blatt=8&art=gemischt&gruppen=2&v=3").link,
        no_progress());
    ASSERT_EQ(document.problem, "");
    const std::string latex = latex_sheet(document);
    const std::string body = latex.substr(latex.find("\\begin{document}"));
    std::vector<std::string> labels;
    for (std::size_t at = body.find("\\clearpage\n"); at != std::string::npos;
         at = body.find("\\clearpage\n", at + 1)) {
        const std::size_t next = body.find("\\clearpage\n", at + 1);
        const std::string part = body.substr(at, next - at);
        EXPECT_EQ(part.find("\\clearpage\n\\setcounter{page}{1}\n"), 0u);
        const std::size_t named = part.find("\\Teilfusszeile{");
        ASSERT_NE(named, std::string::npos) << part.substr(0, 200);
        const std::size_t from = named + std::string("\\Teilfusszeile{").size();
        const std::string label =
            part.substr(from, part.find('}', from) - from);
        EXPECT_NE(part.find("Seite \\thepage{} von \\pageref{" + label + "}}"),
                  std::string::npos)
            << label;
        EXPECT_NE(part.find("\\label{" + label + "}\n"), std::string::npos)
            << label;
        labels.push_back(label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Aufgaben-A", "Loesungen-A",
                                                "Aufgaben-B", "Loesungen-B"}));
    std::size_t start = 0;
    while (start < latex.size()) {
        const std::size_t end = latex.find('\n', start);
        const std::string line = latex.substr(start, end - start);
        if (line.find("blatt=") != std::string::npos) {
            EXPECT_EQ(line.rfind("% ", 0), 0u) << line;
        }
        start = end + 1;
    }
    EXPECT_NE(latex.find("\n% geraden-aufgaben.html#blatt=8&"),
              std::string::npos);
}

namespace {

SheetDocument drawn(const std::string &fragment)
{
    const LinkReading reading = read_sheet_link(fragment);
    EXPECT_TRUE(reading.link) << fragment << ": " << reading.problem;
    return reading.link ? draw_document(*reading.link, no_progress())
                        : SheetDocument{};
}

// The labels of the parts of a LaTeX sheet, in their order: what each
// part's footer counts its pages up to.
std::vector<std::string> part_labels(const std::string &latex)
{
    const std::string named = "\\Teilfusszeile{";
    std::vector<std::string> labels;
    for (std::size_t at = latex.find(named, latex.find("\\begin{document}"));
         at != std::string::npos; at = latex.find(named, at + 1)) {
        const std::size_t from = at + named.size();
        labels.push_back(latex.substr(from, latex.find('}', from) - from));
    }
    return labels;
}

// The lines of `text`.
std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The lines of a text sheet that begin its parts: a group's head, its
// solutions, the answer key.
std::vector<std::string> text_heads(const std::string &text,
                                    const std::string &title)
{
    std::vector<std::string> heads;
    for (const std::string &line : lines_of(text))
        if (line.rfind(title, 0) == 0 || line.rfind("Lösungen", 0) == 0 ||
            line.rfind("Kurzlösungen", 0) == 0)
            heads.push_back(line);
    return heads;
}

// Each part of the sheet in the order its link asks for, in LaTeX and in
// text; the answer key always last. Where the solutions alone are asked
// for of a sheet that has none, it prints its exercises.
TEST(PrintOrder, ThePartsStandInTheLinksOrder)
{
    struct Row {
        const char *settings;
        std::vector<std::string> latex;
        std::vector<std::string> text;
    };
    const std::string a = "Identische Geraden im Raum \u2013 Gruppe A";
    const std::string b = "Identische Geraden im Raum \u2013 Gruppe B";
    const std::string key = "Kurzlösungen: Identische Geraden im Raum";
    const Row rows[] = {
        {"&gruppen=2",
         {"Aufgaben-A", "Loesungen-A", "Aufgaben-B", "Loesungen-B"},
         {a, "Lösungen der Gruppe A", b, "Lösungen der Gruppe B"}},
        {"&gruppen=2&druck=loesungen-zuletzt",
         {"Aufgaben-A", "Aufgaben-B", "Loesungen-A", "Loesungen-B"},
         {a, b, "Lösungen der Gruppe A", "Lösungen der Gruppe B"}},
        {"&gruppen=2&druck=nur-loesungen",
         {"Loesungen-A", "Loesungen-B"},
         {"Lösungen: Identische Geraden im Raum", "Lösungen der Gruppe A",
          "Lösungen der Gruppe B"}},
        {"&gruppen=2&loesungen=kurz",
         {"Aufgaben-A", "Aufgaben-B", "Kurzloesungen"},
         {a, b, key}},
        {"&gruppen=2&loesungen=kurz&druck=loesungen-zuletzt",
         {"Aufgaben-A", "Aufgaben-B", "Kurzloesungen"},
         {a, b, key}},
        {"&gruppen=2&loesungen=kurz&druck=nur-loesungen",
         {"Kurzloesungen"},
         {key}},
        {"&gruppen=2&loesungen=0&druck=nur-loesungen",
         {"Aufgaben-A", "Aufgaben-B"},
         {a, b}},
        {"&gruppen=1&druck=loesungen-zuletzt",
         {"Aufgaben", "Loesungen"},
         {"Identische Geraden im Raum", "Lösungen"}},
    };
    for (const Row &row : rows) {
        const std::string fragment =
            std::string("#blatt=8&anzahl=2") + row.settings + "&v=4";
        const SheetDocument document = drawn(fragment);
        ASSERT_EQ(document.problem, "") << fragment;
        const std::string latex = latex_sheet(document);
        EXPECT_EQ(part_labels(latex), row.latex) << fragment;
        // Every part that begins counts its pages from 1.
        std::size_t parts = 0;
        for (std::size_t at =
                 latex.find("\\clearpage\n\\setcounter{page}{1}\n");
             at != std::string::npos;
             at = latex.find("\\clearpage\n\\setcounter{page}{1}\n", at + 1))
            parts++;
        EXPECT_EQ(parts, row.latex.size()) << fragment;
        EXPECT_EQ(
            text_heads(text_sheet(document), "Identische Geraden im Raum"),
            row.text)
            << fragment;
    }
}

// The compact layout: "a)", "b)", ... "aa)" over the exercises and their
// solutions, two exercises to a row in half the width, each with room to
// write half as wide; the usual layout keeps "Aufgabe 3", one to a row.
TEST(CompactLayout, LabelsTheExercisesAndSetsThemTwoToARow)
{
    const SheetDocument compact =
        drawn("#blatt=8&anzahl=27&layout=kompakt&platz=kaestchen&hoehe=4&v=4");
    ASSERT_EQ(compact.problem, "");
    const std::string latex = latex_sheet(compact);
    EXPECT_NE(latex.find("\\newcommand{\\Aufgabentitel}{\\ifcase\\value{"
                         "aufgabe}\\or a)\\or b)\\or c)"),
              std::string::npos);
    // For every exercise a group may have, one added by hand too.
    EXPECT_NE(
        latex.find("\\or y)\\or z)\\or aa)\\or ab)\\or ac)\\or ad)\\fi}\n"),
        std::string::npos);
    const std::string exercises =
        latex.substr(0, latex.find("% ---- Lösungen"));
    const auto count = [&exercises](const std::string &what) {
        std::size_t n = 0;
        for (std::size_t at = exercises.find(what); at != std::string::npos;
             at = exercises.find(what, at + 1))
            n++;
        return n;
    };
    // 13 rows of two and the last exercise alone, in half the width.
    EXPECT_EQ(count("\\Reihe\n\\begin{aufgabe}"), 14u);
    EXPECT_EQ(count("\\end{aufgabe}\\hfill\n\\begin{aufgabe}"), 13u);
    EXPECT_EQ(count("\\Formel{g\\colon"), 27u);
    EXPECT_EQ(count("\\Formel{h\\colon"), 27u);
    EXPECT_EQ(count("\\qquad"), 0u);
    EXPECT_NE(latex.find("\\begin{minipage}[t]{0.48\\textwidth}"),
              std::string::npos);
    // Squares of 5 mm over 80 mm, 4 cm high.
    EXPECT_NE(latex.find("\\begin{picture}(80,40)"), std::string::npos);
    EXPECT_NE(latex.find("(5,0){17}{\\line(0,1){40}}"), std::string::npos);

    const std::string text = text_sheet(compact);
    for (const char *label : {"a)", "z)", "aa)"}) {
        std::size_t headings = 0;
        for (std::size_t at = text.find(std::string("\n") + label + "\n");
             at != std::string::npos;
             at = text.find(std::string("\n") + label + "\n", at + 1))
            headings++;
        EXPECT_EQ(headings, 2u) << label; // the exercise and its solution
    }
    EXPECT_EQ(text.find("Aufgabe 1"), std::string::npos);

    const SheetDocument usual = drawn("#blatt=8&anzahl=27&platz=kaestchen&v=4");
    const std::string usual_latex = latex_sheet(usual);
    EXPECT_NE(usual_latex.find("\\newcommand{\\Aufgabentitel}{Aufgabe "
                               "\\theaufgabe}"),
              std::string::npos);
    EXPECT_EQ(usual_latex.find("\\Reihe"), std::string::npos);
    EXPECT_NE(usual_latex.find("\\begin{picture}(170,60)"), std::string::npos);
    EXPECT_NE(text_sheet(usual).find("\nAufgabe 27\n"), std::string::npos);
}

// The answer key: after every group's exercises, under its title and the
// settings that make the sheet again, each group's heading and one line
// per exercise: its label and its answer, the position and what shows it.
TEST(AnswerKey, OneLinePerExerciseUnderEachGroupsHeading)
{
    const SheetDocument document =
        drawn("#blatt=815&anzahl=5&gruppen=2&loesungen=kurz&layout=kompakt&"
              "art=gemischt&v=4");
    ASSERT_EQ(document.problem, "");
    const SheetLink &link = document.link;
    const std::string text = text_sheet(document);
    const std::size_t key = text.find("\nKurzlösungen: Gegenseitige Lage");
    ASSERT_NE(key, std::string::npos);
    EXPECT_EQ(text.find("Lösungen der Gruppe"), std::string::npos);
    // The title and settings, then each group's heading and its lines,
    // each group after an empty line.
    const std::vector<std::string> lines = lines_of(text.substr(key + 1));
    ASSERT_GE(lines.size(), 17u);
    EXPECT_EQ(lines[0], "Kurzlösungen: Gegenseitige Lage von Geraden");
    EXPECT_EQ(lines[1],
              "Blatt 815 \u00b7 Bereich \u22126 bis 6 \u00b7 gemischt");
    for (std::size_t g = 0; g < 2; g++) {
        const std::size_t head = 3 + 7 * g;
        EXPECT_EQ(lines[head - 1], "");
        EXPECT_EQ(lines[head], g == 0 ? "Gruppe A" : "Gruppe B");
        for (std::size_t i = 0; i < 5; i++) {
            const ExerciseDocument written =
                exercise_document(link, document.groups[g][i]);
            const std::string &line = lines[head + 1 + i];
            const std::string label = exercise_label(link, i) + "  ";
            EXPECT_EQ(line.rfind(label, 0), 0u) << line;
            std::string art;
            std::string point;
            for (const auto &[name, value] : written.solution_data) {
                if (name == "art")
                    art = value;
                if (name == "punkt")
                    point = value;
            }
            const auto position = std::find_if(
                link.kind->positions.begin(), link.kind->positions.end(),
                [&art](const KindPosition &p) { return art == p.word; });
            ASSERT_NE(position, link.kind->positions.end()) << art;
            EXPECT_EQ(line.find(std::string(position->name) + ": "),
                      label.size())
                << line;
            if (!point.empty()) {
                std::string shown = "S(";
                for (const char c : point)
                    shown += c == ' '   ? std::string("\u2009|\u2009")
                             : c == '-' ? std::string("\u2212")
                                        : std::string(1, c);
                EXPECT_NE(line.find(shown + ")"), std::string::npos) << line;
            }
        }
    }
    EXPECT_EQ(lines[16], "");

    const std::string latex = latex_sheet(document);
    EXPECT_EQ(latex.find("\\begin{loesung}"), std::string::npos);
    const std::string part = latex.substr(latex.find("% ---- Kurzlösungen"));
    EXPECT_NE(part.find("\n  {Kurzlösungen, Blatt 815}\n"), std::string::npos);
    EXPECT_NE(part.find("\\Kopf{Kurzlösungen: Gegenseitige Lage von Geraden}{}"
                        "{Blatt 815 $\\cdot$ Bereich $-$6 bis 6 $\\cdot$ "
                        "gemischt}"),
              std::string::npos);
    const std::size_t a =
        part.find("\\Kurzgruppe{Gruppe A}\n\\Kurzloesung{a)}{");
    const std::size_t b =
        part.find("\\Kurzgruppe{Gruppe B}\n\\Kurzloesung{a)}{");
    EXPECT_NE(a, std::string::npos);
    EXPECT_NE(b, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_NE(part.find("\\Kurzloesung{e)}{", b), std::string::npos);

    // A sheet of one group names none.
    const SheetDocument one = drawn("#blatt=815&anzahl=3&loesungen=kurz&v=4");
    ASSERT_EQ(one.problem, "");
    EXPECT_EQ(latex_sheet(one).find("\\Kurzgruppe{"), std::string::npos);
    const std::string one_text = text_sheet(one);
    EXPECT_EQ(one_text.find("Gruppe"), std::string::npos);
    EXPECT_NE(one_text.find("\n\nAufgabe 1  identisch: "), std::string::npos);
}

} // namespace

namespace {

std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + 1))
        n++;
    return n;
}

// Where the link puts the Schrägbild, every output but the text has it:
// LaTeX one TikZ picture per solution or per exercise, Moodle an image in
// each feedback with its file beside it.
TEST(Pictures, StandWhereTheLinkPutsThem)
{
    struct Case {
        const char *bild;
        std::size_t latex; // pictures in the LaTeX of 2 × 3 exercises
        std::size_t moodle;
    };
    const Case cases[] = {
        {"", 6, 6},
        {"&bild=loesung", 6, 6},
        {"&bild=aufgabe", 6, 0},
        {"&bild=beides", 12, 6},
        {"&bild=keins", 0, 0},
    };
    for (const Case &c : cases) {
        const std::string fragment =
            std::string("#blatt=815&anzahl=3&gruppen=2&art=gemischt") + c.bild +
            "&v=4";
        const SheetDocument document =
            draw_document(*read_sheet_link(fragment).link, no_progress());
        ASSERT_EQ(document.problem, "");
        EXPECT_EQ(occurrences(latex_sheet(document), "\\begin{tikzpicture}"),
                  c.latex)
            << fragment;
        const std::string moodle = moodle_sheet(document);
        EXPECT_EQ(occurrences(moodle, "@@PLUGINFILE@@/schraegbild.svg"),
                  c.moodle)
            << fragment;
        EXPECT_EQ(occurrences(moodle, "<file name=\"schraegbild.svg\""),
                  c.moodle);
        EXPECT_EQ(text_sheet(document).find("LE ="), std::string::npos);
    }
    // Without grid squares, the TikZ draws no line in the grid's colour.
    const SheetDocument plain = draw_document(
        *read_sheet_link("#blatt=815&anzahl=3&art=gemischt&raster=0&v=4").link,
        no_progress());
    EXPECT_EQ(latex_sheet(plain).find("\\draw[raster"), std::string::npos);
}

} // namespace
