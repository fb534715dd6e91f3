// A drawn sheet as plain text: per group the exercises with their lines
// written out, and, where the sheet has solutions, each exercise's worked
// solution step by step or its answer in one line, in the words and the
// order of the page's pages. Pure: no I/O.
#pragma once

#include "documents/sheet_document.h"

#include <string>

// The plain text of the drawn sheet `document`.
std::string text_sheet(const SheetDocument &document);
