// A line and a plane, drawn at once from the sheet number; no count is
// needed, since nothing is numbered.
#include "kinds/line_plane/plane_kind.h"

#include "kinds/line_plane/plane_document.h"
#include "kinds/line_plane/plane_held.h"
#include "kinds/line_plane/plane_practice.h"
#include "kinds/line_plane/plane_sheet.h"
#include "kinds/line_plane/plane_words.h"
#include "sheets/line_positions.h"

namespace {

// The unnamed total is ignored, as no count is made. A sheet that was drawn returns with its
// status; otherwise the problem's text is set, with an offer where one helps.
DrawnSheet draw_planes(const SheetSettings &settings, ProgressAction progress,
                       std::optional<ExerciseTotal>)
{
    DrawnSheet drawn;
    const PlaneSheet sheet = draw_plane_sheet(settings, progress);
    if (sheet.problem == PlaneProblem::none) {
        drawn.groups = sheet_groups(sheet.groups);
        drawn.status = plane_status(settings, sheet);
        return drawn;
    }
    drawn.problem = plane_problem_text(settings, sheet);
    // Fewer exercises are offered only if at least one can be had; with largest 0 the problem's
    // text stands alone.
    if (sheet.problem == PlaneProblem::too_few_exercises && sheet.largest > 0) {
        drawn.offer = SheetOffer::fewer;
        drawn.largest = sheet.largest;
    } else if (sheet.problem == PlaneProblem::no_position) {
        drawn.offer = SheetOffer::nearest;
    }
    return drawn;
}

// Whether a chosen position occurs in the range of `settings`.
bool has_chosen_plane(const SheetSettings &settings)
{
    const PlaneChoice chosen = chosen_planes(settings);
    // The choice is tested first, so the possibly long search for an exercise runs only for chosen
    // positions and ends at the first that occurs.
    for (std::size_t p = 0; p < plane_positions; p++)
        if (chosen[p] && plane_position_occurs(static_cast<PlanePosition>(p),
                                               plane_rules(settings)))
            return true;
    return false;
}

} // namespace

const ExerciseKind &plane_kind()
{
    // Built once, on the first call, so the returned reference stays valid until the program ends.
    // The members are given by position and must keep the order of ExerciseKind.
    static const ExerciseKind kind{
        "gerade-ebene",
        "Gerade und Ebene (gegenseitige Lage)",
        "Lage von Gerade und Ebene",
        plane_task,
        plane_names_paragraph(),
        plane_practice_help(),
        {plane_position_table.begin(), plane_position_table.end()},
        "",
        {positions_can_be_worked_out, has_chosen_plane,
         every_range_gives_sheet},
        no_count,
        draw_planes,
        plane_exercise_document,
        plane_practice_forms,
        plane_check,
        false,
        true,
        false,
    };
    return kind;
}
