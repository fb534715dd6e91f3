// A drawn picture as a file of its own in SVG, for a place that keeps an
// image but not the page's style sheet (Moodle's feedback): every stroke's
// look written on it, black on white. Pure: no I/O.
#pragma once

#include "document/picture.h"

#include <string>

// The SVG file of `drawing`, its size in millimetres, its description as
// its title.
std::string picture_svg(const Drawing &drawing);
