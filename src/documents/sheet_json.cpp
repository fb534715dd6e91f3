// Totals and sheets in the words the page reads; every kind's exercises
// are written the same way, as the kind's document of them.
#include "documents/sheet_json.h"

#include "document/form_json.h"
#include "document/json_writer.h"
#include "document/paragraphs_json.h"
#include "document/picture_json.h"
#include "documents/sheet_document.h"
#include "kinds/kind.h"
#include "search/exercise_search.h"

namespace {

// The words are what the page compares with, as total_json promises them, so changing one changes
// the interface. The switch has no default, so that a compiler that warns of unhandled enumerators
// points here when a state is added. A value outside the enumerators falls through to "stopped",
// which does not claim an exact count.
const char *state_word(CountState state)
{
    switch (state) {
    case CountState::exact:
        return "exact";
    case CountState::limit_reached:
        return "limit";
    case CountState::stopped:
        return "stopped";
    }
    return "stopped";
}

// Built like state_word, but a value outside the enumerators reads as "none", so no reason is
// given.
const char *reason_word(EmptyReason reason)
{
    switch (reason) {
    case EmptyReason::none:
        return "none";
    case EmptyReason::empty_range:
        return "empty_range";
    case EmptyReason::too_few_values:
        return "too_few_values";
    case EmptyReason::no_factor:
        return "no_factor";
    case EmptyReason::values_too_large:
        return "values_too_large";
    }
    return "none";
}

// Of these words only "fewer" gives a meaning to the "largest" that document_json writes beside
// it.
const char *offer_word(SheetOffer offer)
{
    switch (offer) {
    case SheetOffer::none:
        return "none";
    case SheetOffer::fewer:
        return "fewer";
    case SheetOffer::nearest:
        return "nearest";
    }
    return "none";
}

// Data attributes as an object of strings, which the page sets as they are.
void add_data(JsonWriter &json, std::string_view key,
              const DataAttributes &data)
{
    // Writes one member, so the caller must have an object open; without attributes its value is
    // an empty object, not a missing key.
    json.key(key);
    json.begin_object();
    for (const auto &[name, value] : data) {
        json.key(name);
        json.string(value);
    }
    json.end_object();
}

// What the exercise shows and its worked solution, as the page draws
// them.
void add_document(JsonWriter &json, const SheetLink &link,
                  const SheetExercise &e)
{
    const ExerciseKind &kind = *link.kind;
    // Taken from exercise_document and not from the kind itself, since that adds the
    // Bewertungseinheiten to the solution of a test.
    const ExerciseDocument document = exercise_document(link, e);
    json.key("lines");
    json.begin_array();
    for (const Math &formula : document.given)
        write_math(json, formula);
    json.end_array();
    json.key("solution");
    write_solution(json, document.solution);
    json.key("narrowFirst");
    json.boolean(document.solution.narrow_first);
    json.key("brief");
    write_paragraphs(json, {document.brief});
    json.key("practice");
    write_forms(json, kind.practice(e));
    add_data(json, "exerciseData", document.exercise_data);
    add_data(json, "solutionData", document.solution_data);
    // Without a picture the key is left out, not written as null, so a reader has to test whether
    // it is there; the same holds for "taskPicture".
    if (const auto picture = solution_picture(link, document)) {
        json.key("solutionPicture");
        write_drawing(json, *picture);
    }
    if (const auto picture = task_picture(link, document)) {
        json.key("taskPicture");
        write_drawing(json, *picture);
    }
}

// Writes a bare array without a key, so that it can stand inside another array, as document_json
// needs for the lines of each group.
void write_strings(JsonWriter &json, const std::vector<std::string> &texts)
{
    json.begin_array();
    for (const std::string &text : texts)
        json.string(text);
    json.end_array();
}

void add_strings(JsonWriter &json, std::string_view key,
                 const std::vector<std::string> &texts)
{
    json.key(key);
    write_strings(json, texts);
}

// The footers of a part's pages, of `words`: for a part of one page, and
// with the page's number, which the page fills in once it has laid the
// part out.
void add_footer(JsonWriter &json, const std::string &words)
{
    json.begin_object();
    json.key("onePage");
    // An empty page number makes footer_text end after the words: "Blatt 4711, Gruppe A".
    json.string(footer_text(words, ""));
    json.key("pages");
    // The placeholders pass through page_number_text like real numbers, giving "Blatt 4711, Gruppe
    // A, Seite {seite} von {seiten}". The page finds them by these exact names.
    json.string(footer_text(words, page_number_text("{seite}", "{seiten}")));
    json.end_object();
}

// The footers of every group's pages, written by `footer`.
void add_footers(JsonWriter &json, std::string_view key, const SheetLink &link,
                 std::string (*footer)(const SheetLink &, std::string_view))
{
    json.key(key);
    json.begin_array();
    // Counts the groups the link asks for, not the drawn ones, so the footers are there even when
    // no exercise could be drawn.
    for (std::size_t g = 0; g < static_cast<std::size_t>(link.groups); g++)
        add_footer(json, footer(link, group_letter(link, g)));
    json.end_array();
}

// The words of the sheet of `link` that stand around its exercises.
void add_words(JsonWriter &json, const SheetLink &link)
{
    const ExerciseKind &kind = *link.kind;
    json.key("title");
    json.string(sheet_title(link));
    json.key("task");
    json.string(task_text(link));
    json.key("names");
    write_paragraphs(json, {kind.names});
    json.key("practiceHelp");
    write_paragraphs(json, kind.practice_help);
    std::vector<std::string> group_headings;
    group_headings.reserve(static_cast<std::size_t>(link.groups));
    // A sheet of one group still gets one entry, the empty string, so that index g fits the
    // headings and both lists of footers alike.
    for (std::size_t g = 0; g < static_cast<std::size_t>(link.groups); g++)
        group_headings.push_back(group_heading(group_letter(link, g)));
    add_strings(json, "groupHeadings", group_headings);
    json.key("sheetName");
    json.string(sheet_name());
    add_strings(json, "nameFields", name_fields());
    // student_footer and solutions_footer share one signature, so the same loop writes both lists.
    add_footers(json, "footers", link, student_footer);
    add_footers(json, "solutionsFooters", link, solutions_footer);
    json.key("solutionsTitle");
    json.string(solutions_title(link));
    json.key("answerKeyTitle");
    json.string(answer_key_title(link));
    json.key("answerKeyFooter");
    // One footer object and not an array: answer_key_footer takes no group, as the key has the
    // same footer throughout.
    add_footer(json, answer_key_footer(link));
}

// `place` counts from 1; a 0 would wrap around in the subtraction below, as it is unsigned.
void add_sheet_exercise(JsonWriter &json, const SheetLink &link,
                        std::size_t place, const SheetExercise &e)
{
    json.begin_object();
    json.key("heading");
    // exercise_label counts from 0: place 3 passes index 2 and gives "Aufgabe 3", or "c)" in the
    // compact layout.
    json.string(exercise_label(link, place - 1));
    add_document(json, link, e);
    json.end_object();
}

// Groups and exercises keep their order, and nothing but the position in the arrays tells the page
// which group an exercise belongs to.
void add_groups(JsonWriter &json, const SheetLink &link,
                const SheetGroups &groups)
{
    json.key("groups");
    json.begin_array();
    for (const auto &group : groups) {
        json.begin_array();
        for (std::size_t i = 0; i < group.size(); i++)
            add_sheet_exercise(json, link, i + 1, group[i]);
        json.end_array();
    }
    json.end_array();
}

} // namespace

std::string turned_picture_json(const SheetLink &link,
                                const SheetExercise &exercise,
                                const PictureView &view)
{
    // Only the scene is needed here, so the kind is asked directly, without the additions of
    // exercise_document.
    const Scene scene = link.kind->document(exercise).picture;
    JsonWriter json;
    // Either lines or points are enough for a drawing; only a scene with neither becomes null.
    if (scene.lines.empty() && scene.points.empty())
        json.null();
    else
        write_drawing(json, draw_scene(scene, view, {link.grid, true}));
    return json.text();
}

std::string total_json(ValueRange range, const ExerciseTotal &total)
{
    JsonWriter json;
    json.begin_object();
    json.integer_field("count", total.count);
    json.word_field("state", state_word(total.state));
    // The reason comes from the range alone, not from the total, so a count that was stopped at 0
    // does not by itself produce one.
    json.word_field("reason", reason_word(why_no_exercise(range)));
    json.end_object();
    return json.text();
}

std::string document_json(const SheetDocument &document)
{
    JsonWriter json;
    json.begin_object();
    // Every key is written whether the sheet was drawn or not, so the page reads one shape and
    // tells the cases apart by an empty "problem".
    json.key("problem");
    json.string(document.problem);
    json.key("status");
    json.string(document.status);
    json.word_field("offer", offer_word(document.offer));
    json.integer_field("largest", document.largest);
    // printed_order and not the link's own order: "druck=nur-loesungen" with "loesungen=0" would
    // leave nothing to print, so it is written as "gruppen".
    json.word_field("printOrder", order_word(printed_order(document.link)));
    add_words(json, document.link);
    add_groups(json, document.link, document.groups);
    json.key("solutionsLines");
    json.begin_array();
    // Runs over the drawn groups, in step with "groups", because solutions_lines needs their
    // exercises to sum the Bewertungseinheiten of a test.
    for (const auto &group : document.groups)
        write_strings(json, solutions_lines(document.link, group));
    json.end_array();
    json.end_object();
    return json.text();
}
