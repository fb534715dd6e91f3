// Totals and sheets in the words the page reads; every kind's exercises
// are written the same way, as the kind's document of them.
#include "documents/sheet_json.h"

#include "document/form_json.h"
#include "document/json_writer.h"
#include "document/paragraphs_json.h"
#include "documents/sheet_document.h"
#include "kinds/kind.h"
#include "search/exercise_search.h"

namespace {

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
    json.key("practice");
    write_forms(json, kind.practice(e));
    add_data(json, "exerciseData", document.exercise_data);
    add_data(json, "solutionData", document.solution_data);
}

void add_strings(JsonWriter &json, std::string_view key,
                 const std::vector<std::string> &texts)
{
    json.key(key);
    json.begin_array();
    for (const std::string &text : texts)
        json.string(text);
    json.end_array();
}

// The words of the sheet of `link` that stand around its exercises, in a
// range of `total` identical exercises.
void add_words(JsonWriter &json, const SheetLink &link, std::int64_t total)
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
    std::vector<std::string> footers;
    std::vector<std::string> solutions_footers;
    std::vector<std::string> group_headings;
    for (std::size_t g = 0; g < static_cast<std::size_t>(link.groups); g++) {
        const std::string group = group_letter(link, g);
        footers.push_back(student_footer(link, group));
        solutions_footers.push_back(solutions_footer(link, group));
        group_headings.push_back(group_heading(group));
    }
    add_strings(json, "groupHeadings", group_headings);
    json.key("sheetName");
    json.string(sheet_name());
    add_strings(json, "nameFields", name_fields());
    // The page numbers its pages once it has laid them out.
    json.key("pageNumber");
    json.string(page_number_text("{seite}", "{seiten}"));
    add_strings(json, "footers", footers);
    add_strings(json, "solutionsFooters", solutions_footers);
    json.key("solutionsTitle");
    json.string(solutions_title(link));
    const NumbersWords numbers = numbers_words(link, total);
    json.key("numbers");
    json.begin_object();
    json.key("before");
    json.string(numbers.before);
    json.key("after");
    json.string(numbers.after);
    json.end_object();
}

void add_sheet_exercise(JsonWriter &json, const SheetLink &link,
                        std::size_t place, const SheetExercise &e)
{
    json.begin_object();
    json.key("heading");
    json.string(exercise_heading(std::to_string(place)));
    if (e.number != 0) {
        json.key("label");
        json.string(number_label(link, place, e.number));
    }
    add_document(json, link, e);
    json.end_object();
}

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

std::string total_json(ValueRange range, const ExerciseTotal &total)
{
    JsonWriter json;
    json.begin_object();
    json.integer_field("count", total.count);
    json.word_field("state", state_word(total.state));
    json.word_field("reason", reason_word(why_no_exercise(range)));
    json.end_object();
    return json.text();
}

std::string document_json(const SheetDocument &document)
{
    JsonWriter json;
    json.begin_object();
    json.key("problem");
    json.string(document.problem);
    json.key("status");
    json.string(document.status);
    json.word_field("offer", offer_word(document.offer));
    json.integer_field("largest", document.largest);
    add_words(json, document.link, document.total);
    add_groups(json, document.link, document.groups);
    std::vector<std::string> lines;
    lines.reserve(document.groups.size());
    for (const auto &group : document.groups)
        lines.push_back(solutions_line(document.link, group));
    add_strings(json, "solutionsLines", lines);
    json.end_object();
    return json.text();
}
