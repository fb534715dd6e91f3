// A link's sheet drawn by its kind, and the words around it that the pages
// and every document share.
#include "documents/sheet_document.h"

#include "kinds/kind.h"

#include <algorithm>

// `problem` should not be empty: document_for takes a document without a problem for a drawn one
// and would hand it out again.
SheetDocument undrawn(const SheetLink &link, std::string problem)
{
    SheetDocument document;
    document.link = link;
    document.problem = std::move(problem);
    return document;
}

// The braces fill the members in their declared order, what the kind draws first and then the
// link; `problem` is left empty, which marks the sheet as drawn.
SheetDocument draw_document(const SheetLink &link, ProgressAction progress,
                            std::optional<ExerciseTotal> known)
{
    return {link.kind->draw(settings_of(link, -1), progress, known), link};
}

SheetDocument document_for(const SheetLink &link, const SheetDocument &shown,
                           ProgressAction progress,
                           std::optional<ExerciseTotal> known)
{
    // Two links count as the same sheet when their fragments are equal. A setting that changes the
    // drawing must therefore show in the fragment, or a stale sheet would be returned.
    if (shown.problem.empty() &&
        sheet_fragment(shown.link) == sheet_fragment(link))
        return shown;
    return draw_document(link, progress, known);
}

std::string sheet_title(const SheetLink &link)
{
    if (!link.title.empty())
        return link.title;
    return link.kind->title;
}

std::string settings_text(const SheetLink &link)
{
    std::string text = "Blatt " + shown_number(link.sheet_number) +
                       " \u00b7 Bereich " + shown_range(link.lower, link.upper);
    const auto &positions = link.kind->positions;
    // A kind with neither positions nor repeatable numbers gets only the sheet number and range,
    // without its `art`.
    if (!positions.empty() || link.kind->numbers_may_repeat) {
        std::string choices;
        // Looks only at as many entries of `link.positions` as the kind has positions. If all are
        // chosen, or the kind has none, no names are listed.
        const bool all = std::all_of(link.positions.begin(),
                                     link.positions.begin() +
                                         static_cast<long>(positions.size()),
                                     [](bool chosen) { return chosen; });
        if (!all) {
            for (std::size_t p = 0; p < positions.size(); p++)
                if (link.positions[p])
                    choices += (choices.empty() ? "" : ", ") +
                               std::string(positions[p].name);
        }
        // Names are separated by commas, but this and the next choice by a semicolon, as in "(…,
        // …; Zahlen wiederholt)".
        if (link.by_points && link.kind->plane_by_points)
            choices += (choices.empty() ? "" : "; ") +
                       std::string("durch drei Punkte");
        if (link.numbers == Numbers::repeated)
            choices += (choices.empty() ? "" : "; ") +
                       std::string("Zahlen wiederholt");
        text += " \u00b7 " + std::string(link.kind->art) +
                (choices.empty() ? "" : " (" + choices + ")");
    }
    return text;
}

// Group 0 is "A", group 1 "B". A sheet with a single group gives "", which group_heading and the
// footers pass on as no group at all.
std::string group_letter(const SheetLink &link, std::size_t g)
{
    return link.groups > 1 ? std::string(1, static_cast<char>('A' + g)) : "";
}

std::string exercise_heading(std::string_view place)
{
    return "Aufgabe " + std::string(place);
}

std::string group_heading(std::string_view group)
{
    return group.empty() ? "" : "Gruppe " + std::string(group);
}

std::string sheet_name()
{
    return "Arbeitsblatt";
}

std::vector<std::string> name_fields()
{
    return {"Name:", "Klasse:", "Datum:"};
}

// "Seite 2 von 5", or just "Seite 2" where `pages` is empty.
std::string page_number_text(std::string_view page, std::string_view pages)
{
    return "Seite " + std::string(page) +
           (pages.empty() ? "" : " von " + std::string(pages));
}

std::string solutions_title(const SheetLink &link)
{
    return "Lösungen: " + sheet_title(link);
}

namespace {

// `first` and `second`, each where not empty, as a footer joins its parts.
std::string joined(std::string_view first, std::string_view second)
{
    // With one part empty the other stands alone without a comma; with both empty the result is
    // empty.
    if (first.empty() || second.empty())
        return std::string(first.empty() ? second : first);
    std::string text(first);
    text += ", ";
    text += second;
    return text;
}

std::string sheet_footer(const SheetLink &link, std::string_view group)
{
    return joined("Blatt " + shown_number(link.sheet_number),
                  group_heading(group));
}

} // namespace

std::string exercise_label(const SheetLink &link, std::size_t index)
{
    if (!link.compact)
        return exercise_heading(std::to_string(index + 1));
    std::string letters;
    // Counts a to z, then aa, ab and so on, with no digit for zero, hence the `n - 1`. Index 0
    // gives "a)" and 25 "z)"; index 26 starts with n = 27, writes "a", goes on with n = 1 and puts
    // another "a" in front: "aa)".
    for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('a' + (n - 1) % 26));
    return letters + ")";
}

std::string answer_key_title(const SheetLink &link)
{
    return "Kurzlösungen: " + sheet_title(link);
}

std::string answer_key_footer(const SheetLink &link)
{
    // The empty group adds nothing, so the footer names the sheet alone.
    return joined("Kurzlösungen", sheet_footer(link, ""));
}

std::string solutions_footer(const SheetLink &link, std::string_view group)
{
    return joined("Lösungen", sheet_footer(link, group));
}

std::string task_text(const SheetLink &link)
{
    return link.kind->task(settings_of(link, -1));
}

std::string student_footer(const SheetLink &link, std::string_view group)
{
    // On a test the sheet number is left out, so with a single group the footer is empty.
    return link.test ? group_heading(group) : sheet_footer(link, group);
}

std::string footer_text(std::string_view words, std::string_view page_number)
{
    return joined(words, page_number);
}

namespace {

int sum_of(const std::vector<int> &points)
{
    int sum = 0;
    for (const int p : points)
        sum += p;
    return sum;
}

} // namespace

// The kind's document, with a line of marks added at the end of the solution on a test. Callers
// that ask the kind directly, as the Moodle export does, don't get that line.
ExerciseDocument exercise_document(const SheetLink &link,
                                   const SheetExercise &exercise)
{
    ExerciseDocument document = link.kind->document(exercise);
    if (!link.test || document.points.empty())
        return document;
    // Points 2 and 3 give "Bewertung: (1) 2 BE, (2) 3 BE; zusammen 5 BE." This local hides the
    // function `words`, which is why the call below is written `::words`.
    std::string words = "Bewertung: ";
    for (std::size_t s = 0; s < document.points.size(); s++)
        words += (s == 0 ? "(" : ", (") + std::to_string(s + 1) + ") " +
                 std::to_string(document.points[s]) + " BE";
    words += "; zusammen " + std::to_string(sum_of(document.points)) + " BE.";
    // Of no step: practice shows each step's part of the solution alone.
    document.solution.rows.push_back({{{0, {::words(words)}}}});
    return document;
}

namespace {

// A scene with neither lines nor points counts as no picture, so no empty drawing is made for it.
bool has_picture(const Scene &scene)
{
    return !scene.lines.empty() || !scene.points.empty();
}

} // namespace

std::optional<Drawing> solution_picture(const SheetLink &link,
                                        const ExerciseDocument &document)
{
    if (!pictures_solutions(link) || !has_picture(document.picture))
        return std::nullopt;
    return draw_scene(document.picture, {}, {link.grid, true});
}

// Draws the same scene as solution_picture under its own setting; only the last flag differs, so a
// sheet can have either picture, both or none.
std::optional<Drawing> task_picture(const SheetLink &link,
                                    const ExerciseDocument &document)
{
    if (!pictures_tasks(link) || !has_picture(document.picture))
        return std::nullopt;
    return draw_scene(document.picture, {}, {link.grid, false});
}

// The total covers just the exercises passed in. Each one's document is built anew for its points,
// and an exercise without points adds 0.
std::vector<std::string>
solutions_lines(const SheetLink &link,
                const std::vector<SheetExercise> &exercises)
{
    std::vector<std::string> lines{settings_text(link)};
    if (!link.test)
        return lines;
    int sum = 0;
    for (const SheetExercise &e : exercises)
        sum += sum_of(link.kind->document(e).points);
    lines.push_back("Erwartungshorizont: zusammen " + std::to_string(sum) +
                    " BE");
    return lines;
}
