// Totals and sheets as JSON text, the form in which the web page receives
// what the core computes. Pure: no I/O.
#pragma once

#include "exercise_numbers.h"
#include "worksheet.h"

#include <string>

// {"count":N,"state":"exact"|"limit"|"stopped","reason":R}, where R is
// "none" or the argument that shows the range empty (see EmptyReason):
// "empty_range", "too_few_values", "no_factor" or "values_too_large".
std::string total_json(ValueRange range, const ExerciseTotal &total);

// {"problem":"none"|"bad_settings"|"too_few","distinct":N,"largest":N,
//  "groups":[[{"number":N,"values":[a1 a2 a3 u1 u2 u3 b1 b2 b3 w1 w2 w3],
//  "k":K,"s":S},...],...]}, with "largest" the most exercises per group
// the range allows.
std::string sheet_json(const SheetSettings &settings, const Sheet &sheet);
