// What the native core makes of a sheet's settings, for the page tests to
// hold the page against: prints {"total":...,"sheet":...} as JSON.
//   sheet_dump LOWER UPPER PER_GROUP GROUPS SHEET_NUMBER
#include "exercise_numbers.h"
#include "sheet_json.h"
#include "worksheet.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fputs("usage: sheet_dump LOWER UPPER PER_GROUP GROUPS SHEET\n",
                   stderr);
        return 2;
    }
    const ValueRange range{std::atoi(argv[1]), std::atoi(argv[2])};
    const ExerciseTotal total = count_exercises(range, 3000000, no_progress());
    const SheetSettings settings{range, total.count, std::atoi(argv[3]),
                                 std::atoi(argv[4]), std::atoll(argv[5])};
    const std::string text =
        "{\"total\":" + total_json(range, total) +
        ",\"sheet\":" + sheet_json(settings, draw_sheet(settings)) + "}\n";
    const bool written =
        std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
