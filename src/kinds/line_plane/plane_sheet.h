// Sheets of a line and a plane: exercises of the positions the teacher
// chose, as evenly as the number per group allows and in a drawn order
// that both groups share. Exercise i of group B has the position of
// exercise i of group A and hidden values of the same sizes (r of the same
// magnitude and D of comparable size, or c of 0 = c of the same
// magnitude) where the range allows; within a group no two exercises of
// one position share their hidden value while the range has others; no
// exercise is on a sheet twice, not even with its rows in another order.
// Everything comes from the sheet number. Pure: no I/O.
#pragma once

#include "kinds/line_plane/plane_builder.h"
#include "kinds/pooled_sheet.h"
#include "search/actions.h"
#include "sheets/worksheet.h"

#include <array>

// Whether a sheet of a line and a plane could be drawn.
using PlaneProblem = PooledProblem;

// Which of the three positions, indexed by PlanePosition.
using PlaneChoice = std::array<bool, plane_positions>;

// A drawn sheet of a line and a plane: its problem, which chosen positions
// the range holds, the most per group possible and the exercises.
using PlaneSheet = PooledSheet<PlaneExercise, plane_positions>;

// The positions of `settings` that concern a line and a plane: the
// first three of its choice.
PlaneChoice chosen_planes(const SheetSettings &settings);

// The rules of a nice exercise that a sheet of `settings` draws by.
PlaneRules plane_rules(const SheetSettings &settings);

// Draws the sheet of `settings`; `progress` is called before the draw
// and now and then during it, and stops the draw when it returns false.
PlaneSheet draw_plane_sheet(const SheetSettings &settings,
                            ProgressAction progress);
