// A plane's equation, drawn at once from the sheet number; no count is
// needed, since nothing is numbered.
#include "kinds/plane_equation/equation_kind.h"

#include "kinds/plane_equation/equation_document.h"
#include "kinds/plane_equation/equation_held.h"
#include "kinds/plane_equation/equation_practice.h"
#include "kinds/plane_equation/equation_sheet.h"
#include "kinds/plane_equation/equation_words.h"
#include "sheets/line_positions.h"

namespace {

DrawnSheet draw_equations(const SheetSettings &settings,
                          ProgressAction progress, std::optional<ExerciseTotal>)
{
    DrawnSheet drawn;
    const EquationSheet sheet = draw_equation_sheet(settings, progress);
    // A drawn sheet returns early, so the problem text and an offer are set only where the draw
    // failed.
    if (sheet.problem == EquationProblem::none) {
        drawn.groups = equation_groups(sheet.groups);
        drawn.status = equation_status(settings);
        return drawn;
    }
    drawn.problem = equation_problem_text(settings, sheet);
    // Offering fewer exercises needs a number to offer. Where largest is 0, the sheet carries the
    // problem text but this branch sets no offer.
    if (sheet.problem == EquationProblem::too_few_exercises &&
        sheet.largest > 0) {
        drawn.offer = SheetOffer::fewer;
        drawn.largest = sheet.largest;
    } else if (sheet.problem == EquationProblem::no_exercise) {
        drawn.offer = SheetOffer::nearest;
    }
    return drawn;
}

bool has_equation(const SheetSettings &settings)
{
    return equation_exercise_occurs(equation_rules(settings));
}

} // namespace

const ExerciseKind &equation_kind()
{
    // Built once, on the first call, and then returned by reference each time. The values are
    // matched to the members of ExerciseKind by position alone, so a member added or moved there
    // needs the same change here; neighbouring values of one type, such as the three flags at the
    // end, could be swapped without an error.
    static const ExerciseKind kind{
        "ebene",
        "Ebenengleichung (Normalenvektor und Koordinatenform)",
        "Koordinatenform einer Ebene",
        equation_task,
        equation_names_paragraph(),
        equation_practice_help(),
        {},
        "ipsw",
        {positions_can_be_worked_out, has_equation, every_range_gives_sheet},
        no_count,
        draw_equations,
        equation_exercise_document,
        equation_practice_forms,
        equation_check,
        false,
        true,
        true,
    };
    return kind;
}
