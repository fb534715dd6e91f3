// Formulas and paragraphs as plain UTF-8 text, as a reader copies them:
// "g: x = (−4 | 6 | −6) + r · (5 | −5 | 4)", a fraction as 1/2, and a
// system of equations row by row. Pure: no I/O.
#pragma once

#include "document/math.h"
#include "document/paragraphs.h"

#include <string>
#include <vector>

// `math` as plain text; the rows of a system on lines of their own.
std::string math_text(const Math &math);

// `paragraphs` as plain text, each on its lines: running text on one
// line, a formula of its own on the lines below it.
std::string paragraphs_text(const std::vector<Paragraph> &paragraphs);
