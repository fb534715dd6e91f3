// The steps of practice of an exercise on two lines, as the Lösungsblatt
// works it: (1) are the directions kollinear, with which k; (2) the point
// test of B on g for kollinear directions, else the linear system solved
// for r and t; (3) the position and, for intersecting lines, S. The names
// of the fields are those the checks read (practice/step_check.h). Pure:
// no I/O.
#pragma once

#include "document/form.h"
#include "document/paragraphs.h"
#include "kinds/kind.h"
#include "kinds/lines/lines_step_check.h"

#include <string_view>
#include <vector>

// How an exercise on two lines is worked in practice, in the three steps
// of the Lösungsblatt, and how its answers may be typed.
std::vector<Paragraph> lines_practice_help();

// The forms of the three steps of the exercise `held`.
std::vector<StepForm> lines_practice_forms(const SheetExercise &held);

// The verdict on `typed` in step `step` (1, 2, 3) of the exercise `held`,
// against the solution it carries; unreadable for a step it does not
// have, or for an exercise of another kind.
Verdict lines_check(const SheetExercise &held, int step,
                    std::string_view typed);
