// The plain-text sheet: the paragraphs and formulas of the sheet's kind,
// written as text.
#include "documents/text_sheet.h"

#include "document/math_text.h"
#include "kinds/kind.h"

std::string text_sheet(const SheetDocument &document)
{
    const SheetLink &link = document.link;
    const ExerciseKind &kind = *link.kind;
    std::string out;
    for (std::size_t g = 0; g < document.groups.size(); g++) {
        const std::string group = group_letter(link, g);
        out +=
            std::string(g > 0 ? "\n" : "") + sheet_title(link) +
            (group.empty() ? ""
                           : std::string(" \u2013 ") + group_heading(group)) +
            "\n";
        if (!link.line.empty())
            out += link.line + "\n";
        out += student_footer(link, group) + "\n\n" +
               paragraphs_text({kind.names}) + task_text(link) + "\n";
        const auto &exercises = document.groups[g];
        for (std::size_t i = 0; i < exercises.size(); i++) {
            out += std::string("\n") + exercise_heading(std::to_string(i + 1)) +
                   "\n";
            for (const Math &formula :
                 exercise_document(link, exercises[i]).given)
                out += math_text(formula) + "\n";
        }
        if (!link.solutions)
            continue;
        out += "\nL\u00f6sungen" +
               (group.empty() ? std::string() : " der Gruppe " + group) + "\n";
        for (const std::string &line : solutions_lines(link, exercises))
            out += line + "\n";
        for (std::size_t i = 0; i < exercises.size(); i++)
            out += std::string("\n") + exercise_heading(std::to_string(i + 1)) +
                   "\n" +
                   paragraphs_text(reading_order(
                       exercise_document(link, exercises[i]).solution));
    }
    return out + "\nLink: geraden-aufgaben.html" + sheet_fragment(link) + "\n";
}
