// Totals and sheets as JSON text, the form in which the web page receives
// what the core computes. Pure: no I/O.
#pragma once

#include "search/exercise_numbers.h"
#include "sheets/mixed_sheet.h"
#include "sheets/worksheet.h"

#include <string>

// {"count":N,"state":"exact"|"limit"|"stopped","reason":R}, where R is
// "none" or the argument that shows the range empty (see EmptyReason):
// "empty_range", "too_few_values", "no_factor" or "values_too_large".
std::string total_json(ValueRange range, const ExerciseTotal &total);

// {"problem":"none"|"bad_settings"|"too_few","distinct":N,"largest":N,
//  "groups":[[exercise,...],...]}, each exercise as in mixed_sheet_json,
// of "art":"identisch"; "largest" is the most exercises per group the
// range allows.
std::string sheet_json(const SheetSettings &settings, const Sheet &sheet);

// {"problem":"none"|"bad_settings"|"values_too_large"|"no_position"|
//  "too_few"|"stopped","positions":[4 booleans: identical, parallel,
//  intersecting, skew],"largest":N,"groups":[[exercise,...],...]}, each
// exercise {"art":"identisch"|"parallel"|"schneidend"|"windschief",
// "number":N (identical ones only),"values":[12],"quotients":[[n,d]x3]},
// with "k","pointR":[3] where the directions are parallel (and "s" between
// them for identical lines), and "unequal":
// [i,j],"pair":[i,j],"check":c,"r","t","left","right" where they are not,
// and "point":[3] for an intersection. Last comes "steps", the lines of
// write_solution with rows numbered 0, 1, 2 for I, II, III:
// {"factors":[{"row":i,"k":[n,d]},...], then "points":[{"row":i,
// "difference":N,"r":N} x3] for kollinear directions, else "system":
// [[r,t,right] x3], "passed":{"rows":[0,1],"times":[p,q]} where I and II
// fail, "elimination":{"eliminated":"r"|"t","rows":[i,j],"factors":[f,g],
// "subtract":B,"scaled":[[r,t,right] x2],"combined":[r,t,right],
// "value":N} and "substitution":{"row":i,"product":N,"rest":N,"value":N};
// and "products":[3] (r*u_i) for an intersection}.
std::string mixed_sheet_json(const MixedSheet &sheet);
