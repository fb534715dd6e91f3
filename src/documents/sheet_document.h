// The sheet of a link, drawn as the page draws it: the range counted
// first, then the sheet of identical lines drawn with the exact count, or
// the mixed sheet with the identical total where it can be numbered. Pure:
// no I/O.
#pragma once

#include "document/math.h"
#include "documents/sheet_link.h"
#include "sheets/sheet_exercise.h"

#include <cstdint>
#include <string>

// A link's sheet, or why it has none.
struct SheetDocument {
    SheetLink link;      // what it was drawn from
    std::string problem; // German, as the page says it; "" when drawn
    std::int64_t total;  // the range's identical exercises, or -1 where
                         // there are more than can be numbered
    SheetGroups groups;  // the exercises, group A then group B
};

// Draws the sheet of `link`; `progress` is asked now and then and stops
// the count or draw when it returns false.
SheetDocument draw_document(const SheetLink &link, ProgressAction progress);

// The title of the sheet: the teacher's, or the one of its kind.
std::string sheet_title(const SheetLink &link);

// The footer's text of the settings of `link`, as the page's pages have
// it: "Blatt 4711 · Bereich −6 bis 6 · gemischt (...)", with the group's
// letter where `group` is not empty.
std::string settings_text(const SheetLink &link, std::string_view group);

// The German name of the position of an exercise.
std::string position_name(Position position);
