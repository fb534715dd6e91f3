// The plain-text sheet, in the words of the page's pages.
#include "documents/text_sheet.h"

#include "documents/solution_tex.h"

namespace {

std::string vector_text(const Vector &v)
{
    return std::string("(") + shown_number(v[0]) + " | " + shown_number(v[1]) +
           " | " + shown_number(v[2]) + ")";
}

std::string multiple_text(std::int64_t k)
{
    if (k == 1)
        return "u";
    if (k == -1)
        return "\u2212u";
    return shown_number(k) + "\u00b7u";
}

const char *const roman[] = {"I", "II", "III"};

} // namespace

std::string line_text(const char *name, const char *parameter,
                      const Vector &point, const Vector &direction)
{
    return std::string(name) + ": x = " + vector_text(point) + " + " +
           parameter + " \u00b7 " + vector_text(direction);
}

std::string answer_text(const SheetExercise &exercise)
{
    const PositionSolution &s = exercise.solution;
    switch (s.position) {
    case Position::identical:
        return "identisch: w = " + multiple_text(s.k) +
               ", B liegt auf g (r = " + shown_number(s.point_r[0]) + ")";
    case Position::parallel:
        return "echt parallel: w = " + multiple_text(s.k) +
               ", B liegt nicht auf g";
    case Position::intersecting:
        return "schneidend in " + point_words("S", s.point) +
               " (r = " + shown_number(s.r) + ", t = " + shown_number(s.t) +
               ")";
    case Position::skew:
        return std::string("windschief: nicht kollinear, Widerspruch in ") +
               roman[s.check] + " (" + shown_number(s.check_left) + " \u2260 " +
               shown_number(s.check_right) + ")";
    }
    return "";
}

std::string text_sheet(const SheetDocument &document)
{
    const SheetLink &link = document.link;
    const char *task =
        link.kind == SheetKind::mixed
            ? "Untersuchen Sie die gegenseitige Lage der Geraden g und h. "
              "Berechnen Sie gegebenenfalls die Koordinaten des "
              "Schnittpunkts."
            : "Zeigen Sie, dass die Geraden g und h identisch sind.";
    std::string out;
    for (std::size_t g = 0; g < document.groups.size(); g++) {
        const std::string group =
            link.groups > 1 ? std::string(1, static_cast<char>('A' + g)) : "";
        out += std::string(g > 0 ? "\n" : "") + sheet_title(link) +
               (group.empty() ? "" : " \u2013 Gruppe " + group) + "\n";
        if (!link.line.empty())
            out += link.line + "\n";
        out += settings_text(link, group) + "\n";
        const auto &exercises = document.groups[g];
        for (std::size_t i = 0; i < exercises.size(); i++) {
            const Exercise &x = exercises[i].exercise;
            out += "\nAufgabe " + std::to_string(i + 1) + "\n" + task + "\n" +
                   line_text("g", "r", x.a, x.u) + "\n" +
                   line_text("h", "t", x.b, x.w) + "\n";
        }
        if (!link.solutions)
            continue;
        out += "\nL\u00f6sungen" +
               (group.empty() ? std::string() : " der Gruppe " + group) + "\n";
        for (std::size_t i = 0; i < exercises.size(); i++)
            out += "Aufgabe " + std::to_string(i + 1) + ": " +
                   answer_text(exercises[i]) + "\n";
    }
    return out + "\nLink: geraden-aufgaben.html" + sheet_fragment(link) + "\n";
}
