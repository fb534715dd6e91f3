// Two planes, drawn at once from the sheet number; no count is needed,
// since nothing is numbered.
#include "kinds/two_planes/two_planes_kind.h"

#include "kinds/two_planes/two_planes_document.h"
#include "kinds/two_planes/two_planes_held.h"
#include "kinds/two_planes/two_planes_practice.h"
#include "kinds/two_planes/two_planes_sheet.h"
#include "kinds/two_planes/two_planes_words.h"
#include "sheets/line_positions.h"

namespace {

// Joins the drawing, wording and checking of two planes into one ExerciseKind. Its draw function
// turns a TwoPlanesSheet into the DrawnSheet common to all kinds: groups and status on success,
// otherwise the problem's text and, for some problems, an offer. The exercise total goes unused.
DrawnSheet draw_planes(const SheetSettings &settings, ProgressAction progress,
                       std::optional<ExerciseTotal>)
{
    DrawnSheet drawn;
    const TwoPlanesSheet sheet = draw_two_planes_sheet(settings, progress);
    if (sheet.problem == TwoPlanesProblem::none) {
        drawn.groups = sheet_groups(sheet.groups);
        drawn.status = two_planes_status(settings, sheet);
        return drawn;
    }
    drawn.problem = two_planes_problem_text(settings, sheet);
    // With a largest of 0 there is no smaller sheet to offer, so only the problem's text is
    // returned.
    if (sheet.problem == TwoPlanesProblem::too_few_exercises &&
        sheet.largest > 0) {
        drawn.offer = SheetOffer::fewer;
        drawn.largest = sheet.largest;
    } else if (sheet.problem == TwoPlanesProblem::no_position) {
        drawn.offer = SheetOffer::nearest;
    }
    return drawn;
}

// Whether a chosen position occurs in the range of `settings`.
bool has_chosen_planes(const SheetSettings &settings)
{
    const TwoPlanesChoice chosen = chosen_two_planes(settings);
    // The index doubles as the enum's value, so two_planes_positions and the order of the choices
    // must follow TwoPlanesPosition.
    for (std::size_t p = 0; p < two_planes_positions; p++)
        if (chosen[p] &&
            two_planes_position_occurs(static_cast<TwoPlanesPosition>(p),
                                       two_planes_rules(settings)))
            return true;
    return false;
}

} // namespace

const ExerciseKind &two_planes_kind()
{
    // Built once, on the first call, and shared by every caller afterwards. The entries are
    // matched by position alone, so swapping two of the same type, such as the flags at the end,
    // would still compile.
    static const ExerciseKind kind{
        "ebenen",
        "Zwei Ebenen (gegenseitige Lage)",
        "Lage zweier Ebenen",
        two_planes_task,
        two_planes_names_paragraph(),
        two_planes_practice_help(),
        {two_planes_position_table.begin(), two_planes_position_table.end()},
        "",
        {positions_can_be_worked_out, has_chosen_planes,
         every_range_gives_sheet},
        no_count,
        draw_planes,
        two_planes_exercise_document,
        two_planes_practice_forms,
        two_planes_check,
        false,
        true,
        false,
    };
    return kind;
}
