// The sentences of a sheet of two planes, built from the phrases of the
// three positions in the forms German asks for.
#include "kinds/two_planes/two_planes_words.h"

#include "kinds/lines/lines_sheet_words.h"
#include "kinds/sheet_words.h"

#include <vector>

// Puts the settings and the outcome of a draw into German: the task, the reason why there is no
// sheet, or the status line over one. The position table and the clauses are indexed by the same
// position numbers, so their order must agree with each other and with TwoPlanesPosition. Phrases
// particular to two planes are kept here and handed to shared helpers, which build most of the
// sentences around them.
const std::array<KindPosition, two_planes_positions> two_planes_position_table{{
    {'i', "ebenen:identisch", "identisch"},
    {'p', "ebenen:parallel", "echt parallel"},
    {'s', "ebenen:schneidend", "schneidend"},
}};

const char *const planes_insert_step = "E\u2082 in E\u2081 einsetzen";
const char *const planes_case_step = "Fallunterscheidung";
const char *const planes_answer_step = "Lage";

namespace {

// The positions as a clause after "in der": "E₁ und E₂ identisch sind".
constexpr std::array<const char *, two_planes_positions> clauses{
    "E\u2081 und E\u2082 identisch sind",
    "E\u2081 und E\u2082 echt parallel sind",
    "E\u2081 und E\u2082 sich in einer Geraden schneiden"};

// What the sheet's exercises are on, after "Aufgaben zu".
constexpr const char *subject = "zwei Ebenen";

} // namespace

std::string two_planes_task(const SheetSettings &settings)
{
    const PositionChoice &positions = settings.positions;
    std::string task =
        "Untersuchen Sie die gegenseitige Lage der Ebenen E\u2081 und "
        "E\u2082.";
    // Only intersecting planes have a line to give. The sentence says "gegebenenfalls" because a
    // sheet may mix this position with others.
    if (positions[static_cast<std::size_t>(TwoPlanesPosition::intersecting)])
        task += " Bestimmen Sie gegebenenfalls eine Gleichung der "
                "Schnittgeraden g.";
    return task;
}

std::string two_planes_problem_text(const SheetSettings &settings,
                                    const TwoPlanesSheet &sheet)
{
    switch (sheet.problem) {
    case TwoPlanesProblem::empty_range:
        return lower_above_upper_text();
    case TwoPlanesProblem::values_too_large:
        return too_wide_for_text(settings, subject);
    case TwoPlanesProblem::too_few_values:
        return too_few_form_values_text(settings);
    case TwoPlanesProblem::no_position:
        return no_chosen_position_text(settings, subject, clauses);
    case TwoPlanesProblem::too_few_exercises:
        return too_few_different_text(settings, sheet.largest);
    case TwoPlanesProblem::stopped:
        return stopped_draw_text();
    // These two have no sentence of their own and share the general one after the switch.
    case TwoPlanesProblem::none:
    case TwoPlanesProblem::bad_settings:
        break;
    }
    return no_sheet_text();
}

std::string two_planes_status(const SheetSettings &settings,
                              const TwoPlanesSheet &sheet)
{
    std::vector<std::size_t> missing;
    // Only chosen positions are looked at: with 0 and 2 chosen and only 0 held, missing becomes
    // {2}, while 1 goes unmentioned.
    for (const std::size_t p : chosen_positions(settings, two_planes_positions))
        if (!sheet.held[p])
            missing.push_back(p);
    // The missing positions come after the full stop, with no space added here.
    return std::string("Blatt ") + std::to_string(settings.sheet_number) +
           std::string(", zwei Ebenen") +
           choice_text(settings, two_planes_position_table) + ": " +
           per_group_text(settings) + std::string(" im Bereich ") +
           range_text(settings) + "." +
           missing_positions_text(settings, clauses, missing);
}
