// The four positions of two lines, worked as every pair of lines is: a
// sheet of the chosen ones is drawn at once, its identical exercises
// numbered where the range's count is known.
#include "kinds/positions/positions_kind.h"

#include "kinds/lines/line_exercise.h"
#include "kinds/lines/lines_document.h"
#include "kinds/lines/lines_practice.h"
#include "kinds/lines/lines_sheet_words.h"
#include "sheets/mixed_sheet.h"

namespace {

DrawnSheet draw_positions(const SheetSettings &asked, ProgressAction progress,
                          std::optional<ExerciseTotal> known)
{
    DrawnSheet drawn;
    if (asked.range.lower > asked.range.upper) {
        drawn.problem = lower_above_upper_text();
        return drawn;
    }
    if (!positions_can_be_worked_out(asked.range)) {
        drawn.problem = too_wide_text(asked);
        return drawn;
    }
    // Without identical lines nothing is numbered, so nothing is counted.
    const bool numbered =
        asked.positions[static_cast<std::size_t>(Position::identical)];
    ExerciseTotal total{0, CountState::stopped};
    if (numbered && known) {
        total = *known;
    } else if (numbered) {
        total = count_exercises(asked.range, numbered_exercise_limit, progress);
        if (total.state == CountState::stopped) {
            drawn.problem = stopped_count_text();
            return drawn;
        }
    }
    drawn.total = total.state == CountState::exact ? total.count : -1;
    SheetSettings settings = asked;
    settings.total = drawn.total;
    const MixedSheet sheet = draw_mixed_sheet(settings, progress);
    if (sheet.problem == MixedProblem::none) {
        drawn.groups = sheet_groups(sheet.groups);
        drawn.status = mixed_status(settings, sheet, total);
        return drawn;
    }
    drawn.problem = mixed_problem_text(settings, sheet, total);
    if (sheet.problem == MixedProblem::too_few_exercises && sheet.largest > 0) {
        drawn.offer = SheetOffer::fewer;
        drawn.largest = sheet.largest;
    } else if (sheet.problem == MixedProblem::no_position ||
               sheet.problem == MixedProblem::too_few_values) {
        drawn.offer = SheetOffer::nearest;
    }
    return drawn;
}

// The count only numbers the identical exercises, where they are chosen.
CountUse numbered_identical(const SheetSettings &settings)
{
    return settings.positions[static_cast<std::size_t>(Position::identical)]
               ? CountUse::numbers
               : CountUse::none;
}

// The point of intersection is asked for only where lines may meet.
std::string examine_positions(const SheetSettings &settings)
{
    std::string task = "Untersuchen Sie die gegenseitige Lage der Geraden "
                       "g und h.";
    if (settings.positions[static_cast<std::size_t>(Position::intersecting)])
        task += " Berechnen Sie gegebenenfalls die Koordinaten des "
                "Schnittpunkts.";
    return task;
}

} // namespace

const ExerciseKind &positions_kind()
{
    static const ExerciseKind kind{
        "gemischt",
        "gemischt (gegenseitige Lage)",
        "Gegenseitige Lage von Geraden",
        examine_positions,
        names_paragraph(),
        lines_practice_help(),
        {line_positions.begin(), line_positions.end()},
        "",
        {positions_can_be_worked_out, has_chosen_position,
         every_range_gives_sheet},
        numbered_identical,
        draw_positions,
        lines_exercise_document,
        lines_practice_forms,
        lines_check,
        true,
        true,
        false,
    };
    return kind;
}
