// A drawn picture in the words the page reads, which it sets as SVG as it
// stands. Pure: no I/O.
#pragma once

#include "document/json_writer.h"
#include "document/picture.h"

// Writes `drawing` as one JSON object: its size, scale and description,
// its strokes as [style, x1, y1, x2, y2], its points and texts.
void write_drawing(JsonWriter &json, const Drawing &drawing);
