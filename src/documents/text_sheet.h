// A drawn sheet as plain text: per group the exercises with their lines
// written out, and, where the sheet has solutions, each exercise's answer
// in one line. Pure: no I/O.
#pragma once

#include "documents/sheet_document.h"

#include <string>

// The line "g: x = (−4 | 6 | −6) + r · (5 | −5 | 4)".
std::string line_text(const char *name, const char *parameter,
                      const Vector &point, const Vector &direction);

// The answer of an exercise in one line, as "schneidend in S(1 | 2 | 3)".
std::string answer_text(const SheetExercise &exercise);

// The plain text of the drawn sheet `document`.
std::string text_sheet(const SheetDocument &document);
