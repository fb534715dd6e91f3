// Sheets of a plane's equation: exercise i of group B has hidden values of
// the sizes of exercise i of group A (a common factor of comparable size,
// as many zeros in the normal vector, a normal vector and d of comparable
// size) where the range allows; within a group no two exercises share
// their plane (its normal vector and d) while the range has others; no
// exercise is on a sheet twice, not even with its spanning vectors or
// points in another order. Everything comes from the sheet number. Pure:
// no I/O.
#pragma once

#include "kinds/plane_equation/equation_builder.h"
#include "search/actions.h"
#include "sheets/worksheet.h"

// Whether a sheet of a plane's equation could be drawn.
enum class EquationProblem {
    none,              // the sheet is drawn
    bad_settings,      // a setting is outside its bounds
    empty_range,       // the lower bound lies above the upper one
    values_too_large,  // the range reaches beyond position_value_limit
    too_few_values,    // fewer than three nonzero values, and the numbers
                       // of a vector must differ
    no_exercise,       // the range holds no nice exercise
    too_few_exercises, // fewer different exercises than asked
    stopped,           // the progress action stopped the draw
};

// A drawn sheet of a plane's equation.
struct EquationSheet {
    EquationProblem problem; // none when drawn
    int largest;             // most per group possible
    EquationGroups groups;   // the exercises
};

// The rules of a nice exercise that a sheet of `settings` draws by.
EquationRules equation_rules(const SheetSettings &settings);

// Draws the sheet of `settings`; `progress` is called before the draw
// and now and then during it, and stops the draw when it returns false.
EquationSheet draw_equation_sheet(const SheetSettings &settings,
                                  ProgressAction progress);
