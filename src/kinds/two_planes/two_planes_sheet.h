// Sheets of two planes: exercises of the positions the teacher chose, as
// evenly as the number per group allows and in a drawn order that both
// groups share. Exercise i of group B has the position of exercise i of
// group A and hidden values of the same sizes (the same parameter solved
// for, α and β of the same magnitudes and a line of comparable size, or c
// of 0 = c of the same magnitude) where the range allows; within a group
// no two exercises of one position share their hidden values while the
// range has others; no exercise is on a sheet twice, not even with its
// rows in another order or its Spannvektoren swapped. Everything comes
// from the sheet number. Pure: no I/O.
#pragma once

#include "kinds/pooled_sheet.h"
#include "kinds/two_planes/two_planes_builder.h"
#include "search/actions.h"
#include "sheets/worksheet.h"

#include <array>

// Whether a sheet of two planes could be drawn.
using TwoPlanesProblem = PooledProblem;

// Which of the three positions, indexed by TwoPlanesPosition.
using TwoPlanesChoice = std::array<bool, two_planes_positions>;

// A drawn sheet of two planes: its problem, which chosen positions the
// range holds, the most per group possible and the exercises.
using TwoPlanesSheet = PooledSheet<TwoPlanesExercise, two_planes_positions>;

// The positions of `settings` that concern two planes: the first three of
// its choice.
TwoPlanesChoice chosen_two_planes(const SheetSettings &settings);

// The rules of a nice exercise that a sheet of `settings` draws by.
PlaneRules two_planes_rules(const SheetSettings &settings);

// Draws the sheet of `settings`; `progress` is called before the draw
// and now and then during it, and stops the draw when it returns false.
TwoPlanesSheet draw_two_planes_sheet(const SheetSettings &settings,
                                     ProgressAction progress);
