// Shows one exercise with its solution and pauses until the user answers.
#pragma once

#include "console/console_io.h"
#include "search/exercise_model.h"

// Puts the block of one exercise, with its solution and the pause prompt,
// into `block`.
void format_exercise(Message &block, const Exercise &exercise);

// Writes the block of `exercise`, then waits for a line of input and drops
// it; false once output or input has failed or the terminal has hung up.
bool show_exercise(Console &console, const Exercise &exercise);
