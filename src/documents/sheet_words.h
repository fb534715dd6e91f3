// What is said of a sheet of lines and of a range that gives none: the
// status line over a drawn sheet and each reason why there is no sheet,
// one set of German sentences for the page and geraden-blatt alike. Pure:
// no I/O.
#pragma once

#include "documents/sheet_link.h"
#include "search/exercise_numbers.h"
#include "sheets/mixed_sheet.h"

#include <string>

// The range of `link` as a reader sees it: "−6 bis 6".
std::string range_text(const SheetLink &link);

// Why a sheet whose lower bound lies above its upper one has none.
std::string lower_above_upper_text();

// Why a mixed sheet of `link` has none: its range reaches beyond the
// values whose positions are worked out.
std::string too_wide_text(const SheetLink &link);

// Why the range of `link` has no identical exercise, with the argument
// that shows it where there is one.
std::string no_exercise_text(const SheetLink &link);

// Why the range of `link` has too many identical exercises to number.
std::string beyond_limit_text(const SheetLink &link);

// Why the `total` identical exercises of `link`'s range give no sheet of
// its size.
std::string too_few_identical_text(const SheetLink &link, std::int64_t total);

// Why the mixed `sheet` of `link` could not be drawn, with the range's
// identical `total` as it was known.
std::string mixed_problem_text(const SheetLink &link, const MixedSheet &sheet,
                               const ExerciseTotal &total);

// The status line over the drawn sheet of identical lines of `link`, of a
// range with `total` of them.
std::string identical_status(const SheetLink &link, std::int64_t total);

// The status line over the drawn mixed `sheet` of `link`: its settings,
// and the chosen positions its range lacks or cannot number, with the
// identical `total` as it was known.
std::string mixed_status(const SheetLink &link, const MixedSheet &sheet,
                         const ExerciseTotal &total);
