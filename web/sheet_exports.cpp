// What the worksheet view of the page asks of the core, as functions that
// its worker calls: the total of a range and a drawn sheet, each as JSON
// text that stays valid until the next call.
#include "documents/sheet_json.h"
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

// The sheet of the settings, as sheet_json gives it.
const char *geraden_sheet(int lower, int upper, double total, int per_group,
                          int groups, int sheet_number);

// The mixed sheet of the settings, as mixed_sheet_json gives it; its
// progress goes to geraden_progress as the number of candidates tried.
// `positions` has a bit per chosen position (1 identical, 2 parallel,
// 4 intersecting, 8 skew); `repeated` is 1 where shown numbers may repeat.
const char *geraden_mixed(int lower, int upper, double identical_total,
                          int per_group, int groups, int sheet_number,
                          int positions, int repeated);

// The nearest range with exercises of a sheet's kind (`mixed` 1 for mixed
// sheets, with `positions` and `repeated` as for geraden_mixed), as
// {"lower": -7, "upper": 7}, or {} where there is none near.
const char *geraden_nearest(int lower, int upper, int mixed, int positions,
                            int repeated);
}

namespace {

std::string answer;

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

const char *geraden_sheet(int lower, int upper, double total, int per_group,
                          int groups, int sheet_number)
{
    const SheetSettings settings{{lower, upper},
                                 static_cast<std::int64_t>(total),
                                 per_group,
                                 groups,
                                 sheet_number};
    answer = sheet_json(settings, draw_sheet(settings));
    return answer.c_str();
}

const char *geraden_mixed(int lower, int upper, double identical_total,
                          int per_group, int groups, int sheet_number,
                          int positions, int repeated)
{
    const SheetSettings settings{{lower, upper},
                                 static_cast<std::int64_t>(identical_total),
                                 per_group,
                                 groups,
                                 sheet_number,
                                 positions_of(positions),
                                 repeated != 0 ? Numbers::repeated
                                               : Numbers::different};
    answer = mixed_sheet_json(draw_mixed_sheet(settings, to_page));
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
