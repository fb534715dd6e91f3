// What is said of a sheet of lines and of a range that gives none: the
// status line over a drawn sheet and each reason why there is no sheet,
// one set of German sentences for the page and geraden-blatt alike, for
// both kinds of lines. Pure: no I/O.
#pragma once

#include "kinds/kind.h"
#include "search/exercise_numbers.h"
#include "sheets/mixed_sheet.h"
#include "sheets/worksheet.h"

#include <array>
#include <string>

// The four positions of two lines, by their index in PositionChoice: their
// letters in a link, their words in the page's data-art and practice,
// their names.
extern const std::array<KindPosition, 4> line_positions;

// The names of the steps of a solution on two lines, as the Lösungsblatt
// heads them ("(1) Richtungsvektoren: ") and practice titles its forms
// ("Schritt 1: Richtungsvektoren").
extern const char *const directions_step; // step 1
extern const char *const point_test_step; // step 2, kollinear directions
extern const char *const equating_step;   // step 2, the others
extern const char *const position_step;   // step 3

// The range of `settings` as a reader sees it: "−6 bis 6".
std::string range_text(const SheetSettings &settings);

// Why a sheet whose count was stopped has none.
std::string stopped_count_text();

// Why a sheet whose lower bound lies above its upper one has none.
std::string lower_above_upper_text();

// Why a mixed sheet of `settings` has none: its range reaches beyond the
// values whose positions are worked out.
std::string too_wide_text(const SheetSettings &settings);

// Why the range of `settings` has no identical exercise, with the argument
// that shows it where there is one.
std::string no_exercise_text(const SheetSettings &settings);

// Why the range of `settings` has too many identical exercises to number.
std::string beyond_limit_text(const SheetSettings &settings);

// Why the `total` identical exercises of `settings`'s range give no sheet of
// its size.
std::string too_few_identical_text(const SheetSettings &settings,
                                   std::int64_t total);

// Why the mixed `sheet` of `settings` could not be drawn, with the range's
// identical `total` as it was known.
std::string mixed_problem_text(const SheetSettings &settings,
                               const MixedSheet &sheet,
                               const ExerciseTotal &total);

// The status line over the drawn sheet of identical lines of `settings`, of a
// range with `total` of them.
std::string identical_status(const SheetSettings &settings, std::int64_t total);

// The status line over the drawn mixed `sheet` of `settings`: its settings,
// and the chosen positions its range lacks or cannot number, with the
// identical `total` as it was known.
std::string mixed_status(const SheetSettings &settings, const MixedSheet &sheet,
                         const ExerciseTotal &total);
