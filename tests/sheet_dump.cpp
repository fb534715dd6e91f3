// What the native core makes of a sheet's settings, for the page tests to
// hold the page against: prints {"total":...,"sheet":...} as JSON, the
// sheet of identical lines or, with "gemischt", the mixed one, of all
// positions or those of the bit mask POSITIONS (1 identical, 2 parallel,
// 4 intersecting, 8 skew, as the page passes them), with REPEATED 1 where
// shown numbers may repeat.
//   sheet_dump LOWER UPPER PER_GROUP GROUPS SHEET_NUMBER
//              [gemischt [POSITIONS [REPEATED]]]
#include "documents/sheet_document.h"
#include "documents/sheet_json.h"
#include "search/exercise_numbers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    const bool mixed = argc >= 7 && std::strcmp(argv[6], "gemischt") == 0;
    if (argc < 6 || argc > 9 || (argc > 6 && !mixed)) {
        std::fputs("usage: sheet_dump LOWER UPPER PER_GROUP GROUPS SHEET "
                   "[gemischt [POSITIONS [REPEATED]]]\n",
                   stderr);
        return 2;
    }
    const ValueRange range{std::atoi(argv[1]), std::atoi(argv[2])};
    const ExerciseTotal total =
        count_exercises(range, numbered_exercise_limit, no_progress());
    SheetLink link;
    link.lower = range.lower;
    link.upper = range.upper;
    link.per_group = std::atoi(argv[3]);
    link.groups = std::atoi(argv[4]);
    link.sheet_number = std::atoll(argv[5]);
    if (mixed) {
        link.kind = SheetKind::mixed;
        const int positions = argc >= 8 ? std::atoi(argv[7]) : 15;
        for (std::size_t p = 0; p < link.positions.size(); p++)
            link.positions[p] = (positions >> p & 1) != 0;
        if (argc >= 9 && std::atoi(argv[8]) != 0)
            link.numbers = Numbers::repeated;
    }
    const std::string text =
        "{\"total\":" + total_json(range, total) + ",\"sheet\":" +
        document_json(draw_document(link, no_progress(), total)) + "}\n";
    const bool written =
        std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
