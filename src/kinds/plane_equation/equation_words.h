// What is said of a sheet of a plane's equation and of a range that gives
// none: the names of the steps, the task, the status line over a drawn
// sheet and each reason why there is no sheet, one set of German
// sentences for the page and geraden-blatt alike. Pure: no I/O.
#pragma once

#include "kinds/plane_equation/equation_sheet.h"

#include <string>

// The names of the steps of a solution, as the Lösungsblatt heads them
// ("(1) Normalenvektor") and practice titles its forms.
extern const char *const spanning_step;   // points: step 1
extern const char *const normal_step;     // step 1, for points 2
extern const char *const coordinate_step; // the last step

// The task of a sheet of `settings`.
std::string equation_task(const SheetSettings &settings);

// Why the sheet of `settings` could not be drawn, as `sheet` says.
std::string equation_problem_text(const SheetSettings &settings,
                                  const EquationSheet &sheet);

// The status line over a drawn sheet of `settings`.
std::string equation_status(const SheetSettings &settings);
