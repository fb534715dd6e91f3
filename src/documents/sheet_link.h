// A sheet's link, the fragment #blatt=4711&von=-6&bis=6&anzahl=6&... that
// the page writes into its address: read into the settings that draw the
// sheet and what the pages show around it, and written back. Where the
// page makes the best of a faulty link, this reader refuses it with one
// German line, since whoever types a setting wants to hear of a typing
// error. Pure: no I/O.
#pragma once

#include "sheets/nearest_range.h"
#include "sheets/worksheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The room to write under each exercise.
enum class Room { none, lines, squares };

// Everything a link says about a sheet.
struct SheetLink {
    std::int64_t sheet_number = 0;                       // blatt
    std::int32_t lower = usual_lower_bound;              // von
    std::int32_t upper = usual_upper_bound;              // bis
    SheetKind kind = SheetKind::identical;               // art
    int per_group = usual_per_group;                     // anzahl
    int groups = usual_groups;                           // gruppen
    bool solutions = usual_solutions == 1;               // loesungen
    PositionChoice positions = {true, true, true, true}; // lagen
    Numbers numbers = Numbers::different;                // zahlen
    Room room = Room::none;                              // platz
    int room_height = usual_room_height;                 // hoehe, in cm
    std::string title;                                   // titel, UTF-8
    std::string line;                                    // zeile, UTF-8
    int version = sheet_rules_version;                   // v
};

// A link read: the settings, or what is wrong with it in one German line.
struct LinkReading {
    std::optional<SheetLink> link; // when the text is a sheet's link
    std::string problem;           // otherwise, why not
};

// Reads a link, its fragment with or without "#", or its settings alone.
LinkReading read_sheet_link(std::string_view text);

// Reads one setting `name` (a fragment key, as "von") with its `value`
// into `link`; the German problem, or "" when it is read.
std::string read_setting(SheetLink &link, std::string_view name,
                         std::string_view value);

// The fragment of `link`, as the page writes it: "#blatt=...&v=2".
std::string sheet_fragment(const SheetLink &link);

// The settings that draw the sheet of `link`, with its range's `total`.
SheetSettings settings_of(const SheetLink &link, std::int64_t total);

// The link of a sheet of `kind` drawn with `settings`, with the usual
// look (solutions, no room to write, no title).
SheetLink link_of(const SheetSettings &settings, SheetKind kind);

// A teacher's title or line as the page keeps it: white space of any
// kind run together into one space, none at either end.
std::string one_line(std::string_view text);
