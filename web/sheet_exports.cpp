// What the sheet and practice views of the page ask of the core, as
// functions that their workers call: the settings of a link or of the
// page's form, the total of a range and the drawn sheet of a link, each as
// JSON text, the sheet as a file's text for a
// download, and the verdict on a step of practice, each valid until the
// next call. A worker keeps the sheet it drew last, the one on screen: a
// download of the same link writes it as it is, and practice checks
// against the solutions its exercises carry.
#include "documents/latex_sheet.h"
#include "documents/link_json.h"
#include "documents/moodle_sheet.h"
#include "documents/sheet_document.h"
#include "documents/sheet_json.h"
#include "documents/sheet_link.h"
#include "documents/text_sheet.h"
#include "kinds/kind.h"
#include "practice/verdict_json.h"
#include "search/exercise_numbers.h"
#include "sheets/mixed_sheet.h"
#include "sheets/nearest_range.h"
#include "sheets/worksheet.h"

#include <string>

extern "C" {
// Tells the page how many exercises are counted so far.
void geraden_progress(double counted);

// The total of lower..upper, counted up to `limit`, as total_json gives it.
const char *geraden_count(int lower, int upper, double limit);

// The sheet of the link `fragment` (the page's #blatt=...), drawn with
// its range's identical total as the page counted it: `count` exactly
// (`state` 0), more than can be numbered (1), or not counted (2), with
// which a mixed sheet's identical exercises stay unnumbered; as
// document_json gives it. A mixed sheet's progress goes to
// geraden_progress as the number of candidates tried. The sheet drawn is
// kept for a download of the same link.
const char *geraden_sheet(const char *fragment, double count, int state);

// The sheet of `fragment` (the page's #blatt=...) as text (`format` 0),
// LaTeX (1) or Moodle XML (2); "" where the fragment gives no sheet. The
// sheet kept is written where it is of the same link; else it is drawn,
// for a mixed sheet whose identical exercises are shown without numbers
// (`unnumbered` 1) without counting them.
const char *geraden_document(const char *fragment, int format, int unnumbered);

// The verdict on step `step` (from 1) of exercise `place` (from 0) of
// group `group` (0 for A) of the sheet drawn last, for the fields
// `fields`, one "name=value" a line; as verdict_json gives it.
const char *geraden_check(int group, int place, int step, const char *fields);

// The Schrägbild of exercise `place` of group `group` of the sheet drawn
// last, in the school's view (`school` 1) or turned by `turn` degrees
// about x₃ and tilted by `tilt`, as turned_picture_json gives it.
const char *geraden_picture(int group, int place, int school, int turn,
                            int tilt);

// The nearest range around that of the link `fragment` with exercises of
// its sheet's kind, positions and numbers, as {"lower": -7, "upper": 7},
// or {} where there is none near.
const char *geraden_nearest(const char *fragment);

// The settings of the link `text` that the page opens, as link_json gives
// them, read leniently; a link to practise without a sheet number draws
// `chance_sheet`.
const char *geraden_read_link(const char *text, double chance_sheet);

// The settings of the page's form, its fields as a link's pairs
// (blatt=4711&von=-6&...), as link_json gives them.
const char *geraden_read_form(const char *fields);
}

namespace {

std::string answer;

// Why no sheet is kept: none is drawn yet, or the last draw gave none.
const char *const none_drawn = "Kein Blatt gezogen.";

// The sheet drawn last, which the page shows.
SheetDocument kept = undrawn({}, none_drawn);

// Exercise `place` of group `group` of the sheet kept, or nullptr.
const SheetExercise *kept_exercise(int group, int place)
{
    const bool held = kept.problem.empty() && group >= 0 && place >= 0 &&
                      static_cast<std::size_t>(group) < kept.groups.size() &&
                      static_cast<std::size_t>(place) <
                          kept.groups[static_cast<std::size_t>(group)].size();
    return held ? &kept.groups[static_cast<std::size_t>(group)]
                              [static_cast<std::size_t>(place)]
                : nullptr;
}

// Hands the steps counted so far to the page; the page stops a count by
// ending the worker, so the core never has to.
const ProgressAction to_page{[](void *, std::int64_t counted) {
                                 geraden_progress(static_cast<double>(counted));
                                 return true;
                             },
                             nullptr};

} // namespace

const char *geraden_count(int lower, int upper, double limit)
{
    const ValueRange range{lower, upper};
    answer = total_json(
        range,
        count_exercises(range, static_cast<std::int64_t>(limit), to_page));
    return answer.c_str();
}

const char *geraden_sheet(const char *fragment, double count, int state)
{
    const LinkReading reading = read_sheet_link(fragment);
    if (!reading.link) {
        kept = undrawn({}, none_drawn);
        answer = document_json(
            undrawn({}, "Diese Einstellungen ergeben kein Blatt."));
        return answer.c_str();
    }
    const ExerciseTotal known{static_cast<std::int64_t>(count),
                              state == 0   ? CountState::exact
                              : state == 1 ? CountState::limit_reached
                                           : CountState::stopped};
    kept = draw_document(*reading.link, to_page, known);
    answer = document_json(kept);
    if (!kept.problem.empty())
        kept.problem = none_drawn;
    return answer.c_str();
}

const char *geraden_nearest(const char *fragment)
{
    const LinkReading reading = read_sheet_link(fragment);
    answer = "{}";
    if (reading.link) {
        const auto nearest = nearest_range(settings_of(*reading.link, 0),
                                           reading.link->kind->range_tests);
        if (nearest)
            answer = "{\"lower\": " + std::to_string(nearest->lower) +
                     ", \"upper\": " + std::to_string(nearest->upper) + "}";
    }
    return answer.c_str();
}

const char *geraden_read_link(const char *text, double chance_sheet)
{
    // Whatever the page passes, the sheet drawn is one that exists.
    const bool fits = chance_sheet >= static_cast<double>(first_sheet_number) &&
                      chance_sheet <= static_cast<double>(last_sheet_number);
    const std::int64_t sheet =
        fits ? static_cast<std::int64_t>(chance_sheet) : first_sheet_number;
    answer = link_json(read_sheet_link(text, LinkPolicy::lenient, sheet));
    return answer.c_str();
}

const char *geraden_read_form(const char *fields)
{
    answer = link_json(read_sheet_link(fields, LinkPolicy::form));
    return answer.c_str();
}

const char *geraden_document(const char *fragment, int format, int unnumbered)
{
    const LinkReading reading = read_sheet_link(fragment);
    answer.clear();
    if (reading.link) {
        const SheetDocument drawn = document_for(
            *reading.link, kept, no_progress(),
            unnumbered != 0
                ? std::optional<ExerciseTotal>({0, CountState::stopped})
                : std::nullopt);
        if (drawn.problem.empty())
            answer = format == 1   ? latex_sheet(drawn)
                     : format == 2 ? moodle_sheet(drawn)
                                   : text_sheet(drawn);
    }
    return answer.c_str();
}

const char *geraden_picture(int group, int place, int school, int turn,
                            int tilt)
{
    const SheetExercise *exercise = kept_exercise(group, place);
    answer = exercise ? turned_picture_json(kept.link, *exercise,
                                            {school != 0, turn, tilt})
                      : "null";
    return answer.c_str();
}

const char *geraden_check(int group, int place, int step, const char *fields)
{
    const SheetExercise *exercise = kept_exercise(group, place);
    answer = exercise
                 ? verdict_json(kept.link.kind->check(*exercise, step, fields))
                 : no_exercise_json();
    return answer.c_str();
}
