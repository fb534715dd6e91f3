// Formulas in TeX that LaTeX's amsmath and MathJax read alike: column
// vectors as pmatrix, systems of equations as an array aligned column by
// column. Pure: no I/O.
#pragma once

#include "document/math.h"

#include <string>

// `math` in TeX, without the $ or \[ around it.
std::string math_tex(const Math &math);
