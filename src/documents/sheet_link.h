// A sheet's link, the fragment #blatt=4711&von=-6&bis=6&anzahl=6&... that
// the page writes into its address: read into the settings that draw the
// sheet and what the pages show around it, and written back. One reader
// for every place a link or the page's form is read: the page makes the
// best of a faulty link and says what it took instead; geraden-blatt
// refuses it with one German line, since whoever types a setting wants to
// hear of a typing error; the form names the field that is wrong. Pure:
// no I/O.
#pragma once

#include "kinds/kind.h"
#include "sheets/sheet_limits.h"
#include "sheets/worksheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The room to write under each exercise.
enum class Room { none, lines, squares };

// What a sheet prints after the student pages, and in which order.
enum class PrintOrder {
    by_group,       // gruppen: each group's pages, then its solutions
    solutions_last, // loesungen-zuletzt: every group, then the solutions
    solutions_only, // nur-loesungen: the solutions alone
};

// Where a sheet shows the Schrägbild of its exercises.
enum class PictureChoice {
    solution, // loesung: under each worked solution
    task,     // aufgabe: empty axes beside each exercise, to draw in
    both,     // beides
    none,     // keins
};

// Everything a link says about a sheet.
struct SheetLink {
    std::int64_t sheet_number = 0;            // blatt
    std::int32_t lower = usual_lower_bound;   // von
    std::int32_t upper = usual_upper_bound;   // bis
    const ExerciseKind *kind = &first_kind(); // art
    int per_group = usual_per_group;          // anzahl
    int groups = usual_groups;                // gruppen
    bool solutions = usual_solutions == 1;    // loesungen: the Lösungsblatt
    bool answer_key = false; // loesungen=kurz: one line per exercise instead
    bool test = false;       // klassenarbeit: the student pages name no sheet
    bool compact = false;    // layout=kompakt: exercises two to a row
    PrintOrder order = PrintOrder::by_group;         // druck
    PictureChoice picture = PictureChoice::solution; // bild
    bool grid = true; // raster: grid paper's squares behind the pictures
    PositionChoice positions = {true, true, true, true}; // lagen
    Numbers numbers = Numbers::different;                // zahlen
    bool far_points = false; // punkte=weit: a point of intersection may lie
                             // far outside the range (rules 3 and later)
    bool by_points = false;  // gegeben=punkte: each plane given by three
                             // points rather than in parameter form
    Room room = Room::none;  // platz
    int room_height = usual_room_height; // hoehe, in cm
    std::string title;                   // titel, UTF-8
    std::string line;                    // zeile, UTF-8
    int version = sheet_rules_version;   // v
};

// How a reader takes a setting it cannot read as it stands.
enum class LinkPolicy {
    strict,  // refuses the link with one German line (geraden-blatt)
    lenient, // takes the nearest allowed value or the default, and notes it
             // (a link the page opens)
    form,    // refuses with the line that names the page's field
};

// A link read: the settings, or what is wrong with it in one German line.
struct LinkReading {
    std::optional<SheetLink> link; // when the text is a sheet's link
    std::string problem;           // otherwise, why not ("" where it names
                                   // no sheet for the lenient reader)
    std::string note;              // what it took otherwise than it stands: the
                      // rules of a link of another version, and the
                      // lenient reader's settings
    int practice_group = -1; // lenient: for a link to practise (#ueben&...),
                             // its group, 0 for A; -1 for a sheet's link
};

// Reads a link, its fragment with or without "#", or its settings alone,
// by `policy`. The lenient reader draws a link to practise without a
// sheet number, or with one it cannot read, on `chance_sheet`. The first
// value of a setting given twice counts; the strict reader refuses the
// second.
LinkReading read_sheet_link(std::string_view text,
                            LinkPolicy policy = LinkPolicy::strict,
                            std::int64_t chance_sheet = first_sheet_number);

// Whether `name` is one of the settings a link holds ("blatt", "von", ...).
bool is_link_setting(std::string_view name);

// Reads one setting `name` (a fragment key, as "von") with its `value`
// into `link`; the German problem, or "" when it is read.
std::string read_setting(SheetLink &link, std::string_view name,
                         std::string_view value);

// The fragment of `link`, as the page writes it: "#blatt=...&v=2".
std::string sheet_fragment(const SheetLink &link);

// The fragment that practises group `group` (0 for A) of `link`'s sheet:
// "#ueben&blatt=...&v=2", with "&gruppe=B" for group B.
std::string practice_fragment(const SheetLink &link, int group);

// Every kind's value of "art", as a message lists them: "identisch oder
// gemischt".
std::string every_art();

// The letters of the positions of `kind` that `positions` chooses, in
// their order, as a link names them: "ipsw" for all four of two lines; for
// a kind without a choice of positions, those of kind_to_practise().
std::string position_letters_of(const ExerciseKind &kind,
                                const PositionChoice &positions);

// The word of `room` in a link: keiner, linien or kaestchen.
std::string_view room_word(Room room);

// The word of `order` in a link: gruppen, loesungen-zuletzt or
// nur-loesungen.
std::string_view order_word(PrintOrder order);

// The word of `picture` in a link: loesung, aufgabe, beides or keins.
std::string_view picture_word(PictureChoice picture);

// Whether a sheet of `link` shows a Schrägbild under each solution.
bool pictures_solutions(const SheetLink &link);

// Whether a sheet of `link` shows empty axes beside each exercise.
bool pictures_tasks(const SheetLink &link);

// Whether a sheet of `link` prints any solutions: its Lösungsblatt or its
// answer key.
bool has_solutions(const SheetLink &link);

// The order in which a sheet of `link` prints its parts: its own, but
// where it asks for the solutions alone and has none, its exercises.
PrintOrder printed_order(const SheetLink &link);

// The settings that draw the sheet of `link`, with its range's `total`.
SheetSettings settings_of(const SheetLink &link, std::int64_t total);

// The link of a sheet of `kind` drawn with `settings`, with the usual
// look (solutions, no room to write, no title).
SheetLink link_of(const SheetSettings &settings, const ExerciseKind &kind);
