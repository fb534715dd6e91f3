// The sentences of a sheet of a line and a plane, built from the phrases
// of the three positions in the forms German asks for.
#include "kinds/line_plane/plane_words.h"

#include "document/math.h"
#include "kinds/lines/lines_sheet_words.h"
#include "kinds/sheet_words.h"

#include <vector>

// Turns the settings and the outcome of a draw into German text: the task, the reason for a failed
// draw and the status line. This table and the clauses below are both read by position index, so
// both must keep the order lies in E, parallel, crossing. Changed in one alone, a position would
// be announced under another one's words.
const std::array<KindPosition, plane_positions> plane_position_table{{
    {'i', "gerade-ebene:liegt", "liegt in E"},
    {'p', "gerade-ebene:parallel", "echt parallel"},
    {'s', "gerade-ebene:schneidend", "schneidend"},
}};

const char *const insert_step = "g in E einsetzen";
const char *const case_step = "Fallunterscheidung";
const char *const answer_step = "Lage";

namespace {

// The positions as a clause after "in der": "g in E liegt".
constexpr std::array<const char *, plane_positions> clauses{
    "g in E liegt", "g echt parallel zu E ist", "g die Ebene E schneidet"};

// What the sheet's exercises are on, after "Aufgaben zu".
constexpr const char *subject = "Gerade und Ebene";

} // namespace

std::string plane_task(const SheetSettings &settings)
{
    std::string task = "Untersuchen Sie die Lage der Geraden g zur Ebene E.";
    // D exists only where g crosses E, so the second sentence depends on that one position being
    // chosen. It starts with a space because it is joined to the first.
    if (settings.positions[static_cast<std::size_t>(PlanePosition::crossing)])
        task += " Berechnen Sie gegebenenfalls die Koordinaten des "
                "Durchstoßpunkts D.";
    return task;
}

std::string plane_problem_text(const SheetSettings &settings,
                               const PlaneSheet &sheet)
{
    // none and bad_settings leave the switch and share the general sentence below it, as would a
    // value that has no case here.
    switch (sheet.problem) {
    case PlaneProblem::empty_range:
        return lower_above_upper_text();
    case PlaneProblem::values_too_large:
        return too_wide_for_text(settings, subject);
    case PlaneProblem::too_few_values:
        return too_few_form_values_text(settings);
    case PlaneProblem::no_position:
        return no_chosen_position_text(settings, subject, clauses);
    case PlaneProblem::too_few_exercises:
        return too_few_different_text(settings, sheet.largest);
    case PlaneProblem::stopped:
        return stopped_draw_text();
    case PlaneProblem::none:
    case PlaneProblem::bad_settings:
        break;
    }
    return no_sheet_text();
}

std::string plane_status(const SheetSettings &settings, const PlaneSheet &sheet)
{
    // Collects positions that were chosen but that sheet.held marks as absent from the range; the
    // loop runs over the chosen ones, so the others are not reported as missing.
    std::vector<std::size_t> missing;
    for (const std::size_t p : chosen_positions(settings, plane_positions))
        if (!sheet.held[p])
            missing.push_back(p);
    return std::string("Blatt ") + std::to_string(settings.sheet_number) +
           std::string(", Gerade und Ebene") +
           choice_text(settings, plane_position_table) + ": " +
           per_group_text(settings) + std::string(" im Bereich ") +
           range_text(settings) + "." +
           missing_positions_text(settings, clauses, missing);
}
