// The plain-text sheet: the paragraphs and formulas of the sheet's kind,
// written as text.
#include "documents/text_sheet.h"

#include "document/math_text.h"
#include "kinds/lines/lines_document.h"

std::string text_sheet(const SheetDocument &document)
{
    const SheetLink &link = document.link;
    const std::string task = task_sentence(link.kind);
    std::string out;
    for (std::size_t g = 0; g < document.groups.size(); g++) {
        const std::string group =
            link.groups > 1 ? std::string(1, static_cast<char>('A' + g)) : "";
        out += std::string(g > 0 ? "\n" : "") + sheet_title(link) +
               (group.empty() ? "" : " \u2013 Gruppe " + group) + "\n";
        if (!link.line.empty())
            out += link.line + "\n";
        out += settings_text(link, group) + "\n\n" +
               paragraphs_text({names_paragraph()});
        const auto &exercises = document.groups[g];
        for (std::size_t i = 0; i < exercises.size(); i++) {
            const Exercise &x = exercises[i].exercise;
            out += "\nAufgabe " + std::to_string(i + 1) + "\n" + task + "\n" +
                   math_text(line_formula("g", "r", x.a, x.u)) + "\n" +
                   math_text(line_formula("h", "t", x.b, x.w)) + "\n";
        }
        if (!link.solutions)
            continue;
        out += "\nL\u00f6sungen" +
               (group.empty() ? std::string() : " der Gruppe " + group) + "\n";
        for (std::size_t i = 0; i < exercises.size(); i++)
            out +=
                "\nAufgabe " + std::to_string(i + 1) + "\n" +
                paragraphs_text(reading_order(worked_solution(exercises[i])));
    }
    return out + "\nLink: geraden-aufgaben.html" + sheet_fragment(link) + "\n";
}
