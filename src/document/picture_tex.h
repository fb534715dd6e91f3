// A drawn picture as TikZ, in the hundredths of a millimetre the core drew
// it in, so that the printed picture is the page's to the same scale; the
// scale stands under it. Pure: no I/O.
#pragma once

#include "document/picture.h"

#include <string>

// The TikZ picture of `drawing` with its scale under it, a paragraph of
// its own; needs \usepackage{tikz} and the colour "raster" of the grid.
std::string picture_tex(const Drawing &drawing);
