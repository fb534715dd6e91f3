// Percent-decoding and -encoding of a link's values, with every byte
// sequence made valid UTF-8 as a browser makes it.
#include "documents/link_text.h"

namespace {

// The value 0 to 15 of a hex digit in either case, or -1, which percent_decoded takes as the sign
// that a "%" starts no escape.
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

} // namespace

// Each turn of the loop takes one ASCII byte, one whole sequence or one ill-formed part, and moves
// on by at least one byte, so it ends on any input.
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
        int needed = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xbf;
        // A lead byte sets how many continuation bytes must follow. 0x80 to 0xc1 and 0xf5 to 0xff
        // start no valid sequence: `needed` stays 0 and the byte alone is replaced.
        if (lead >= 0xc2 && lead <= 0xdf) {
            needed = 1;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            needed = 2;
            // After 0xe0 a lower second byte would be an overlong form, and after 0xed a higher
            // one would be a surrogate (U+D800 to U+DFFF).
            low = lead == 0xe0 ? 0xa0 : low;
            high = lead == 0xed ? 0x9f : high;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            needed = 3;
            // After 0xf0 the limit again keeps out overlong forms; after 0xf4 it keeps out code
            // points above U+10FFFF.
            low = lead == 0xf0 ? 0x90 : low;
            high = lead == 0xf4 ? 0x8f : high;
        }
        std::size_t end = i + 1;
        int found = 0;
        while (found < needed && end < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[end]);
            if (next < low || next > high)
                break;
            // The narrowed range holds for the second byte only; later ones may be anything from
            // 0x80 to 0xbf.
            low = 0x80;
            high = 0xbf;
            end++;
            found++;
        }
        // For the bytes E2 82 41 the loop stops at 41 with one of two found: E2 82 becomes a
        // single U+FFFD, and 41 is read afresh as "A". The byte that broke the sequence is never
        // swallowed.
        if (needed > 0 && found == needed)
            out += bytes.substr(i, end - i);
        else
            out += replacement;
        i = end;
    }
    return out;
}

// Collects raw bytes first and checks UTF-8 only at the end, since one character may be spread
// over several escapes: "%C3%A4" is valid only once both bytes stand together.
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
            // Skips the two digits; the loop's own step passes the "%".
            i += 2;
        } else {
            out += c;
        }
    }
    return valid_utf8(out);
}

// Works byte by byte, so "ä" becomes "%C3%A4". A space becomes "%20" and "+" becomes "%2B", so
// percent_decoded gives valid UTF-8 back unchanged.
std::string percent_encoded(std::string_view text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Where char is signed, a byte above 0x7f would be negative and `byte >> 4` would index
        // before the digits.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain =
            (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') ||
            std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += digits[byte >> 4];
            out += digits[byte & 15];
        }
    }
    return out;
}

namespace {

// The length of the white space that `text` begins with, 0 for none: the
// ASCII spaces and those of Unicode that the page's scripts take for white
// space (no-break, ideographic, line and paragraph separators, ...).
std::size_t space_at(std::string_view text)
{
    static constexpr std::string_view wide[] = {
        "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
        "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u2028",
        "\u2029", "\u202f", "\u205f", "\u3000", "\ufeff"};
    // `front` needs a non-empty text, which one_line's loop condition ensures.
    if (std::string_view(" \t\n\r\f\v").find(text.front()) !=
        std::string_view::npos)
        return 1;
    for (const std::string_view space : wide)
        if (text.substr(0, space.size()) == space)
            return space.size();
    return 0;
}

// The length of the control character that `text` begins with, 0 for
// none: C0 and DEL, and C1 as UTF-8 writes them.
std::size_t control_at(std::string_view text)
{
    const auto first = static_cast<unsigned char>(text.front());
    if (first < 0x20 || first == 0x7f)
        return 1;
    // C1 is C2 80 to C2 9F. The next one, C2 A0, is the no-break space, which space_at handles.
    if (first == 0xc2 && text.size() > 1) {
        const auto second = static_cast<unsigned char>(text[1]);
        if (second >= 0x80 && second <= 0x9f)
            return 2;
    }
    return 0;
}

} // namespace

// White space is only remembered, and written as one space before the next character that is kept.
// So a run shrinks to one and a trailing run is never written: " a \t b " becomes "a b".
std::string one_line(std::string_view text)
{
    std::string out;
    bool space = false;
    while (!text.empty()) {
        // White space has to be tested before control characters, as tab and newline are both: the
        // other way round "a\nb" would become "ab" instead of "a b".
        const std::size_t length = space_at(text);
        if (length > 0) {
            // Nothing kept so far means leading white space, which is dropped.
            space = !out.empty();
            text.remove_prefix(length);
            continue;
        }
        // Control characters would act on a terminal or a printer, never
        // print: a title holds none.
        const std::size_t control = control_at(text);
        if (control > 0) {
            // `space` stays as it is, so white space on both sides of a control character still
            // makes one space.
            text.remove_prefix(control);
            continue;
        }
        if (space)
            out += ' ';
        space = false;
        out += text.front();
        text.remove_prefix(1);
    }
    return out;
}

// Unlike one_line, this keeps spaces and marks tabs and newlines too. A C1 character, two bytes
// long, gives one U+FFFD.
std::string visible(std::string_view text)
{
    std::string out;
    while (!text.empty()) {
        const std::size_t control = control_at(text);
        if (control > 0) {
            out += "\ufffd";
            text.remove_prefix(control);
            continue;
        }
        out += text.front();
        text.remove_prefix(1);
    }
    return out;
}
