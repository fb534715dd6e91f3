// A drawn sheet as one LaTeX document that pdflatex of a plain TeX Live
// compiles: A4, the same exercises, Lösungsblatt and answer key as the
// page's pages, in their layout and order, written to be edited by hand.
// Pure: no I/O.
#pragma once

#include "documents/sheet_document.h"

#include <string>
#include <string_view>

// `text` (UTF-8) as LaTeX text: its special characters escaped, German
// quotes, dashes and the minus sign as LaTeX writes them, and any other
// character that the document's fonts lack replaced by "?".
std::string latex_text(std::string_view text);

// The LaTeX document of the drawn sheet `document`.
std::string latex_sheet(const SheetDocument &document);
