// Totals and sheets as JSON text, the form in which the web page receives
// what the core computes. Pure: no I/O.
#pragma once

#include "documents/sheet_link.h"
#include "search/exercise_numbers.h"
#include "sheets/mixed_sheet.h"
#include "sheets/worksheet.h"

#include <string>

// {"count":N,"state":"exact"|"limit"|"stopped","reason":R}, where R is
// "none" or the argument that shows the range empty (see EmptyReason):
// "empty_range", "too_few_values", "no_factor" or "values_too_large".
std::string total_json(ValueRange range, const ExerciseTotal &total);

// {"problem":"none"|"bad_settings"|"too_few","distinct":N,"largest":N,
//  words, "groups":[[exercise,...],...]}, each exercise as in
// mixed_sheet_json, of "art":"identisch"; "largest" is the most exercises
// per group the range allows. The words of the sheet of `link` are
// "title", "task", "names" (paragraphs, as paragraphs_json.h writes them),
// "footers" and "solutionsFooters" (one per group), "solutionsTitle", and
// "numbers":{"before":..,"after":..}, the words around the list of the
// identical exercises' numbers in a footer of solutions.
std::string sheet_json(const SheetLink &link, const SheetSettings &settings,
                       const Sheet &sheet);

// {"problem":"none"|"bad_settings"|"values_too_large"|"no_position"|
//  "too_few"|"stopped","positions":[4 booleans: identical, parallel,
//  intersecting, skew],"largest":N, words as in sheet_json,
//  "groups":[[exercise,...],...]}, each exercise {"art":"identisch"|
// "parallel"|"schneidend"|"windschief","number":N (identical ones only),
// "label" (in the list of numbers, where it has one),"values":[12],
// "quotients":[[n,d]x3]},
// with "k","pointR":[3] where the directions are parallel (and "s" between
// them for identical lines), and "unequal":
// [i,j],"pair":[i,j],"check":c,"r","t","left","right" where they are not,
// and "point":[3] for an intersection. Last come "lines", the formulas
// the exercise shows, and "solution", its worked solution as rows of
// cells of paragraphs, both as paragraphs_json.h writes them, and
// "practice", the forms of its steps as form_json.h writes them.
std::string mixed_sheet_json(const SheetLink &link,
                             const SheetSettings &settings,
                             const MixedSheet &sheet);
