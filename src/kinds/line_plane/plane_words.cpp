// The sentences of a sheet of a line and a plane, built from the phrases
// of the three positions in the forms German asks for.
#include "kinds/line_plane/plane_words.h"

#include "document/math.h"
#include "kinds/lines/lines_sheet_words.h"
#include "kinds/sheet_words.h"

#include <vector>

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

// "keine Aufgabe, in der g in E liegt oder g echt parallel zu E ist".
std::string none_where(const std::vector<std::size_t> &positions)
{
    std::string text = "keine Aufgabe mit schönen Zahlen, in der ";
    for (std::size_t i = 0; i < positions.size(); i++)
        text += std::string(i == 0 ? "" : " oder ") + clauses[positions[i]];
    return text;
}

} // namespace

std::string plane_task(const SheetSettings &settings)
{
    std::string task = "Untersuchen Sie die Lage der Geraden g zur Ebene E.";
    if (settings.positions[static_cast<std::size_t>(PlanePosition::crossing)])
        task += " Berechnen Sie gegebenenfalls die Koordinaten des "
                "Durchstoßpunkts D.";
    return task;
}

std::string plane_problem_text(const SheetSettings &settings,
                               const PlaneSheet &sheet)
{
    const std::string range = range_text(settings);
    switch (sheet.problem) {
    case PlaneProblem::empty_range:
        return lower_above_upper_text();
    case PlaneProblem::values_too_large:
        return std::string("Der Bereich ") + range +
               std::string(
                   " reicht zu weit: Aufgaben zu Gerade und Ebene gibt es für "
                   "Bereiche innerhalb von ") +
               shown_number(-position_value_limit) + std::string(" bis ") +
               shown_number(position_value_limit) + ".";
    case PlaneProblem::too_few_values:
        if (settings.numbers == Numbers::repeated)
            return std::string("Im Bereich ") + range +
                   " gibt es keine ganze Zahl außer der Null.";
        return std::string("Im Bereich ") + range +
               " gibt es weniger als vier ganze Zahlen außer der Null, und "
               "die Koordinatenform braucht vier verschiedene. Wählen Sie "
               "\u201eZahlen: dürfen sich wiederholen\u201c "
               "(zahlen=wiederholt) oder einen größeren Bereich.";
    case PlaneProblem::no_position:
        if (chosen_positions(settings, plane_positions).size() ==
            plane_positions)
            return std::string("Im Bereich ") + range +
                   " gibt es keine Aufgabe zu Gerade und Ebene mit schönen "
                   "Zahlen.";
        return std::string("Im Bereich ") + range + std::string(" gibt es ") +
               none_where(chosen_positions(settings, plane_positions)) +
               ". Wählen Sie weitere Lagen oder einen anderen Bereich.";
    case PlaneProblem::too_few_exercises:
        if (sheet.largest > 0)
            return std::string("Der Bereich ") + range +
                   std::string(
                       " hat zu wenige verschiedene Aufgaben für dieses Blatt; "
                       "höchstens ") +
                   std::to_string(sheet.largest) + " je Gruppe.";
        return std::string("Der Bereich ") + range +
               " hat zu wenige verschiedene Aufgaben für dieses Blatt.";
    case PlaneProblem::stopped:
        return "Das Ziehen wurde abgebrochen.";
    case PlaneProblem::none:
    case PlaneProblem::bad_settings:
        break;
    }
    return no_sheet_text();
}

std::string plane_status(const SheetSettings &settings, const PlaneSheet &sheet)
{
    std::string text = std::string("Blatt ") +
                       std::to_string(settings.sheet_number) +
                       std::string(", Gerade und Ebene") +
                       choice_text(settings, plane_position_table) + ": " +
                       per_group_text(settings) + std::string(" im Bereich ") +
                       range_text(settings) + ".";
    std::vector<std::size_t> missing;
    for (const std::size_t p : chosen_positions(settings, plane_positions))
        if (!sheet.held[p])
            missing.push_back(p);
    if (!missing.empty())
        text += std::string(" Im Bereich ") + range_text(settings) +
                std::string(" gibt es ") + none_where(missing) +
                "; das Blatt enthält die übrigen Lagen.";
    return text;
}
