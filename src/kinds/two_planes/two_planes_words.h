// What is said of a sheet of two planes and of a range that gives none:
// the positions' letters, words and names, the names of the steps, the
// status line over a drawn sheet and each reason why there is no sheet,
// one set of German sentences for the page and geraden-blatt alike. Pure:
// no I/O.
#pragma once

#include "kinds/kind.h"
#include "kinds/two_planes/two_planes_sheet.h"

#include <array>
#include <string>

// The three positions of two planes, by TwoPlanesPosition: their letters
// in a link, their words in the page's data-art, their names.
extern const std::array<KindPosition, two_planes_positions>
    two_planes_position_table;

// The names of the steps of a solution, as the Lösungsblatt heads them
// ("(1) E₂ in E₁ einsetzen") and practice titles its forms.
extern const char *const planes_insert_step; // step 1
extern const char *const planes_case_step;   // step 2
extern const char *const planes_answer_step; // step 3

// The task of a sheet of `settings`, fitted to its positions.
std::string two_planes_task(const SheetSettings &settings);

// Why the sheet of `settings` could not be drawn, as `sheet` says.
std::string two_planes_problem_text(const SheetSettings &settings,
                                    const TwoPlanesSheet &sheet);

// The status line over the drawn `sheet` of `settings`: its settings, and
// the chosen positions its range lacks.
std::string two_planes_status(const SheetSettings &settings,
                              const TwoPlanesSheet &sheet);
