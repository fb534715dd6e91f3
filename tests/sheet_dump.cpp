// What the native core makes of a sheet's settings, for the page tests to
// hold the page against: prints {"total":...,"sheet":...} as JSON, the
// sheet of identical lines or, with "gemischt", the mixed one.
//   sheet_dump LOWER UPPER PER_GROUP GROUPS SHEET_NUMBER [gemischt]
#include "search/exercise_numbers.h"
#include "sheets/mixed_sheet.h"
#include "sheets/sheet_json.h"
#include "sheets/worksheet.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 6 && argc != 7) {
        std::fputs("usage: sheet_dump LOWER UPPER PER_GROUP GROUPS SHEET "
                   "[gemischt]\n",
                   stderr);
        return 2;
    }
    const ValueRange range{std::atoi(argv[1]), std::atoi(argv[2])};
    const ExerciseTotal total =
        count_exercises(range, numbered_exercise_limit, no_progress());
    const SheetSettings settings{range, total.count, std::atoi(argv[3]),
                                 std::atoi(argv[4]), std::atoll(argv[5])};
    std::string sheet;
    if (argc == 7) {
        const std::int64_t identical =
            total.state == CountState::exact ? total.count : -1;
        sheet = mixed_sheet_json(
            draw_mixed_sheet({range, identical, settings.per_group,
                              settings.groups, settings.sheet_number},
                             no_progress()));
    } else {
        sheet = sheet_json(settings, draw_sheet(settings));
    }
    const std::string text = "{\"total\":" + total_json(range, total) +
                             ",\"sheet\":" + sheet + "}\n";
    const bool written =
        std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
