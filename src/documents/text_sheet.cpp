// The plain-text sheet: the paragraphs and formulas of the sheet's kind,
// written as text, its parts in the order the link asks for.
#include "documents/text_sheet.h"

#include "document/math_text.h"
#include "kinds/kind.h"

#include <algorithm>

namespace {

std::string exercise_part(const SheetDocument &document, std::size_t g)
{
    const SheetLink &link = document.link;
    const std::string group = group_letter(link, g);
    std::string out =
        sheet_title(link) +
        (group.empty() ? "" : std::string(" \u2013 ") + group_heading(group)) +
        "\n";
    if (!link.line.empty())
        out += link.line + "\n";
    out += student_footer(link, group) + "\n\n" +
           paragraphs_text({link.kind->names}) + task_text(link) + "\n";
    const auto &exercises = document.groups[g];
    for (std::size_t i = 0; i < exercises.size(); i++) {
        out += std::string("\n") + exercise_label(link, i) + "\n";
        for (const Math &formula : exercise_document(link, exercises[i]).given)
            out += math_text(formula) + "\n";
    }
    return out;
}

std::string solutions_part(const SheetDocument &document, std::size_t g)
{
    const SheetLink &link = document.link;
    const std::string group = group_letter(link, g);
    const auto &exercises = document.groups[g];
    std::string out = "L\u00f6sungen" +
                      (group.empty() ? std::string() : " der Gruppe " + group) +
                      "\n";
    for (const std::string &line : solutions_lines(link, exercises))
        out += line + "\n";
    for (std::size_t i = 0; i < exercises.size(); i++)
        out += std::string("\n") + exercise_label(link, i) + "\n" +
               paragraphs_text(reading_order(
                   exercise_document(link, exercises[i]).solution));
    return out;
}

// The answer key: under each group's heading one line per exercise, its
// heading in a column as wide as the widest (a heading is ASCII, a byte
// a column), then its answer.
std::string answer_key_part(const SheetDocument &document)
{
    const SheetLink &link = document.link;
    std::size_t column = 0;
    for (const auto &group : document.groups)
        for (std::size_t i = 0; i < group.size(); i++)
            column = std::max(column, exercise_label(link, i).size() + 2);
    std::string out =
        answer_key_title(link) + "\n" + settings_text(link) + "\n";
    for (std::size_t g = 0; g < document.groups.size(); g++) {
        const std::string group = group_heading(group_letter(link, g));
        out += "\n";
        if (!group.empty())
            out += group + "\n";
        const auto &exercises = document.groups[g];
        for (std::size_t i = 0; i < exercises.size(); i++) {
            std::string label = exercise_label(link, i);
            label.resize(column, ' ');
            out += label + paragraphs_text(
                               {exercise_document(link, exercises[i]).brief});
        }
    }
    return out;
}

} // namespace

std::string text_sheet(const SheetDocument &document)
{
    const SheetLink &link = document.link;
    // As on the pages: each group's exercises, then its solutions, or all
    // solutions after all exercises, or the solutions alone, under their
    // title; the answer key last. A sheet without solutions shows its
    // exercises whatever the order.
    const PrintOrder order = printed_order(link);
    const bool by_group = order == PrintOrder::by_group;
    const bool exercises = order != PrintOrder::solutions_only;
    std::string out;
    // Each part after an empty line.
    const auto add = [&out](const std::string &part) {
        if (!out.empty())
            out += "\n";
        out += part;
    };
    if (!exercises && link.solutions)
        add(solutions_title(link) + "\n");
    const std::size_t groups = document.groups.size();
    for (std::size_t g = 0; g < groups; g++) {
        if (exercises)
            add(exercise_part(document, g));
        if (link.solutions && by_group)
            add(solutions_part(document, g));
    }
    for (std::size_t g = 0; g < groups && link.solutions && !by_group; g++)
        add(solutions_part(document, g));
    if (link.answer_key)
        add(answer_key_part(document));
    return out + "\nLink: geraden-aufgaben.html" + sheet_fragment(link) + "\n";
}
