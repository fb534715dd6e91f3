// What the worksheet view of the page asks of the core, as functions that
// its worker calls: the total of a range and a drawn sheet, each as JSON
// text that stays valid until the next call.
#include "exercise_numbers.h"
#include "sheet_json.h"
#include "worksheet.h"

#include <string>

extern "C" {
// Tells the page how many exercises are counted so far.
void geraden_progress(double counted);

// The total of lower..upper, counted up to `limit`, as total_json gives it.
const char *geraden_count(int lower, int upper, double limit);

// The sheet of the settings, as sheet_json gives it.
const char *geraden_sheet(int lower, int upper, double total, int per_group,
                          int groups, int sheet_number);
}

namespace {

std::string answer;

} // namespace

const char *geraden_count(int lower, int upper, double limit)
{
    auto report = [](std::int64_t counted) {
        geraden_progress(static_cast<double>(counted));
        return true;
    };
    const ValueRange range{lower, upper};
    answer = total_json(range,
                        count_exercises(range, static_cast<std::int64_t>(limit),
                                        progress_action(report)));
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
