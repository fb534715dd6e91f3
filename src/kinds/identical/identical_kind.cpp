// Identical lines, worked as every pair of lines is: a sheet of them is
// drawn from the range's exact count, which numbers each exercise.
#include "kinds/identical/identical_kind.h"

#include "kinds/lines/line_exercise.h"
#include "kinds/lines/lines_document.h"
#include "kinds/lines/lines_practice.h"
#include "kinds/lines/lines_sheet_words.h"
#include "kinds/sheet_words.h"

namespace {

// Each check returns early with `problem` set, so groups and status are filled only for a sheet
// that was really drawn.
DrawnSheet draw_identical(const SheetSettings &asked, ProgressAction progress,
                          std::optional<ExerciseTotal> known)
{
    DrawnSheet drawn;
    if (asked.range.lower > asked.range.upper) {
        drawn.problem = lower_above_upper_text();
        return drawn;
    }
    // A `known` total replaces the count but passes the same checks below, so a known state of
    // stopped also ends without a sheet.
    const ExerciseTotal total =
        known ? *known
              : count_exercises(asked.range, numbered_exercise_limit, progress);
    if (total.state == CountState::stopped) {
        drawn.problem = stopped_count_text();
        return drawn;
    }
    if (total.state == CountState::limit_reached) {
        drawn.problem = beyond_limit_text(asked);
        return drawn;
    }
    // A count of 0 is exact here, since stopped and limited counts have already returned.
    if (total.count == 0) {
        drawn.problem = no_exercise_text(asked);
        drawn.offer = SheetOffer::nearest;
        return drawn;
    }
    drawn.total = total.count;
    // The total in `asked` is not read; the copy carries the exact count into the draw and the
    // texts.
    SheetSettings settings = asked;
    settings.total = total.count;
    const Sheet sheet = draw_sheet(settings);
    // `drawn.total` is already set, so the caller gets the count even when the groups ask for too
    // many. With `largest` at 0 no smaller sheet is left to offer.
    if (sheet.problem == SheetProblem::too_few_exercises) {
        drawn.problem = too_few_identical_text(settings, total.count);
        drawn.largest = largest_per_group(total.count, settings.groups);
        drawn.offer = drawn.largest > 0 ? SheetOffer::fewer : SheetOffer::none;
        return drawn;
    }
    if (sheet.problem != SheetProblem::none) {
        drawn.problem = no_sheet_text();
        return drawn;
    }
    drawn.groups = sheet_groups(sheet.groups);
    drawn.status = identical_status(settings, total.count);
    return drawn;
}

std::string show_identical(const SheetSettings &)
{
    return "Zeigen Sie, dass die Geraden g und h identisch sind.";
}

// Any range is searched for identical lines.
bool any_range(ValueRange)
{
    // Reversed ranges and ranges without exercises pass here too; draw_identical turns them away
    // with its own texts.
    return true;
}

// Each exercise is drawn by its number among the range's.
CountUse counted_first(const SheetSettings &)
{
    return CountUse::first;
}

} // namespace

const ExerciseKind &identical_kind()
{
    // Built once, on the first call, so every caller shares one object. The values go by position
    // in the order of ExerciseKind's fields: swapping two of the three closing flags would still
    // compile.
    static const ExerciseKind kind{
        "identisch",
        "identische Geraden (Zeigen Sie …)",
        "Identische Geraden im Raum",
        show_identical,
        names_paragraph(),
        lines_practice_help(),
        {},
        "i",
        {any_range, has_identical_exercise, identical_exercises_numbered},
        counted_first,
        draw_identical,
        lines_exercise_document,
        lines_practice_forms,
        lines_check,
        false,
        false,
        false,
    };
    return kind;
}
