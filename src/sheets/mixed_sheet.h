// Mixed worksheets: exercises of the relative positions the teacher chose,
// as evenly as the number per group allows and in a drawn order that both
// groups share, each drawn by its hidden values as group_draw.h says, and
// none twice on a sheet, not even with its rows in another order.
// Everything comes from the sheet number. Pure: no I/O.
#pragma once

#include "sheets/line_positions.h"
#include "sheets/worksheet.h"

#include <vector>

// Whether a mixed sheet could be drawn.
enum class MixedProblem {
    none,              // the sheet is drawn
    bad_settings,      // a setting is outside its bounds, no position is
                       // chosen, or the total is not the range's
    empty_range,       // the lower bound lies above the upper one
    values_too_large,  // the range reaches beyond position_value_limit
    too_few_values,    // fewer than twelve nonzero values, and the shown
                       // numbers must differ
    no_position,       // the range holds no nice exercise of a chosen
                       // position
    too_few_exercises, // fewer essentially different exercises than asked
    stopped,           // the progress action stopped the draw
};

// A drawn mixed sheet.
struct MixedSheet {
    MixedProblem problem;     // none when drawn
    PositionChoice positions; // which chosen ones the range holds
    int largest;              // most per group possible
    LineGroups groups;        // the exercises
};

// Draws the mixed sheet of `settings`; `progress` is called before the
// draw and now and then during it, and stops the draw when it returns
// false.
MixedSheet draw_mixed_sheet(const SheetSettings &settings,
                            ProgressAction progress);
