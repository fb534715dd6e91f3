// What is said of a sheet of a line and a plane and of a range that gives
// none: the positions' letters, words and names, the names of the steps,
// the status line over a drawn sheet and each reason why there is no
// sheet, one set of German sentences for the page and geraden-blatt alike.
// Pure: no I/O.
#pragma once

#include "kinds/kind.h"
#include "kinds/line_plane/plane_sheet.h"

#include <array>
#include <string>

// The three positions of g to E, by PlanePosition: their letters in a
// link, their words in the page's data-art, their names.
extern const std::array<KindPosition, plane_positions> plane_position_table;

// The names of the steps of a solution, as the Lösungsblatt heads them
// ("(1) g in E einsetzen") and practice titles its forms.
extern const char *const insert_step; // step 1
extern const char *const case_step;   // step 2
extern const char *const answer_step; // step 3

// The task of a sheet of `settings`.
std::string plane_task(const SheetSettings &settings);

// Why the sheet of `settings` could not be drawn, as `sheet` says.
std::string plane_problem_text(const SheetSettings &settings,
                               const PlaneSheet &sheet);

// The status line over the drawn `sheet` of `settings`: its settings, and
// the chosen positions its range lacks.
std::string plane_status(const SheetSettings &settings,
                         const PlaneSheet &sheet);
