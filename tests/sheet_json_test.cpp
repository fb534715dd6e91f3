// JSON as the page reads it: the writer's commas and nesting, totals, and
// the sheets of both kinds in one form, with why there is none.
#include "document/json_writer.h"
#include "documents/sheet_json.h"
#include "exercise_fixtures.h"
#include "kinds/identical/identical_kind.h"
#include "kinds/lines/line_exercise.h"
#include "kinds/positions/positions_kind.h"
#include "search/exercise_numbers.h"
#include "sheets/mixed_sheet.h"
#include "sheets/worksheet.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// `json` without the members that hold words and formulas, which the
// document's own tests check: each "key": value with key among `keys`.
std::string without_documents(const std::string &json)
{
    // Copies stretches of json to out and jumps over the values of the named members, found by
    // text search and not by parsing: {"a":1,"title":"x","b":2} becomes {"a":1,"b":2}. The walk
    // relies on well-formed JSON, as nothing here checks that brackets match.
    std::string out;
    std::size_t i = 0;
    while (i < json.size()) {
        // npos is the largest std::size_t, so it is the start value for finding the smallest
        // position: a key that does not occur gives npos as well, which is never below found.
        std::size_t found = std::string::npos;
        // The keys carry their leading comma, closing quote and colon. So "heading" as the first
        // member of an exercise stays in the result, while the same name after a comma goes, and
        // ,"solution": does not hit "solutionData" or "solutionsLines".
        for (const char *key :
             {",\"title\":", ",\"task\":", ",\"names\":", ",\"footers\":",
              ",\"groupHeadings\":", ",\"sheetName\":", ",\"nameFields\":",
              ",\"heading\":", ",\"practiceHelp\":", ",\"solutionsFooters\":",
              ",\"solutionsTitle\":", ",\"lines\":", ",\"solution\":",
              ",\"practice\":", ",\"brief\":", ",\"answerKeyTitle\":",
              ",\"answerKeyFooter\":", ",\"solutionPicture\":",
              ",\"taskPicture\":"}) {
            const std::size_t at = json.find(key, i);
            if (at < found)
                found = at;
        }
        if (found == std::string::npos) {
            out += json.substr(i);
            break;
        }
        // The copy ends before the comma in front of the key, so that comma goes with its member
        // and the rest keeps its commas right.
        out += json.substr(i, found - i);
        // No key in the list has a colon in its name, so the first colon after found ends the key
        // and k starts on the value.
        std::size_t k = json.find(':', found) + 1;
        int depth = 0;
        bool quoted = false;
        for (; k < json.size(); k++) {
            const char c = json[k];
            if (quoted) {
                // An escape takes two characters, so the second is stepped over: the \" in a title
                // must not end the string.
                if (c == '\\')
                    k++;
                else if (c == '"')
                    quoted = false;
            } else if (c == '"') {
                quoted = true;
            } else if (c == '[' || c == '{') {
                depth++;
            } else if (c == ']' || c == '}') {
                // At depth 0 this bracket closes the object around the member, which was its last.
                // k stays on it, so it is copied with the next stretch.
                if (depth == 0)
                    break;
                depth--;
            } else if (c == ',' && depth == 0) {
                // The comma is left for the next round, whose search begins on it. With two
                // dropped members in a row the second is found at i itself, and nothing is copied
                // between them.
                break;
            }
        }
        i = k;
    }
    return out;
}

// A drawn sheet of `link` with the range's identical `total`.
SheetDocument drawn(const SheetLink &link, std::int64_t total,
                    const LineGroups &groups)
{
    // The total and the groups are put in by hand, so the tests choose their exercises themselves
    // and do not depend on what a sheet number draws.
    SheetDocument document = undrawn(link, "");
    document.total = total;
    document.groups = sheet_groups(groups);
    return document;
}

TEST(JsonWriter, PutsCommasBetweenMembersAndNothingElse)
{
    JsonWriter json;
    json.begin_object();
    json.key("empty");
    // An empty array counts as a written value too: the member after it needs its comma, and
    // nothing may stand between the brackets.
    json.begin_array();
    json.end_array();
    json.integer_field("n", -7);
    json.key("nested");
    json.begin_array();
    // integers writes a whole array as one value, so it takes a single comma in the outer array.
    json.integers(std::array<int, 2>{1, 2});
    json.begin_object();
    json.end_object();
    json.boolean(false);
    json.word("w");
    json.end_array();
    json.word_field("last", "x");
    json.end_object();
    EXPECT_EQ(
        json.text(),
        R"({"empty":[],"n":-7,"nested":[[1,2],{},false,"w"],"last":"x"})");
}

TEST(JsonWriter, EscapesTextAsJsonRequires)
{
    JsonWriter json;
    json.begin_array();
    json.string("Zähler \"k\" \\ a\tb\n");
    json.end_array();
    EXPECT_EQ(json.text(), R"(["Zähler \"k\" \\ a\u0009b\u000a"])");
}

// The words around the exercises and each exercise's lines, which the
// page draws as they come.
TEST(SheetJson, CarriesTheWordsAndFormulasOfTheSheet)
{
    const SheetSettings settings{{1, 12}, 36, 1, 1, 5};
    // Dereferenced unchecked, so the range 1 to 12 has to have an exercise 1.
    const Exercise first = *exercise_at(settings.range, 1);
    const Sheet sheet{SheetProblem::none,
                      {{{1, first, identical_solution(first)}}}};
    const std::string json = document_json(
        drawn(link_of(settings, identical_kind()), 36, sheet.groups));
    EXPECT_NE(json.find(R"("title":"Identische Geraden im Raum",)"
                        R"("task":"Zeigen Sie, dass die Geraden g und h )"
                        R"(identisch sind.","names":[{"step":0,"pieces":[)"
                        R"({"f":["r","g",["o",":"],["v","x"],["o","="],)"
                        R"(["v","a"],["o","+"],"r",["o","·"],["v","u"]]},)"
                        R"(" mit Stützvektor ",)"),
              std::string::npos)
        << json;
    // The columns are the first six numbers of the exercise: x = (1, 3, 9) + r · (6, 5, 2).
    EXPECT_NE(json.find(R"("lines":[["r","g",["o",":"],["v","x"],["o","="],)"
                        R"(["c",["r",1],["r",3],["r",9]],["o","+"],"r",)"
                        R"(["o","·"],["c",["r",6],["r",5],["r",2]]],)"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("solution":[[[{"step":1,"pieces":[)"
                        R"({"t":["(1) Richtungsvektoren: ",{"f":)"),
              std::string::npos)
        << json;
    const SheetSettings mixed{{-20, 20}, 912, 2, 2, 31};
    // Not const, because a title is set on it further down. The built-in title has to be checked
    // before that, as the link's own title takes its place.
    SheetLink link = link_of(mixed, positions_kind());
    EXPECT_NE(document_json(drawn(link, 912, {}))
                  .find(R"("title":"Gegenseitige Lage von Geraden")"),
              std::string::npos);
    // A teacher's title, the footers of both groups, for a part of one page
    // and of more, and the number of an identical exercise on its solution
    // alone.
    link.title = "Übung \"1\"";
    // Both groups start empty and group A stays so, yet headings and footers are expected for it
    // as well.
    const MixedSheet sheet_of_two{
        MixedProblem::none, {true, true, true, true}, 4, {{}, {}}};
    MixedSheet numbered = sheet_of_two;
    // The exercise has the number 17 but is expected under "Aufgabe 1": headings count within the
    // group, and the number goes into the data as nummer.
    numbered.groups[1].push_back({17, first, identical_solution(first)});
    const std::string words = document_json(drawn(link, 912, numbered.groups));
    EXPECT_NE(words.find(R"("title":"Übung \"1\"","task":"Untersuchen Sie )"),
              std::string::npos)
        << words;
    // {seite} and {seiten} are expected as they stand, braces included. The answer key has one
    // footer for the whole sheet, while the other footers come one per group.
    EXPECT_NE(
        words.find(R"("footers":[{"onePage":"Blatt 31, Gruppe A",)"
                   R"("pages":"Blatt 31, Gruppe A, Seite {seite} von )"
                   R"({seiten}"},{"onePage":"Blatt 31, Gruppe B",)"
                   R"("pages":"Blatt 31, Gruppe B, Seite {seite} von )"
                   R"({seiten}"}],"solutionsFooters":[{"onePage":)"
                   R"("Lösungen, Blatt 31, Gruppe A","pages":)"
                   R"("Lösungen, Blatt 31, Gruppe A, Seite {seite} von )"
                   R"({seiten}"},{"onePage":"Lösungen, Blatt 31, )"
                   R"(Gruppe B","pages":"Lösungen, Blatt 31, Gruppe B, )"
                   R"(Seite {seite} von {seiten}"}],)"
                   R"("solutionsTitle":"Lösungen: Übung \"1\"",)"
                   R"("answerKeyTitle":"Kurzlösungen: Übung \"1\"",)"
                   R"("answerKeyFooter":{"onePage":"Kurzlösungen, Blatt 31",)"
                   R"("pages":"Kurzlösungen, Blatt 31, Seite {seite} von )"
                   R"({seiten}"},"groups":)"),
        std::string::npos)
        << words;
    // Searching for neighbouring members as one string also pins their order, so moving one of
    // them in the JSON fails here.
    EXPECT_NE(words.find(R"("groupHeadings":["Gruppe A","Gruppe B"],)"
                         R"("sheetName":"Arbeitsblatt","nameFields":["Name:",)"
                         R"("Klasse:","Datum:"],"footers":)"),
              std::string::npos)
        << words;
    EXPECT_NE(words.find(R"({"heading":"Aufgabe 1","lines":)"),
              std::string::npos)
        << words;
    EXPECT_NE(words.find(R"("solutionData":{"nummer":"17",)"),
              std::string::npos)
        << words;
    // One list per group, here two alike. The words have a real minus sign (U+2212) in −20, unlike
    // the numbers in the data, which have a hyphen.
    EXPECT_NE(words.find(R"("solutionsLines":[["Blatt 31 · Bereich −20 bis )"
                         R"(20 · gemischt"],["Blatt 31 · Bereich −20 bis 20 )"
                         R"(· gemischt"]])"),
              std::string::npos)
        << words;
}

TEST(SheetJson, TotalsAndAnIdenticalSheet)
{
    EXPECT_EQ(total_json({-6, 6}, {912, CountState::exact}),
              R"({"count":912,"state":"exact","reason":"none"})");
    EXPECT_EQ(total_json({-12, 1}, {0, CountState::exact}),
              R"({"count":0,"state":"exact","reason":"no_factor"})");
    EXPECT_EQ(total_json({-20, 20}, {3000001, CountState::limit_reached}),
              R"({"count":3000001,"state":"limit","reason":"none"})");
    const SheetSettings settings{{1, 12}, 36, 1, 1, 5};
    const Exercise first = *exercise_at(settings.range, 1);
    const Sheet sheet{SheetProblem::none,
                      {{{1, first, identical_solution(first)}}}};
    // k and s follow from the twelve numbers in werte: (12, 10, 4) is 2 times (6, 5, 2), so k is
    // 2, and (7, 8, 11) less (1, 3, 9) is (6, 5, 2), so s is 1.
    EXPECT_EQ(without_documents(document_json(drawn(
                  link_of(settings, identical_kind()), 36, sheet.groups))),
              R"({"problem":"","status":"","offer":"none","largest":0,)"
              R"("printOrder":"gruppen",)"
              R"("groups":[[{"heading":"Aufgabe 1","narrowFirst":false,)"
              R"("exerciseData":{"nummer":"1","art":"identisch",)"
              R"("werte":"1 3 9 6 5 2 7 8 11 12 10 4"},"solutionData":)"
              R"({"nummer":"1","art":"identisch","k":"2","s":"1"}}]],)"
              R"("solutionsLines":[["Blatt 5 · Bereich 1 bis 12"]]})");
}

// One exercise of each position on a mixed sheet, and one whose equations
// I and II do not determine r and t, with the fields of their worked and
// written solutions.
TEST(SheetJson, MixedSheetWithEveryPosition)
{
    const ValueRange range{-20, 20};
    // Solves the exercise from its vectors. The result is dereferenced unchecked, so an exercise
    // added here must have a solution under NiceRules for the range.
    const auto item = [&](std::int64_t number, const Exercise &e) {
        return LineExercise{number, e, *solve_position(e, NiceRules{range})};
    };
    // The last two numbers are k = -2 and s = -3; the second line follows from them: (-6, -5, 5) -
    // 3 · (-3, -2, 2) = (3, 1, -1), and -2 · (-3, -2, 2) = (6, 4, -4).
    const Exercise identical = exercise_of({-6, -5, 5, -3, -2, 2, -2, -3});
    // (-8, -10, -12) is -2 times (4, 5, 6), but the points differ by (8, -5, -12), which is no
    // multiple of it: parallel and not identical.
    const Exercise parallel{{1, 2, 3},      {4, 5, 6}, {9, -3, -9},
                            {-8, -10, -12}, 0,         0};
    // With r = 1 and t = 1 both lines reach (5, 7, 9).
    const Exercise crossing{{1, 2, 3},    {4, 5, 6}, {-5, 14, -2},
                            {10, -7, 11}, 0,         0};
    const Exercise skew{{1, 2, 3}, {4, 5, 6}, {-5, 14, -3}, {10, -7, 11}, 0, 0};
    const Exercise by_i_and_iii{{1, -2, 7}, {2, 3, 5}, {9, 10, 16},
                                {4, 6, -1}, 0,         0};
    const SheetSettings settings{range, 912, 3, 2, 5};
    MixedSheet sheet{MixedProblem::none, {true, true, true, false}, 4, {}};
    sheet.groups = {{item(1, identical), item(0, parallel)},
                    {item(0, crossing), item(0, skew), item(0, by_i_and_iii)}};
    // The solution data differ by position: k and s for identical lines, k alone for parallel
    // ones, r and t for the others, and punkt where the lines meet. Headings start again at 1 in
    // the second group.
    EXPECT_EQ(
        without_documents(document_json(
            drawn(link_of(settings, positions_kind()), 912, sheet.groups))),
        R"({"problem":"","status":"","offer":"none","largest":0,)"
        R"("printOrder":"gruppen","groups":)"
        R"([[{"heading":"Aufgabe 1","narrowFirst":false,"exerciseData":)"
        R"({"nummer":"1","art":"identisch","werte":"-6 -5 5 -3 -2 2 3 1 )"
        R"(-1 6 4 -4"},"solutionData":{"nummer":"1","art":"identisch",)"
        R"("k":"-2","s":"-3"}},{"heading":"Aufgabe 2","narrowFirst":false,)"
        R"("exerciseData":{"art":"parallel","werte":"1 2 3 4 5 6 9 -3 -9 )"
        R"(-8 -10 -12"},"solutionData":{"art":"parallel","k":"-2"}}],)"
        R"([{"heading":"Aufgabe 1","narrowFirst":true,"exerciseData":)"
        R"({"art":"schneidend","werte":"1 2 3 4 5 6 -5 14 -2 10 -7 11"},)"
        R"("solutionData":{"art":"schneidend","r":"1","t":"1",)"
        R"("punkt":"5 7 9"}},{"heading":"Aufgabe 2","narrowFirst":true,)"
        R"("exerciseData":{"art":"windschief","werte":"1 2 3 4 5 6 -5 14 )"
        R"(-3 10 -7 11"},"solutionData":{"art":"windschief","r":"1",)"
        R"("t":"1"}},{"heading":"Aufgabe 3","narrowFirst":true,)"
        R"("exerciseData":{"art":"schneidend","werte":"1 -2 7 2 3 5 9 10 )"
        R"(16 4 6 -1"},"solutionData":{"art":"schneidend","r":"2",)"
        R"("t":"-1","punkt":"5 4 17"}}]],"solutionsLines":[["Blatt 5 · Bereich −20 bis 20 · )"
        R"(gemischt"],["Blatt 5 · Bereich −20 bis 20 · gemischt"]]})");
}

// A sheet that is none: why, and what the page offers instead.
TEST(SheetJson, ProblemsWithoutExercises)
{
    const SheetSettings settings{{1, 12}, 36, 7, 1, 5};
    SheetDocument none = undrawn(link_of(settings, identical_kind()),
                                 "Der Bereich \"1 bis 12\" hat zu wenige.");
    // Offer and largest are set by hand; a document from undrawn otherwise has "none" and 0, as
    // the sheets above show.
    none.offer = SheetOffer::fewer;
    none.largest = 6;
    EXPECT_EQ(
        without_documents(document_json(none)),
        R"({"problem":"Der Bereich \"1 bis 12\" hat zu wenige.",)"
        R"("status":"","offer":"fewer","largest":6,"printOrder":"gruppen",)"
        R"("groups":[],)"
        R"("solutionsLines":[]})");
}

} // namespace

namespace {

// The headings of a group's exercises: "Aufgabe 3", or in the compact
// layout letters, two of them after z.
TEST(SheetJson, CompactLayoutLabelsExercisesWithLetters)
{
    struct Case {
        bool compact;
        std::size_t index;
        const char *label;
    };
    // The index counts from 0. After z at 25 the letters go on in pairs: 29 is 26 + 3, so a and
    // the fourth letter, "ad)".
    const Case cases[] = {{false, 2, "Aufgabe 3"},
                          {true, 0, "a)"},
                          {true, 25, "z)"},
                          {true, 26, "aa)"},
                          {true, 29, "ad)"}};
    for (const Case &c : cases) {
        SheetLink link;
        link.compact = c.compact;
        EXPECT_EQ(exercise_label(link, c.index), c.label) << c.index;
    }
}

} // namespace
