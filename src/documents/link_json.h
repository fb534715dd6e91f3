// A link or the page's form read, as the JSON the page fills its forms
// from: the settings with the fragments that bring them back and what
// their sheet needs of its range's count ("counts": "first", "numbers" or
// "none"), what a link's settings came to, and the group a link to
// practise names; or why the form gives no settings. Pure: no I/O.
#pragma once

#include "documents/sheet_link.h"

#include <string>

// `reading` as JSON: {"settings": {...}, "note": "...", "practice":
// {"group": 0} or null}; {"settings": null} where the link names no sheet;
// {"problem": "..."} where the settings cannot be read.
std::string link_json(const LinkReading &reading);
