// Reading geraden-blatt's arguments: the link first, then each option
// over it, every value checked as a link's value is.
#include "blatt/blatt_options.h"

#include "documents/link_text.h"
#include "documents/sheet_link.h"
#include "kinds/kind.h"
#include "sheets/sheet_limits.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Matches the value exactly, so "LaTeX" in capitals is refused. Returns "" on success and
// otherwise the German problem, leaving `format` as it was; read_command_line takes the returned
// text straight into its `problem`.
std::string read_format(Format &format, std::string_view value)
{
    if (value == "text")
        format = Format::text;
    else if (value == "latex")
        format = Format::latex;
    else if (value == "moodle")
        format = Format::moodle;
    else
        return "Das Format \u201e" + visible(value) +
               "\u201c gibt es nicht; es ist text, latex oder moodle.";
    return "";
}

// The columns that `word` (UTF-8) takes: one per character.
std::size_t columns_of(std::string_view word)
{
    // Counts the bytes that start a character: in UTF-8 each further byte of a character has the
    // form 10xxxxxx, which the mask 0xc0 turns into 0x80. "für" is four bytes, one of them a
    // further byte, so it takes three columns.
    return static_cast<std::size_t>(
        std::count_if(word.begin(), word.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
        }));
}

// Words after the option's name, from the 19th column, wrapped at 72; a
// tab joins words that stay on one line.
std::string option_text(std::string_view option, std::string_view text)
{
    std::string out = "  " + std::string(option);
    // Pads the name to the text's column, but would also cut a longer one, and it counts bytes. An
    // option may therefore have at most 16 ASCII characters after the two blanks; "--klassenarbeit
    // N" has 17, which is why blatt_help lays out that entry by hand.
    out.resize(18, ' ');
    std::size_t column = 18;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        // The last word has no blank after it and runs to the end of the text; `start` then lands
        // one past the size and ends the loop.
        end = end == std::string_view::npos ? text.size() : end;
        const std::string_view word = text.substr(start, end - start);
        // `column` above 18 means that the line already holds a word. Only then may it wrap, so a
        // word too long for any line overflows instead of leaving an empty line before it. The 1
        // is the joining blank: at column 66 a word of 5 columns still fits (66 + 1 + 5 = 72), one
        // of 6 moves to the next line.
        if (column > 18 && column + 1 + columns_of(word) > 72) {
            out += "\n" + std::string(18, ' ');
            column = 18;
        } else if (column > 18) {
            out += ' ';
            column++;
        }
        // Tabs become blanks only here, after the text was split at real blanks, so the parts they
        // join can no longer be separated. A tab counts as one column, the same as the blank
        // written for it.
        for (const char c : word)
            out += c == '\t' ? ' ' : c;
        column += columns_of(word);
        start = end + 1;
    }
    return out + "\n";
}

// The kinds of sheet, as "--art" takes them, and the letters of the
// positions of those that choose among several.
std::string kind_options()
{
    std::string out = option_text("--art ART", every_art() + " (Vorgabe " +
                                                   first_kind().art + ")");
    // Each kind with positions gets a "--lagen" entry of its own, since its letters belong to that
    // kind; a kind without positions gets none.
    for (const ExerciseKind *kind : every_kind()) {
        if (kind->positions.empty())
            continue;
        std::string letters =
            std::string("--art ") + kind->art + ": Buchstaben der Lagen,";
        for (std::size_t p = 0; p < kind->positions.size(); p++) {
            std::string name = kind->positions[p].name;
            // With the blanks of the name and the one after the letter turned into tabs,
            // option_text can break the list only between two positions, never between a letter
            // and its name.
            std::replace(name.begin(), name.end(), ' ', '\t');
            letters += std::string(p == 0 ? " " : ", ") +
                       kind->positions[p].letter + "\t" + name;
        }
        out += option_text("--lagen LAGEN", letters);
    }
    return out;
}

// The arts of the kinds that have `setting`: "gemischt, gerade-ebene
// oder ebene".
std::string arts_with(bool ExerciseKind::*setting)
{
    // The names are collected first because the separator depends on which one is last.
    std::vector<std::string> arts;
    for (const ExerciseKind *kind : every_kind())
        if (kind->*setting)
            arts.emplace_back(kind->art);
    std::string list;
    // The first name is tested before the last, so a single one stands alone; two give "a oder b",
    // three "a, b oder c". No kind with the setting gives an empty list.
    for (std::size_t i = 0; i < arts.size(); i++)
        list += std::string(i == 0                 ? ""
                            : i + 1 == arts.size() ? " oder "
                                                   : ", ") +
                arts[i];
    return list;
}

// The settings that only some kinds have: repeated numbers, how near
// points of intersection lie, and planes by three points.
std::string kind_settings()
{
    // The arts in these three entries come from the flags of the kinds, so a kind that gains or
    // loses a setting changes the help without an edit here.
    return option_text("--zahlen Z",
                       "--art " + arts_with(&ExerciseKind::numbers_may_repeat) +
                           ": verschieden (Vorgabe) oder "
                           "wiederholt") +
           option_text("--punkte P",
                       "--art " + arts_with(&ExerciseKind::points_near_range) +
                           ": Schnittpunkte nah am Bereich (Vorgabe) oder "
                           "weit") +
           option_text("--gegeben G",
                       "--art " + arts_with(&ExerciseKind::plane_by_points) +
                           ": parameterform (Vorgabe) oder punkte, die "
                           "Ebene durch drei Punkte A, B, C");
}

// The layout of the exercises, and what is printed in which order.
std::string look_options()
{
    // Makes a std::string of each word so that + can join it to the literals around it.
    const auto order = [](PrintOrder o) { return std::string(order_word(o)); };
    return option_text("--layout L", "normal oder kompakt: a), b), \u2026 zwei "
                                     "Aufgaben je Zeile (Vorgabe normal)") +
           option_text("--druck D",
                       order(PrintOrder::by_group) +
                           ": je Gruppe Aufgaben, dann Lösungen (Vorgabe); " +
                           order(PrintOrder::solutions_last) +
                           ": erst alle Gruppen, dann die Lösungen; " +
                           order(PrintOrder::solutions_only) +
                           ": nur die Lösungen") +
           option_text("--bild B",
                       "das Schrägbild jeder Aufgabe: loesung unter ihrer "
                       "Lösung (Vorgabe), aufgabe als leeres "
                       "Koordinatensystem neben ihr zum Einzeichnen, beides "
                       "oder keins") +
           option_text("--raster N", "1 mit Kästchen hinter den Bildern "
                                     "(Vorgabe), 0 ohne");
}

} // namespace

std::string blatt_help()
{
    const auto n = [](std::int64_t value) { return std::to_string(value); };
    // The blocks from kind_options, kind_settings and look_options end with their own line feed,
    // so the literal after each starts a new line directly. The literals are not wrapped by
    // option_text: their breaks and the 18 columns of indent are kept by hand.
    return "Aufruf: geraden-blatt [LINK] [EINSTELLUNGEN] [--format=FORMAT]\n"
           "\n"
           "Schreibt ein Arbeitsblatt zur Lage von Geraden und Ebenen im "
           "Raum\n"
           "auf die Standardausgabe, genau das Blatt, das die Seite\n"
           "geraden-aufgaben.html zu denselben Einstellungen zeigt.\n"
           "\n"
           "LINK ist der Link des Blatts oder sein Teil ab #, etwa\n"
           "  '#blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2&loesungen=1&v=2'\n"
           "(in einfachen Anführungszeichen, damit die Shell & nicht "
           "deutet).\n"
           "\n"
           "Einstellungen (statt des Links oder über ihn hinaus):\n"
           "  --blatt N       Blattnummer, " +
           n(first_sheet_number) + " bis " + n(last_sheet_number) +
           " (nötig)\n"
           "  --von N         untere Grenze des Bereichs (Vorgabe " +
           n(usual_lower_bound) +
           ")\n"
           "  --bis N         obere Grenze des Bereichs (Vorgabe " +
           n(usual_upper_bound) +
           ")\n"
           "  --anzahl N      Aufgaben je Gruppe, " +
           n(fewest_per_group) + " bis " + n(most_per_group) + " (Vorgabe " +
           n(usual_per_group) +
           ")\n"
           "  --gruppen N     1 oder 2 Gruppen (A, B) (Vorgabe " +
           n(usual_groups) +
           ")\n"
           "  --loesungen L   1 mit Lösungsblatt, kurz mit Kurzlösungen (eine "
           "Zeile je\n"
           "                  Aufgabe), 0 ohne (Vorgabe " +
           n(usual_solutions) +
           ")\n"
           "  --klassenarbeit N\n"
           "                  1 für eine Klassenarbeit: Aufgabenseiten ohne "
           "Blattnummer,\n"
           "                  Bereich und Link, Lösungen mit Bewertung "
           "(Vorgabe 0)\n" +
           kind_options() + kind_settings() +
           "  --platz P       Platz zum Rechnen: keiner, linien oder "
           "kaestchen\n"
           "  --hoehe N       Höhe des Platzes in cm, " +
           n(lowest_room_height) + " bis " + n(highest_room_height) +
           " (Vorgabe " + n(usual_room_height) +
           ")\n"
           "  --titel TEXT    eigener Titel\n"
           "  --zeile TEXT    zweite Zeile unter dem Titel\n" +
           look_options() +
           "\n"
           "  --format=text   Text mit jedem Schritt der Lösungen (Vorgabe)\n"
           "  --format=latex  LaTeX-Dokument für pdflatex\n"
           "  --format=moodle Fragensammlung im Moodle-XML-Format\n"
           "  --help          diese Hilfe\n"
           "\n"
           "Jede Einstellung geht auch als --name=wert. Beispiel, 30 "
           "Blätter:\n"
           "  for n in $(seq 1 30); do\n"
           "    geraden-blatt --blatt $n --format=latex > blatt-$n.tex\n"
           "  done\n"
           "\n"
           "Exit-Status: 0 geschrieben, 1 Schreibfehler, 2 falsche "
           "Einstellung.\n";
}

BlattRequest read_command_line(const std::vector<std::string_view> &arguments)
{
    // An empty `problem` in the returned request means that the command line was read; each error
    // returns at once, so the first one found is the one reported.
    BlattRequest request;
    bool has_sheet = false;
    // The options apply over the link, wherever they stand.
    std::vector<std::pair<std::string, std::string>> options;
    // This pass only sorts the arguments: the link is read at once, the options are collected for
    // the second loop.
    for (std::size_t i = 0; i < arguments.size(); i++) {
        const std::string_view argument = arguments[i];
        // Help ends the reading before the check for a missing sheet, so it needs no other
        // argument. An error in an argument before it is still reported instead.
        if (argument == "--help" || argument == "-h") {
            request.help = true;
            return request;
        }
        // Anything without two leading dashes is taken for the link, even "-6" when it does not
        // follow an option as its value.
        if (argument.substr(0, 2) != "--") {
            if (has_sheet) {
                request.problem = "Nur ein Link ist möglich, hier kommt noch "
                                  "\u201e" +
                                  visible(argument) + "\u201c.";
                return request;
            }
            const LinkReading reading = read_sheet_link(argument);
            if (!reading.link) {
                request.problem = reading.problem;
                return request;
            }
            // Replaces all settings at once. An option applied before this point would be lost,
            // which is why the options wait in their list.
            request.link = *reading.link;
            request.note = reading.note;
            has_sheet = true;
            continue;
        }
        std::string_view name = argument.substr(2);
        std::string_view value;
        // Only the first equals sign separates, so "--titel=a=b" sets the title "a=b". "--titel="
        // gives an empty value and does not take the next argument.
        const std::size_t equals = name.find('=');
        if (equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        } else if (i + 1 < arguments.size()) {
            // Takes the next argument whatever it starts with, so that "--von -6" works, and steps
            // over it so that it is not read as a link.
            value = arguments[++i];
        } else {
            request.problem = "Der Option \u201e" + visible(argument) +
                              "\u201c fehlt ihr Wert.";
            return request;
        }
        // The name stands here without its dashes, as read_setting expects it; "format" is let
        // through separately because it belongs to the request and not to the link.
        if (name != "format" && !is_link_setting(name)) {
            request.problem = "Die Option \u201e--" + visible(name) +
                              "\u201c gibt es nicht (siehe --help).";
            return request;
        }
        // An option's value is mended as a link's is: ill-formed UTF-8
        // would make a file that pdflatex and Moodle refuse.
        options.emplace_back(name, valid_utf8(value));
    }
    // Applies the options in the order given, so of two formats the later one wins. Each round
    // overwrites `problem`, which loses nothing because the loop stops at the first that is not
    // empty.
    for (const auto &[name, value] : options) {
        request.problem = name == "format"
                              ? read_format(request.format, value)
                              : read_setting(request.link, name, value);
        if (!request.problem.empty())
            return request;
        // The sheet number is the one setting that can stand in for a link; the others keep what
        // SheetLink starts with.
        has_sheet = has_sheet || name == "blatt";
    }
    // Checked last, since the number may come from an option; a wrong value is thus reported
    // before a missing sheet.
    if (!has_sheet)
        request.problem = "Es fehlt das Blatt: ein Link oder --blatt N "
                          "(siehe --help).";
    return request;
}
