// A drawn sheet as a Moodle question bank in Moodle's XML format: a
// category per sheet and group, and per exercise one cloze question
// (embedded answers) whose gaps ask for the position and the numbers it
// implies, with the worked solution as its general feedback. Pure: no I/O.
#pragma once

#include "documents/sheet_document.h"

#include <string>

// The question bank of the drawn sheet `document`.
std::string moodle_sheet(const SheetDocument &document);
