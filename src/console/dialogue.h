// The conversation around the exercises: banner, range dialogue, total.
#pragma once

#include "console/console_io.h"
#include "search/exercise_search.h"

// Asks whether to change `range` and reads the new bounds if so; false
// once output or input has failed or the terminal has hung up.
bool ask_bounds(Console &console, ValueRange &range);

// Puts the total line and the closing prompt into `total`.
void format_total(Message &total, std::int64_t exercise_count);

// Runs the whole program on standard input and output; returns the exit
// status: 0, or 1 when output could not be written, input could not be
// read, or the terminal hung up before the total was shown.
int run_dialogue();
