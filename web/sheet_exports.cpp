// What the sheet and practice views of the page ask of the core, as
// functions that their workers call: the total of a range and the drawn
// sheet of a link, each as JSON text, the sheet as a file's text for a
// download, and the verdict on a step of practice, each valid until the
// next call. A worker keeps the sheet it drew last, the one on screen: a
// download of the same link writes it as it is, and practice checks
// against the solutions its exercises carry.
#include "documents/latex_sheet.h"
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
// its range's `total` of identical exercises (-1 where a mixed sheet's is
// not known): as sheet_json gives it for identical lines, as
// mixed_sheet_json for a mixed sheet, whose progress goes to
// geraden_progress as the number of candidates tried. The sheet drawn is
// kept for a download of the same link.
const char *geraden_sheet(const char *fragment, double total);

// The sheet of `fragment` (the page's #blatt=...) as text (`format` 0),
// LaTeX (1) or Moodle XML (2); "" where the fragment gives no sheet.
const char *geraden_document(const char *fragment, int format);

// The verdict on step `step` (from 1) of exercise `place` (from 0) of
// group `group` (0 for A) of the sheet drawn last, for the fields
// `fields`, one "name=value" a line; as verdict_json gives it.
const char *geraden_check(int group, int place, int step, const char *fields);

// The nearest range with exercises of a sheet's kind (`mixed` 1 for mixed
// sheets, with `positions` a bit per chosen position, 1 identical,
// 2 parallel, 4 intersecting, 8 skew, and `repeated` 1 where shown
// numbers may repeat), as
// {"lower": -7, "upper": 7}, or {} where there is none near.
const char *geraden_nearest(int lower, int upper, int mixed, int positions,
                            int repeated);
}

namespace {

std::string answer;

// Why no sheet is kept: none is drawn yet, or the last draw gave none.
const char *const none_drawn = "Kein Blatt gezogen.";

// The sheet drawn last, which the page shows.
SheetDocument kept{{}, none_drawn, -1, {}};

// The positions of `bits`, a bit per position as the page passes them.
PositionChoice positions_of(int bits)
{
    PositionChoice chosen{};
    for (std::size_t p = 0; p < chosen.size(); p++)
        chosen[p] = (bits >> p & 1) != 0;
    return chosen;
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

const char *geraden_sheet(const char *fragment, double total)
{
    const LinkReading reading = read_sheet_link(fragment);
    if (!reading.link) {
        kept.problem = none_drawn;
        answer = R"({"problem":"bad_settings","positions":[],"largest":0,)"
                 R"("groups":[]})";
        return answer.c_str();
    }
    const SheetLink &link = *reading.link;
    const SheetSettings settings =
        settings_of(link, static_cast<std::int64_t>(total));
    kept = {link, none_drawn, settings.total, {}};
    if (link.kind == SheetKind::mixed) {
        const MixedSheet sheet = draw_mixed_sheet(settings, to_page);
        answer = mixed_sheet_json(link, settings, sheet);
        if (sheet.problem == MixedProblem::none)
            kept = {link, "", settings.total, sheet.groups};
    } else {
        const Sheet sheet = draw_sheet(settings);
        answer = sheet_json(link, settings, sheet);
        if (sheet.problem == SheetProblem::none)
            kept = {link, "", settings.total, sheet.groups};
    }
    return answer.c_str();
}

const char *geraden_nearest(int lower, int upper, int mixed, int positions,
                            int repeated)
{
    SheetSettings settings{{lower, upper}, 0, 1, 1, 1};
    settings.positions = positions_of(positions);
    settings.numbers = repeated != 0 ? Numbers::repeated : Numbers::different;
    const auto nearest = nearest_range(
        settings, mixed != 0 ? SheetKind::mixed : SheetKind::identical);
    answer = nearest
                 ? "{\"lower\": " + std::to_string(nearest->lower) +
                       ", \"upper\": " + std::to_string(nearest->upper) + "}"
                 : "{}";
    return answer.c_str();
}

const char *geraden_document(const char *fragment, int format)
{
    const LinkReading reading = read_sheet_link(fragment);
    answer.clear();
    if (reading.link) {
        const SheetDocument drawn =
            document_for(*reading.link, kept, no_progress());
        if (drawn.problem.empty())
            answer = format == 1   ? latex_sheet(drawn)
                     : format == 2 ? moodle_sheet(drawn)
                                   : text_sheet(drawn);
    }
    return answer.c_str();
}

const char *geraden_check(int group, int place, int step, const char *fields)
{
    const bool held = kept.problem.empty() && group >= 0 && place >= 0 &&
                      static_cast<std::size_t>(group) < kept.groups.size() &&
                      static_cast<std::size_t>(place) <
                          kept.groups[static_cast<std::size_t>(group)].size();
    if (!held) {
        answer = no_exercise_json();
        return answer.c_str();
    }
    const SheetExercise &exercise =
        kept.groups[static_cast<std::size_t>(group)]
                   [static_cast<std::size_t>(place)];
    answer =
        verdict_json(kind_of(kept.link.kind).check(exercise, step, fields));
    return answer.c_str();
}
