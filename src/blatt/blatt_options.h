// The command line of geraden-blatt: a sheet's link or fragment, the same
// settings as options, and the format to write. Pure: no I/O.
#pragma once

#include "documents/sheet_link.h"

#include <string>
#include <string_view>
#include <vector>

// What geraden-blatt writes.
enum class Format { text, latex, moodle };

// What the command line asks for.
struct BlattRequest {
    bool help = false;            // --help: the usage, nothing else
    SheetLink link;               // the sheet's settings
    Format format = Format::text; // --format
    std::string problem;          // German, when the command line is wrong
    std::string note; // German, what the link's rules came to, or ""
};

// Reads the arguments after the program's name.
BlattRequest read_command_line(const std::vector<std::string_view> &arguments);

// The German usage that --help writes, with the limits and defaults of
// the settings.
std::string blatt_help();
