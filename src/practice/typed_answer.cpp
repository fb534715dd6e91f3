// Reading typed numbers and points. Every minus sign becomes '-' and every
// kind of space a plain one first, so that the grammar below sees ASCII.
#include "practice/typed_answer.h"

#include <algorithm>
#include <string>
#include <vector>

std::string plain_typed(std::string_view text)
{
    struct Replacement {
        std::string_view from;
        char to;
    };
    static constexpr Replacement replacements[] = {{"\u2212", '-'},
                                                   {"\u2013", '-'},
                                                   {"\u00a0", ' '},
                                                   {"\u202f", ' '},
                                                   {"\t", ' '}};
    std::string made;
    std::size_t at = 0;
    while (at < text.size()) {
        bool replaced = false;
        for (const Replacement &r : replacements) {
            if (text.substr(at, r.from.size()) == r.from) {
                made += r.to;
                at += r.from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            made += text[at++];
    }
    return made;
}

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_numeral(char c)
{
    return is_digit(c) || c == ',' || c == '.';
}

// `text` without its spaces, but for one inside a number, between its
// digits or at its decimal sign: "-1 8" is no -18, so that one is kept
// and the text reads as no number.
std::string without_spaces(std::string_view text)
{
    std::string made;
    for (std::size_t i = 0; i < text.size(); i++) {
        if (text[i] != ' ') {
            made += text[i];
            continue;
        }
        const std::size_t next = text.find_first_not_of(' ', i);
        if (!made.empty() && is_numeral(made.back()) &&
            next != std::string_view::npos && is_numeral(text[next]))
            made += ' ';
        i = next == std::string_view::npos ? text.size() : next - 1;
    }
    return made;
}

// Reads a sign, if any, from the front of `text`: -1 for '-', else 1.
std::int64_t take_sign(std::string_view &text)
{
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        const bool minus = text.front() == '-';
        text.remove_prefix(1);
        return minus ? -1 : 1;
    }
    return 1;
}

// The digits at the front of `text`, taken off it, appended to `value`;
// false where there are too many digits in all.
bool take_digits(std::string_view &text, std::int64_t &value, int &digits)
{
    while (!text.empty() && is_digit(text.front())) {
        if (++digits > most_typed_digits)
            return false;
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
    }
    return true;
}

// An unsigned decimal, 12 or 2,5 or .5, as numerator over a power of ten.
std::optional<Fraction> take_decimal(std::string_view &text)
{
    std::int64_t value = 0;
    int digits = 0;
    if (!take_digits(text, value, digits))
        return std::nullopt;
    const int whole_digits = digits;
    std::int64_t scale = 1;
    if (!text.empty() && (text.front() == ',' || text.front() == '.')) {
        text.remove_prefix(1);
        if (!take_digits(text, value, digits) || digits == whole_digits)
            return std::nullopt;
        for (int i = whole_digits; i < digits; i++)
            scale *= 10;
    }
    if (digits == 0)
        return std::nullopt;
    return Fraction{value, scale};
}

} // namespace

Fraction whole(std::int64_t value)
{
    return {value, 1};
}

bool same_number(Fraction x, Fraction y)
{
    return x.numerator == y.numerator && x.denominator == y.denominator;
}

std::optional<Fraction> read_number(std::string_view text)
{
    const std::string kept = without_spaces(plain_typed(text));
    std::string_view rest = kept;
    const std::int64_t sign = take_sign(rest);
    const auto top = take_decimal(rest);
    if (!top)
        return std::nullopt;
    if (rest.empty())
        return lowest_terms(sign * top->numerator, top->denominator);
    // A fraction's parts are whole numbers: 2,5/3 is read as nothing.
    if (rest.front() != '/' || top->denominator != 1)
        return std::nullopt;
    rest.remove_prefix(1);
    const std::int64_t bottom_sign = take_sign(rest);
    std::int64_t bottom = 0;
    int digits = 0;
    if (!take_digits(rest, bottom, digits) || digits == 0 || !rest.empty() ||
        bottom == 0)
        return std::nullopt;
    return lowest_terms(sign * top->numerator, bottom_sign * bottom);
}

std::optional<TypedPoint> read_point(std::string_view text)
{
    std::string kept = plain_typed(text);
    // A leading S, S = and the brackets around the numbers are no part of
    // them.
    const auto first = kept.find_first_not_of(' ');
    if (first != std::string::npos &&
        (kept[first] == 'S' || kept[first] == 's'))
        kept.erase(0, first + 1);
    std::replace(kept.begin(), kept.end(), '=', ' ');
    std::replace(kept.begin(), kept.end(), '(', ' ');
    std::replace(kept.begin(), kept.end(), ')', ' ');
    // The separators are | or ;, else commas where they give three parts
    // (4, -9, 5), else spaces; a comma is otherwise a decimal comma.
    char separator = ' ';
    if (kept.find_first_of("|;") != std::string::npos) {
        std::replace(kept.begin(), kept.end(), '|', ';');
        separator = ';';
    } else if (std::count(kept.begin(), kept.end(), ',') == 2) {
        separator = ',';
    }
    std::vector<std::string> parts;
    std::string part;
    for (const char c : kept + separator) {
        if (c != separator) {
            part += c;
        } else if (separator != ' ' ||
                   part.find_first_not_of(' ') != std::string::npos) {
            parts.push_back(part);
            part.clear();
        }
    }
    if (parts.size() != 3)
        return std::nullopt;
    TypedPoint point{};
    for (std::size_t i = 0; i < 3; i++) {
        const auto number = read_number(parts[i]);
        if (!number)
            return std::nullopt;
        point[i] = *number;
    }
    return point;
}

TypedFields typed_fields(std::string_view lines)
{
    TypedFields fields;
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end == std::string_view::npos ? lines.size()
                                                          : end + 1);
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos)
            fields[std::string(line.substr(0, equals))] =
                std::string(line.substr(equals + 1));
    }
    return fields;
}
