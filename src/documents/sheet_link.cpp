// Reading and writing a sheet's link: percent-decoding, each setting
// checked against the core's limits, and the fragment in the page's order.
#include "documents/sheet_link.h"

#include "kinds/kind.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// The letter at index p belongs to entry p of a PositionChoice. Both read_positions and
// sheet_fragment rely on this, so reordering the letters would change the meaning of existing
// links.
constexpr std::string_view position_letters = "ipsw";

// Gives 0 to 15, or -1 for a character that is no hex digit. Both cases count, so "b" and "B" are
// 11.
int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// `bytes` as valid UTF-8: each ill-formed part (the longest that starts
// a sequence and breaks off, or a single byte) one U+FFFD, as the page's
// URLSearchParams decodes a link.
std::string valid_utf8(std::string_view bytes)
{
    static constexpr std::string_view replacement = "\xef\xbf\xbd";
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out += bytes[i++];
            continue;
        }
        // The number of bytes that must follow the lead. It stays 0 for bytes that can't start a
        // sequence (80 to C1 and F5 to FF), and each of those ends up as one replacement.
        int needed = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xbf;
        // C0 and C1 are left out because they could only spell ASCII characters in two bytes,
        // which UTF-8 forbids.
        if (lead >= 0xc2 && lead <= 0xdf) {
            needed = 1;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            needed = 2;
            // After E0 a second byte below A0 would spell a character that fits in two bytes.
            low = lead == 0xe0 ? 0xa0 : low;
            // After ED a second byte above 9F would give a surrogate, U+D800 to U+DFFF, which
            // isn't a character.
            high = lead == 0xed ? 0x9f : high;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            needed = 3;
            // The same for four bytes: after F0 a second byte below 90 would be too long a
            // spelling, and after F4 one above 8F would go past U+10FFFF.
            low = lead == 0xf0 ? 0x90 : low;
            high = lead == 0xf4 ? 0x8f : high;
        }
        std::size_t end = i + 1;
        int found = 0;
        while (found < needed && end < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[end]);
            if (next < low || next > high)
                break;
            // The narrowed range applies to the second byte alone. Later bytes may be anything
            // from 80 to BF.
            low = 0x80;
            high = 0xbf;
            end++;
            found++;
        }
        // For the bytes E2 82 41, two are needed and one is found, so E2 82 becomes a single
        // U+FFFD.
        if (needed > 0 && found == needed)
            out += bytes.substr(i, end - i);
        else
            out += replacement;
        // The end is at least i + 1, so the loop moves on each time. A byte that broke a sequence
        // isn't consumed: the 41 of the example is read next as the letter A.
        i = end;
    }
    return out;
}

// The text of a link's value: "+" a space, "%C3%A4" a byte each, as the
// page's URLSearchParams reads it; a stray "%" stays itself. The bytes
// are made valid UTF-8 by valid_utf8.
std::string percent_decoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); i++) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() &&
                   hex_digit(text[i + 1]) >= 0 && hex_digit(text[i + 2]) >= 0) {
            out += static_cast<char>(hex_digit(text[i + 1]) * 16 +
                                     hex_digit(text[i + 2]));
            // Skips the two digits; the loop's own step then passes the "%".
            i += 2;
        } else {
            out += c;
        }
    }
    // One character may take several escapes, so the bytes can be checked only when all of them
    // are decoded.
    return valid_utf8(out);
}

// The whole number `text` spells, with an optional sign, if it lies in
// low..high.
std::optional<std::int64_t> whole(std::string_view text, std::int64_t low,
                                  std::int64_t high)
{
    // The page trims a value first, so that "+" read as a space in front
    // of a number, as in "blatt=+42", is no error.
    const std::size_t start = text.find_first_not_of(" \t\n\r\f\v");
    // In blank text nothing is found and start is npos, the largest size. The minimum then removes
    // the whole text instead of going past its end.
    text.remove_prefix(std::min(start, text.size()));
    // For an empty text npos + 1 wraps round to 0, which leaves it empty.
    text = text.substr(0, text.find_last_not_of(" \t\n\r\f\v") + 1);
    // from_chars reads a minus sign but refuses a plus, so a plus is taken off first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int64_t value = 0;
    const char *end = text.data() + text.size();
    // Success needs the number to reach the end: "42a" stops after "42" and is refused. A number
    // too large for 64 bits comes back as an error, not as a wrapped value.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < low ||
        value > high)
        return std::nullopt;
    return value;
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
    return "\u201e" + std::string(name) + "=" + std::string(value) + "\u201c";
}

std::string out_of_range(std::string_view name, std::string_view value,
                         std::int64_t low, std::int64_t high)
{
    return "Im Link ist " + quoted(name, value) + " keine ganze Zahl von " +
           shown(low) + " bis " + shown(high) + ".";
}

// Reads a whole number of low..high into `target`.
template <class Number>
std::string read_whole(Number &target, std::string_view name,
                       std::string_view value, std::int64_t low,
                       std::int64_t high)
{
    // On failure the target keeps its old value. The limits must fit Number, since the cast checks
    // nothing; for "loesungen" the target is a bool and the limits are 0 and 1.
    const auto number = whole(value, low, high);
    if (!number)
        return out_of_range(name, value, low, high);
    target = static_cast<Number>(*number);
    return "";
}

std::string read_positions(PositionChoice &positions, std::string_view value)
{
    // An empty value is refused too, so at least one position is chosen. Order and repetition
    // don't matter.
    if (value.empty() ||
        value.find_first_not_of(position_letters) != std::string_view::npos)
        return "Im Link ist " + quoted("lagen", value) +
               " nicht aus den Buchstaben i, p, s, w (identisch, echt "
               "parallel, schneidend, windschief).";
    // Sets all the entries, so letters that are missing switch off the defaults: "wi" gives true,
    // false, false, true.
    for (std::size_t p = 0; p < positions.size(); p++)
        positions[p] =
            value.find(position_letters[p]) != std::string_view::npos;
    return "";
}

// One of the words `words` read into `target` as the value at its place.
template <class Choice, std::size_t n>
std::string read_word(Choice &target, std::string_view name,
                      std::string_view value,
                      const std::array<std::string_view, n> &words)
{
    // The index of the word becomes the value of the enumerator, so a list of words must stand in
    // the order of its enum.
    for (std::size_t i = 0; i < n; i++) {
        if (value == words[i]) {
            target = static_cast<Choice>(i);
            return "";
        }
    }
    std::string list;
    // The last word is joined with "oder" and those before it with commas: "keiner, linien oder
    // kaestchen".
    for (std::size_t i = 0; i < n; i++)
        list += std::string(i == 0       ? ""
                            : i + 1 == n ? " oder "
                                         : ", ") +
                std::string(words[i]);
    return "Im Link ist " + quoted(name, value) + " nicht " + list + ".";
}

// The kind whose value of "art" is `value`, read into `kind`.
std::string read_kind(SheetKind &kind, std::string_view value)
{
    std::string list;
    const auto kinds = every_kind();
    for (std::size_t i = 0; i < kinds.size(); i++) {
        if (value == kinds[i]->art) {
            kind = kinds[i]->id;
            return "";
        }
        // The list for the message grows while the search goes on. It is complete only when no
        // kind has matched, which is when it is needed.
        list += std::string(i == 0                  ? ""
                            : i + 1 == kinds.size() ? " oder "
                                                    : ", ") +
                kinds[i]->art;
    }
    return "Im Link ist " + quoted("art", value) + " nicht " + list + ".";
}

constexpr std::array<std::string_view, 2> number_words{"verschieden",
                                                       "wiederholt"};
// Indexed by Room in both directions: read_word turns the index into the enumerator, and
// sheet_fragment looks up the word by it.
constexpr std::array<std::string_view, 3> room_words{"keiner", "linien",
                                                     "kaestchen"};

// The text percent-encoded as the page's encodeURIComponent does.
std::string percent_encoded(std::string_view text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // A plain char may be negative for bytes from 80 on, which would make the shift below give
        // a negative index into digits.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain =
            (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') ||
            std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
        if (plain) {
            out += c;
        } else {
            out += '%';
            // The high half comes first: byte C3 gives "C" for 12 and "3" for 3. A space becomes
            // "%20", which percent_decoded reads just as it does "+".
            out += digits[byte >> 4];
            out += digits[byte & 15];
        }
    }
    return out;
}

} // namespace

std::string one_line(std::string_view text)
{
    std::string out;
    bool space = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' ||
            c == '\v') {
            // White space is only remembered here and written before the next other character, so
            // none is left at the end. While out is empty it is forgotten, so none stands in
            // front: "  a \n b " gives "a b".
            space = !out.empty();
            continue;
        }
        if (space)
            out += ' ';
        space = false;
        out += c;
    }
    return out;
}

std::string read_setting(SheetLink &link, std::string_view name,
                         std::string_view value)
{
    // Names must match exactly. Each reader below writes its field only once the value is
    // accepted, so a setting that fails leaves the link as it was.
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
        return read_whole(link.solutions, name, value, 0, 1);
    if (name == "art")
        return read_kind(link.kind, value);
    if (name == "lagen")
        return read_positions(link.positions, value);
    if (name == "zahlen")
        return read_word(link.numbers, name, value, number_words);
    if (name == "platz")
        return read_word(link.room, name, value, room_words);
    if (name == "hoehe")
        return read_whole(link.room_height, name, value, lowest_room_height,
                          highest_room_height);
    if (name == "titel") {
        link.title = one_line(value);
        return "";
    }
    if (name == "zeile") {
        link.line = one_line(value);
        return "";
    }
    // A link made under rules newer than this program's is refused, since the largest version
    // accepted is its own.
    if (name == "v")
        return read_whole(link.version, name, value, 1, sheet_rules_version);
    return "Der Link hat die unbekannte Einstellung \u201e" +
           std::string(name) + "\u201c.";
}

LinkReading read_sheet_link(std::string_view text)
{
    // Whatever stands before the fragment is the page's address.
    const std::size_t hash = text.find('#');
    if (hash != std::string_view::npos)
        text.remove_prefix(hash + 1);
    // Starts from the defaults, so a setting the link doesn't name keeps its usual value. A
    // setting named twice takes the later value.
    SheetLink link;
    bool named = false;
    while (!text.empty()) {
        // The last pair has no "&" after it; the minimum lets it run to the end of the text, and
        // the next line then leaves nothing.
        const std::size_t end = std::min(text.find('&'), text.size());
        const std::string_view pair = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (pair.empty())
            continue;
        // The split at "&" and "=" comes before decoding, so a title may contain both in encoded
        // form. A pair without "=" is read as a name with an empty value.
        const std::size_t equals = std::min(pair.find('='), pair.size());
        const std::string name = percent_decoded(pair.substr(0, equals));
        const std::string value =
            percent_decoded(pair.substr(std::min(equals + 1, pair.size())));
        std::string problem = read_setting(link, name, value);
        // The first problem ends the reading, and no half-filled link is returned.
        if (!problem.empty())
            return {std::nullopt, problem};
        // Reached only after the setting was read, so a faulty sheet number doesn't count as
        // named.
        named = named || name == "blatt";
    }
    if (!named)
        return {std::nullopt,
                "Der Link nennt kein Blatt (etwa \u201eblatt=4711\u201c)."};
    return {link, ""};
}

std::string sheet_fragment(const SheetLink &link)
{
    std::string text = "#blatt=" + std::to_string(link.sheet_number) +
                       "&von=" + std::to_string(link.lower) +
                       "&bis=" + std::to_string(link.upper) +
                       "&anzahl=" + std::to_string(link.per_group) +
                       "&gruppen=" + std::to_string(link.groups) +
                       "&loesungen=" + (link.solutions ? "1" : "0");
    if (link.kind != SheetKind::identical)
        text += std::string("&art=") + kind_of(link.kind).art;
    // Positions and numbers are written for the mixed kind alone; a link of another kind loses
    // them on the way out and gets the defaults when read back.
    if (link.kind == SheetKind::mixed) {
        std::string letters;
        for (std::size_t p = 0; p < link.positions.size(); p++)
            if (link.positions[p])
                letters += position_letters[p];
        // All four letters are the default when reading, so they are left out.
        if (letters != position_letters)
            text += "&lagen=" + letters;
        if (link.numbers == Numbers::repeated)
            text += "&zahlen=wiederholt";
    }
    // The height is written together with the room, so without room to write it isn't kept.
    if (link.room != Room::none)
        text += "&platz=" +
                std::string(room_words[static_cast<std::size_t>(link.room)]) +
                "&hoehe=" + std::to_string(link.room_height);
    if (!link.title.empty())
        text += "&titel=" + percent_encoded(link.title);
    if (!link.line.empty())
        text += "&zeile=" + percent_encoded(link.line);
    // Writes the link's own version, so a link read with an older one is written back with that
    // one.
    return text + "&v=" + std::to_string(link.version);
}

SheetSettings settings_of(const SheetLink &link, std::int64_t total)
{
    // The values are assigned by place, so their order must follow the fields of SheetSettings.
    // The total comes from the caller because a link doesn't hold it.
    SheetSettings settings{{link.lower, link.upper},
                           total,
                           link.per_group,
                           link.groups,
                           link.sheet_number};
    settings.positions = link.positions;
    settings.numbers = link.numbers;
    return settings;
}

SheetLink link_of(const SheetSettings &settings, SheetKind kind)
{
    // What the settings don't hold keeps the defaults of SheetLink, the version among them. The
    // settings' total is dropped and must be supplied again to settings_of.
    SheetLink link;
    link.sheet_number = settings.sheet_number;
    link.lower = settings.range.lower;
    link.upper = settings.range.upper;
    link.kind = kind;
    link.per_group = settings.per_group;
    link.groups = settings.groups;
    link.positions = settings.positions;
    link.numbers = settings.numbers;
    return link;
}
