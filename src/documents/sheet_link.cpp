// Reading and writing a sheet's link: its pairs percent-decoded, each
// setting checked against the core's limits and taken by the reader's
// policy, and the fragment in the page's order.
#include "documents/sheet_link.h"

#include "documents/link_text.h"
#include "kinds/kind.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <vector>

namespace {

// The settings a link may hold, in the order in which the page names what
// a link gets wrong and the form says which field is wrong first.
constexpr std::array<std::string_view, 21> setting_names{
    "blatt",     "von",           "bis",    "art",     "anzahl", "gruppen",
    "loesungen", "klassenarbeit", "layout", "druck",   "bild",   "raster",
    "lagen",     "zahlen",        "punkte", "gegeben", "platz",  "hoehe",
    "titel",     "zeile",         "v"};

constexpr std::array<std::string_view, 2> number_words{"verschieden",
                                                       "wiederholt"};
constexpr std::array<std::string_view, 2> point_words{"nah", "weit"};
constexpr std::array<std::string_view, 2> given_words{"parameterform",
                                                      "punkte"};
constexpr std::array<std::string_view, 3> room_words{"keiner", "linien",
                                                     "kaestchen"};
constexpr std::array<std::string_view, 2> layout_words{"normal", "kompakt"};
constexpr std::array<std::string_view, 3> order_words{
    "gruppen", "loesungen-zuletzt", "nur-loesungen"};
constexpr std::array<std::string_view, 4> picture_words{"loesung", "aufgabe",
                                                        "beides", "keins"};
// The value of "loesungen" for the answer key, beside 0 and 1.
constexpr std::string_view answer_key_word = "kurz";

// Why a value was not taken: a whole number below or above its bounds, or
// a value that is not one the setting knows.
enum class Fault { none, below, above, unreadable };

// A value read into a link, or why not.
struct ValueRead {
    Fault fault = Fault::none;
    std::int64_t nearest = 0; // below or above: the nearer bound
    std::string problem;      // the strict reader's German line
};

// What a whole number's text says: its value, or that it is no whole
// number, or one below or above low..high.
struct Whole {
    Fault fault;
    std::int64_t value;
};

Whole whole(std::string_view text, std::int64_t low, std::int64_t high)
{
    // The page trims a value first, so that "+" read as a space in front
    // of a number, as in "blatt=+42", is no error.
    constexpr std::string_view spaces = " \t\n\r\f\v";
    text.remove_prefix(std::min(text.find_first_not_of(spaces), text.size()));
    text = text.substr(0, text.find_last_not_of(spaces) + 1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || negative))
        text.remove_prefix(1);
    if (text.empty() ||
        text.find_first_not_of("0123456789") != std::string_view::npos)
        return {Fault::unreadable, 0};
    std::int64_t value = 0;
    const auto [stop, error] =
        std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{})
        return {negative ? Fault::below : Fault::above, 0};
    value = negative ? -value : value;
    if (value < low)
        return {Fault::below, value};
    if (value > high)
        return {Fault::above, value};
    return {Fault::none, value};
}

// German numbers in a message: a real minus sign.
std::string shown(std::int64_t value)
{
    const std::string digits = std::to_string(value);
    // The ASCII minus is cut from the digits rather than the value negated, because the smallest
    // 64-bit number has no positive counterpart.
    return value < 0 ? "\u2212" + digits.substr(1) : digits;
}

std::string quoted(std::string_view name, std::string_view value)
{
    return "\u201e" + visible(name) + "=" + visible(value) + "\u201c";
}

// A value the setting does not know, with the strict reader's line.
ValueRead unreadable(std::string problem)
{
    return {Fault::unreadable, 0, std::move(problem)};
}

// Reads a whole number of low..high into `target`.
template <class Number>
ValueRead read_whole(Number &target, std::string_view name,
                     std::string_view value, std::int64_t low,
                     std::int64_t high)
{
    const Whole number = whole(value, low, high);
    if (number.fault == Fault::none) {
        target = static_cast<Number>(number.value);
        return {};
    }
    return {number.fault, number.fault == Fault::below ? low : high,
            "Im Link ist " + quoted(name, value) + " keine ganze Zahl von " +
                shown(low) + " bis " + shown(high) + "."};
}

// The positions that "lagen" names on a sheet of `kind`: its own, or for
// a kind without a choice those of the kind practised, which the page's
// form keeps for a switch to it.
const std::vector<KindPosition> &choice_of(const ExerciseKind &kind)
{
    return kind.positions.empty() ? kind_to_practise().positions
                                  : kind.positions;
}

// The letters of every position "lagen" names for `kind`: "ipsw".
std::string every_letter(const ExerciseKind &kind)
{
    std::string letters;
    for (const KindPosition &position : choice_of(kind))
        letters += position.letter;
    return letters;
}

// The positions that `value` names by their letters, read into
// `positions`.
ValueRead read_positions(PositionChoice &positions, const ExerciseKind &kind,
                         std::string_view value)
{
    const std::string letters = every_letter(kind);
    if (value.empty() ||
        value.find_first_not_of(letters) != std::string_view::npos) {
        std::string list;
        std::string names;
        for (const KindPosition &position : choice_of(kind)) {
            list +=
                (list.empty() ? "" : ", ") + std::string(1, position.letter);
            names += (names.empty() ? "" : ", ") + std::string(position.name);
        }
        return unreadable("Im Link ist " + quoted("lagen", value) +
                          " nicht aus den Buchstaben " + list + " (" + names +
                          ").");
    }
    positions = {};
    for (std::size_t p = 0; p < letters.size(); p++)
        positions[p] = value.find(letters[p]) != std::string_view::npos;
    return {};
}

// "a, b oder c" of `words`.
template <class Words, class Text>
std::string either(const Words &words, Text text)
{
    std::string list;
    for (std::size_t i = 0; i < words.size(); i++)
        list += std::string(i == 0                  ? ""
                            : i + 1 == words.size() ? " oder "
                                                    : ", ") +
                std::string(text(words[i]));
    return list;
}

// One of the words `words` read into `target` as the value at its place.
template <class Choice, std::size_t n>
ValueRead read_word(Choice &target, std::string_view name,
                    std::string_view value,
                    const std::array<std::string_view, n> &words)
{
    for (std::size_t i = 0; i < n; i++) {
        if (value == words[i]) {
            target = static_cast<Choice>(i);
            return {};
        }
    }
    return unreadable("Im Link ist " + quoted(name, value) + " nicht " +
                      either(words, [](std::string_view w) { return w; }) +
                      ".");
}

// The solutions that "loesungen" asks for: none (0), the Lösungsblatt (1)
// or the answer key (kurz).
ValueRead read_solutions(SheetLink &link, std::string_view value)
{
    if (value == answer_key_word) {
        link.solutions = false;
        link.answer_key = true;
        return {};
    }
    ValueRead read = read_whole(link.solutions, "loesungen", value, 0, 1);
    if (read.fault == Fault::none)
        link.answer_key = false;
    else
        read.problem = "Im Link ist " + quoted("loesungen", value) +
                       " nicht 0, 1 oder " + std::string(answer_key_word) + ".";
    return read;
}

// The kind whose value of "art" is `value`, read into `kind`.
ValueRead read_kind(const ExerciseKind *&kind, std::string_view value)
{
    if (const ExerciseKind *named = kind_named(value)) {
        kind = named;
        return {};
    }
    return unreadable("Im Link ist " + quoted("art", value) + " nicht " +
                      every_art() + ".");
}

// Reads the setting `name` with its `value` into `link`.
ValueRead read_value(SheetLink &link, std::string_view name,
                     std::string_view value)
{
    if (name == "blatt")
        return read_whole(link.sheet_number, name, value, first_sheet_number,
                          last_sheet_number);
    if (name == "von")
        return read_whole(link.lower, name, value, lowest_bound, highest_bound);
    if (name == "bis")
        return read_whole(link.upper, name, value, lowest_bound, highest_bound);
    if (name == "anzahl")
        return read_whole(link.per_group, name, value, fewest_per_group,
                          most_per_group);
    if (name == "gruppen")
        return read_whole(link.groups, name, value, fewest_groups, most_groups);
    if (name == "loesungen")
        return read_solutions(link, value);
    if (name == "klassenarbeit")
        return read_whole(link.test, name, value, 0, 1);
    if (name == "layout")
        return read_word(link.compact, name, value, layout_words);
    if (name == "druck")
        return read_word(link.order, name, value, order_words);
    if (name == "bild")
        return read_word(link.picture, name, value, picture_words);
    if (name == "raster")
        return read_whole(link.grid, name, value, 0, 1);
    if (name == "art")
        return read_kind(link.kind, value);
    if (name == "lagen")
        return read_positions(link.positions, *link.kind, value);
    if (name == "zahlen")
        return read_word(link.numbers, name, value, number_words);
    if (name == "punkte")
        return read_word(link.far_points, name, value, point_words);
    if (name == "gegeben")
        return read_word(link.by_points, name, value, given_words);
    if (name == "platz")
        return read_word(link.room, name, value, room_words);
    if (name == "hoehe")
        return read_whole(link.room_height, name, value, lowest_room_height,
                          highest_room_height);
    if (name == "titel") {
        link.title = one_line(value);
        return {};
    }
    if (name == "zeile") {
        link.line = one_line(value);
        return {};
    }
    if (name == "v")
        return read_whole(link.version, name, value, 1, sheet_rules_version);
    return unreadable("Der Link hat die unbekannte Einstellung \u201e" +
                      visible(name) + "\u201c.");
}

// The value of "loesungen" of `link`: 0, 1 or kurz.
std::string solutions_word(const SheetLink &link)
{
    return link.answer_key ? std::string(answer_key_word)
                           : std::string(link.solutions ? "1" : "0");
}

// The value of the setting `name` that `link` holds, as a note names
// what it took instead of a link's value.
std::string shown_setting(const SheetLink &link, std::string_view name)
{
    if (name == "blatt")
        return std::to_string(link.sheet_number);
    if (name == "von")
        return std::to_string(link.lower);
    if (name == "bis")
        return std::to_string(link.upper);
    if (name == "art")
        return link.kind->art;
    if (name == "anzahl")
        return std::to_string(link.per_group);
    if (name == "gruppen")
        return std::to_string(link.groups);
    if (name == "loesungen")
        return solutions_word(link);
    if (name == "klassenarbeit")
        return link.test ? "1" : "0";
    if (name == "layout")
        return std::string(layout_words[link.compact ? 1 : 0]);
    if (name == "druck")
        return std::string(order_word(link.order));
    if (name == "bild")
        return std::string(picture_word(link.picture));
    if (name == "raster")
        return link.grid ? "1" : "0";
    if (name == "lagen") {
        std::string letters = position_letters_of(*link.kind, link.positions);
        if (letters != every_letter(*link.kind))
            return letters;
        constexpr std::array<const char *, 5> counted{"", "", "zwei", "drei",
                                                      "vier"};
        return std::string("alle ") +
               counted[std::min(choice_of(*link.kind).size(), std::size_t{4})] +
               " Lagen";
    }
    if (name == "zahlen")
        return std::string(
            number_words[static_cast<std::size_t>(link.numbers)]);
    if (name == "punkte")
        return std::string(point_words[link.far_points ? 1 : 0]);
    if (name == "gegeben")
        return std::string(given_words[link.by_points ? 1 : 0]);
    if (name == "platz")
        return std::string(room_word(link.room));
    if (name == "hoehe")
        return std::to_string(link.room_height);
    return std::to_string(link.version);
}

// One name=value of a link, both percent-decoded.
struct Pair {
    std::string name;
    std::string value;
};

// The pairs of `text`'s fragment, in their order.
std::vector<Pair> pairs_of(std::string_view text)
{
    // Whatever stands before the fragment is the page's address.
    const std::size_t hash = text.find('#');
    if (hash != std::string_view::npos)
        text.remove_prefix(hash + 1);
    std::vector<Pair> pairs;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('&'), text.size());
        const std::string_view pair = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (pair.empty())
            continue;
        const std::size_t equals = std::min(pair.find('='), pair.size());
        pairs.push_back(
            {percent_decoded(pair.substr(0, equals)),
             percent_decoded(pair.substr(std::min(equals + 1, pair.size())))});
    }
    return pairs;
}

// The first pair named `name`, or none.
const Pair *first_named(const std::vector<Pair> &pairs, std::string_view name)
{
    const auto found =
        std::find_if(pairs.begin(), pairs.end(),
                     [&](const Pair &p) { return p.name == name; });
    return found == pairs.end() ? nullptr : &*found;
}

// A link refused for `problem`.
LinkReading refused(std::string problem)
{
    LinkReading reading;
    reading.problem = std::move(problem);
    return reading;
}

// A link read as `link`.
LinkReading taken(const SheetLink &link)
{
    LinkReading reading;
    reading.link = link;
    return reading;
}

const char *const names_no_sheet =
    "Der Link nennt kein Blatt (etwa \u201eblatt=4711\u201c).";

// The rules a link of the rules `version` is drawn by: its own where they
// are kept, else the oldest kept ones.
int drawn_rules(std::int64_t version)
{
    return version < oldest_kept_rules ? oldest_kept_rules
                                       : static_cast<int>(version);
}

// What a link of the rules `version` gets, in German, or "".
std::string version_note(std::int64_t version)
{
    if (version >= oldest_kept_rules && version <= sheet_rules_version)
        return "";
    return version < oldest_kept_rules
               ? "Dieser Link stammt aus einer fr\u00fcheren Version der "
                 "Seite: Das Blatt wurde nach den neuen Regeln gezogen und "
                 "kann vom damaligen abweichen."
               : "Dieser Link stammt aus einer neueren Version der Seite: Das "
                 "Blatt wurde nach den Regeln dieser Version gezogen und kann "
                 "von dem des Links abweichen.";
}

LinkReading read_strictly(const std::vector<Pair> &pairs)
{
    SheetLink link;
    for (std::size_t i = 0; i < pairs.size(); i++) {
        if (first_named(pairs, pairs[i].name) != &pairs[i])
            return refused("Der Link nennt \u201e" + visible(pairs[i].name) +
                           "\u201c mehr als einmal.");
        ValueRead read = read_value(link, pairs[i].name, pairs[i].value);
        if (read.fault != Fault::none)
            return refused(std::move(read.problem));
    }
    if (!first_named(pairs, "blatt"))
        return refused(names_no_sheet);
    // A link without a version is of the first rules. It is drawn by these
    // rules, as the page draws it, and names them.
    LinkReading reading = taken(link);
    const std::int64_t version = first_named(pairs, "v") ? link.version : 1;
    reading.note = version_note(version);
    reading.link->version = drawn_rules(version);
    return reading;
}

// "„a=1“, „b=2“" of `items`.
std::string listed(const std::vector<std::string> &items)
{
    std::string text;
    for (const std::string &item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

LinkReading read_leniently(const std::vector<Pair> &pairs,
                           std::int64_t chance_sheet)
{
    // A link to practise (#ueben&...) may name no sheet: a new one is
    // drawn, of mixed exercises unless the link says otherwise, where a
    // sheet's link without a kind is one of identical lines.
    const bool practising = first_named(pairs, "ueben") != nullptr;
    const bool named = first_named(pairs, "blatt") != nullptr;
    if (!named && !practising)
        return {};
    SheetLink link;
    link.sheet_number = chance_sheet;
    if (!named)
        link.kind = &kind_to_practise();
    std::vector<std::string> outside;
    std::vector<std::string> unread;
    // A link without a version is of the first rules; a bare view to
    // practise (#ueben) holds no sheet of any rules.
    std::string version = named ? version_note(1) : "";
    int rules = named ? drawn_rules(1) : sheet_rules_version;
    for (const std::string_view name : setting_names) {
        const Pair *pair = first_named(pairs, name);
        if (!pair)
            continue;
        if (name == "v") {
            // Any later version is named as such, not taken as a fault.
            const Whole read = whole(pair->value, 1, sheet_rules_version);
            if (read.fault == Fault::unreadable || read.fault == Fault::below) {
                unread.push_back(quoted(name, pair->value) + " (stattdessen " +
                                 std::to_string(sheet_rules_version) + ")");
                version.clear();
                rules = sheet_rules_version;
            } else {
                const bool later = read.fault == Fault::above;
                version =
                    version_note(later ? sheet_rules_version + 1 : read.value);
                rules = later ? sheet_rules_version : drawn_rules(read.value);
            }
            continue;
        }
        const ValueRead read = read_value(link, name, pair->value);
        if (read.fault == Fault::below || read.fault == Fault::above) {
            read_value(link, name, std::to_string(read.nearest));
            outside.push_back(quoted(name, pair->value) + " (stattdessen " +
                              shown_setting(link, name) + ")");
        } else if (read.fault == Fault::unreadable) {
            unread.push_back(quoted(name, pair->value) + " (stattdessen " +
                             shown_setting(link, name) + ")");
        }
    }
    const Pair *group = first_named(pairs, "gruppe");
    int practice_group = 0;
    if (practising && group) {
        if (group->value == "B" && link.groups > 1)
            practice_group = 1;
        else if (group->value != "A")
            unread.push_back(quoted("gruppe", group->value) +
                             " (stattdessen A)");
    }
    std::vector<std::string> repeated;
    for (const Pair &pair : pairs)
        if (is_link_setting(pair.name) &&
            first_named(pairs, pair.name) != &pair)
            repeated.push_back(quoted(pair.name, pair.value));
    std::vector<std::string> wrong;
    if (!outside.empty())
        wrong.push_back("au\u00dferhalb der Grenzen: " + listed(outside));
    if (!unread.empty())
        wrong.push_back("nicht verstanden: " + listed(unread));
    if (!repeated.empty())
        wrong.push_back("doppelt, es gilt der erste Wert: " + listed(repeated));
    std::string note = version;
    if (!wrong.empty()) {
        std::string sentence;
        for (const std::string &part : wrong)
            sentence += (sentence.empty() ? "" : "; ") + part;
        note += (note.empty() ? "" : " ") + ("Im Link " + sentence + ".");
    }
    link.version = rules;
    LinkReading reading = taken(link);
    reading.note = note;
    if (practising)
        reading.practice_group = practice_group;
    return reading;
}

// The line the page's form gives for the setting `name` it cannot take,
// naming the field; `problem` the strict reader's line for the others.
std::string form_problem(std::string_view name, std::string problem)
{
    if (name == "blatt")
        return "Die Blattnummer ist eine ganze Zahl von " +
               std::to_string(first_sheet_number) + " bis " +
               std::to_string(last_sheet_number) + ".";
    if (name == "von" || name == "bis")
        return "Die Grenzen des Bereichs sind ganze Zahlen.";
    if (name == "anzahl")
        return "Je Gruppe sind es " + std::to_string(fewest_per_group) +
               " bis " + std::to_string(most_per_group) + " Aufgaben.";
    if (name == "hoehe")
        return "Der Platz zum Rechnen ist " +
               std::to_string(lowest_room_height) + " bis " +
               std::to_string(highest_room_height) + " cm hoch (ganze Zahl).";
    return problem;
}

LinkReading read_form(const std::vector<Pair> &pairs)
{
    SheetLink link;
    for (const std::string_view name : setting_names) {
        const Pair *pair = first_named(pairs, name);
        if (!pair || (name == "hoehe" && link.room == Room::none))
            continue;
        std::string value = pair->value;
        // A field of text takes the minus sign a phone's keyboard offers.
        if (value.rfind("\u2212", 0) == 0)
            value.replace(0, std::string_view("\u2212").size(), "-");
        if (name == "lagen" && value.empty()) {
            link.positions = {};
        } else {
            ValueRead read = read_value(link, name, value);
            if (read.fault != Fault::none)
                return refused(form_problem(name, std::move(read.problem)));
        }
        if (name == "lagen" && !link.kind->positions.empty() &&
            std::none_of(link.positions.begin(), link.positions.end(),
                         [](bool chosen) { return chosen; }))
            return refused("W\u00e4hlen Sie mindestens eine Lage.");
    }
    return taken(link);
}

} // namespace

std::string every_art()
{
    return either(every_kind(), [](const ExerciseKind *k) { return k->art; });
}

std::string position_letters_of(const ExerciseKind &kind,
                                const PositionChoice &positions)
{
    const auto &choice = choice_of(kind);
    std::string letters;
    for (std::size_t p = 0; p < choice.size(); p++)
        if (positions[p])
            letters += choice[p].letter;
    return letters;
}

std::string_view room_word(Room room)
{
    return room_words[static_cast<std::size_t>(room)];
}

std::string_view order_word(PrintOrder order)
{
    return order_words[static_cast<std::size_t>(order)];
}

std::string_view picture_word(PictureChoice picture)
{
    return picture_words[static_cast<std::size_t>(picture)];
}

bool pictures_solutions(const SheetLink &link)
{
    return link.picture == PictureChoice::solution ||
           link.picture == PictureChoice::both;
}

bool pictures_tasks(const SheetLink &link)
{
    return link.picture == PictureChoice::task ||
           link.picture == PictureChoice::both;
}

bool has_solutions(const SheetLink &link)
{
    return link.solutions || link.answer_key;
}

PrintOrder printed_order(const SheetLink &link)
{
    return link.order == PrintOrder::solutions_only && !has_solutions(link)
               ? PrintOrder::by_group
               : link.order;
}

bool is_link_setting(std::string_view name)
{
    return std::find(setting_names.begin(), setting_names.end(), name) !=
           setting_names.end();
}

std::string read_setting(SheetLink &link, std::string_view name,
                         std::string_view value)
{
    return read_value(link, name, value).problem;
}

LinkReading read_sheet_link(std::string_view text, LinkPolicy policy,
                            std::int64_t chance_sheet)
{
    const std::vector<Pair> pairs = pairs_of(text);
    switch (policy) {
    case LinkPolicy::lenient:
        return read_leniently(pairs, chance_sheet);
    case LinkPolicy::form:
        return read_form(pairs);
    case LinkPolicy::strict:
        break;
    }
    return read_strictly(pairs);
}

std::string practice_fragment(const SheetLink &link, int group)
{
    return "#ueben&" + sheet_fragment(link).substr(1) +
           (group == 1 ? "&gruppe=B" : "");
}

std::string sheet_fragment(const SheetLink &link)
{
    std::string text = "#blatt=" + std::to_string(link.sheet_number) +
                       "&von=" + std::to_string(link.lower) +
                       "&bis=" + std::to_string(link.upper) +
                       "&anzahl=" + std::to_string(link.per_group) +
                       "&gruppen=" + std::to_string(link.groups) +
                       "&loesungen=" + solutions_word(link);
    if (link.test)
        text += "&klassenarbeit=1";
    if (link.compact)
        text += "&layout=" + std::string(layout_words[1]);
    if (link.order != PrintOrder::by_group)
        text += "&druck=" + std::string(order_word(link.order));
    if (link.picture != PictureChoice::solution)
        text += "&bild=" + std::string(picture_word(link.picture));
    if (!link.grid)
        text += "&raster=0";
    if (link.kind != &first_kind())
        text += std::string("&art=") + link.kind->art;
    if (!link.kind->positions.empty()) {
        const std::string letters =
            position_letters_of(*link.kind, link.positions);
        if (letters != every_letter(*link.kind))
            text += "&lagen=" + letters;
    }
    if (link.numbers == Numbers::repeated && link.kind->numbers_may_repeat)
        text += "&zahlen=wiederholt";
    if (link.far_points && link.kind->points_near_range)
        text += "&punkte=weit";
    if (link.by_points && link.kind->plane_by_points)
        text += "&gegeben=" + std::string(given_words[1]);
    if (link.room != Room::none)
        text += "&platz=" + std::string(room_word(link.room)) +
                "&hoehe=" + std::to_string(link.room_height);
    if (!link.title.empty())
        text += "&titel=" + percent_encoded(link.title);
    if (!link.line.empty())
        text += "&zeile=" + percent_encoded(link.line);
    return text + "&v=" + std::to_string(link.version);
}

SheetSettings settings_of(const SheetLink &link, std::int64_t total)
{
    SheetSettings settings{{link.lower, link.upper},
                           total,
                           link.per_group,
                           link.groups,
                           link.sheet_number};
    settings.positions = link.positions;
    settings.numbers = link.numbers;
    settings.near_points = link.version >= 3 && !link.far_points;
    settings.points_given = link.by_points;
    settings.fair_exercises = link.version >= 4;
    settings.aimed_points = link.version >= 5;
    return settings;
}

SheetLink link_of(const SheetSettings &settings, const ExerciseKind &kind)
{
    SheetLink link;
    link.sheet_number = settings.sheet_number;
    link.lower = settings.range.lower;
    link.upper = settings.range.upper;
    link.kind = &kind;
    link.per_group = settings.per_group;
    link.groups = settings.groups;
    link.positions = settings.positions;
    link.numbers = settings.numbers;
    link.by_points = settings.points_given;
    return link;
}
