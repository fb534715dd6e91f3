// The builders of formulas, and sums written as a school writes them.
#include "document/math.h"

#include <cstdlib>
#include <utility>

// Builds formula trees from small nodes, writes sums in school form on top of them, and spaces the
// parts of a row for whichever renderer calls set_row. The builders set only the members their
// kind uses and leave the others at their defaults. Signs are nodes of their own, and set_row
// decides from them and their position where a space goes, so how sum and fraction nest their rows
// shapes the printed result.
Math number(std::int64_t value)
{
    Math made{Math::Kind::number};
    made.value = value;
    return made;
}

Math bracketed(std::int64_t value)
{
    if (value >= 0)
        return number(value);
    // The brackets are sign nodes, which glued later keeps tight: (−2).
    return row({sign(Sign::open), number(value), sign(Sign::close)});
}

Math letter(std::string name)
{
    Math made{Math::Kind::letter};
    made.name = std::move(name);
    return made;
}

Math indexed(std::string name, std::int64_t index)
{
    Math made{Math::Kind::indexed};
    made.name = std::move(name);
    made.value = index;
    return made;
}

Math vector_name(std::string name)
{
    Math made{Math::Kind::vector};
    made.name = std::move(name);
    return made;
}

Math label(std::string name)
{
    Math made{Math::Kind::label};
    made.name = std::move(name);
    return made;
}

Math sign(Sign which)
{
    Math made{Math::Kind::sign};
    made.sign = which;
    return made;
}

Math row(std::vector<Math> parts)
{
    Math made{Math::Kind::row};
    made.children = std::move(parts);
    return made;
}

std::vector<Math> joined(std::vector<Math> first, std::vector<Math> second)
{
    for (Math &part : second)
        first.push_back(std::move(part));
    return first;
}

// Reduces nothing: the caller passes lowest terms and a positive denominator. −3 over 4 becomes a
// row of a minus and the fraction 3/4, while −3 over 1 is the plain number −3.
Math fraction(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 1)
        return number(numerator);
    Math quotient{Math::Kind::fraction};
    quotient.children = {number(std::llabs(numerator)), number(denominator)};
    // In a row of its own the minus stands at index 0, where glued sets it without a space.
    if (numerator < 0)
        return row({sign(Sign::minus), std::move(quotient)});
    return quotient;
}

Math column(std::vector<Math> components)
{
    Math made{Math::Kind::column};
    made.children = std::move(components);
    return made;
}

Math column_of(const std::array<std::int64_t, 3> &values)
{
    std::vector<Math> components;
    components.reserve(values.size());
    for (const std::int64_t value : values)
        components.push_back(row({number(value)}));
    return column(std::move(components));
}

Math equation_rows(const std::vector<std::vector<Math>> &rows)
{
    Math made{Math::Kind::system};
    for (const auto &cells : rows)
        made.children.push_back(row(cells));
    return made;
}

// Returns loose parts rather than a row, so that callers can join them with others. The terms −1
// r, 0 s, 5 t give a row of minus and r, then plus, then a row of 5, adjacent and t: −r + 5t.
std::vector<Math> sum(const std::vector<Term> &terms)
{
    std::vector<Math> out;
    for (const Term &term : terms) {
        if (term.c == 0)
            continue;
        // Asked of the output, not of the index, so that a dropped zero term does not leave an
        // operator in front.
        const bool first = out.empty();
        const std::int64_t size = std::llabs(term.c);
        // The first term carries its own sign, the others their operator.
        std::vector<Math> signed_part;
        // Used only where the factor is left out; a written first factor carries its sign in its
        // number.
        if (first && term.c < 0)
            signed_part.push_back(sign(Sign::minus));
        if (!first)
            out.push_back(sign(term.c < 0 ? Sign::minus : Sign::plus));
        Math factor = number(first ? term.c : size);
        if (!term.name.empty()) {
            if (size == 1) {
                signed_part.push_back(letter(term.name));
                // The nested row keeps the minus at index 0 and so tight against the letter, even
                // where the sum follows other parts.
                out.push_back(row(std::move(signed_part)));
            } else {
                out.push_back(row({std::move(factor), sign(Sign::adjacent),
                                   letter(term.name)}));
            }
        } else if (term.with_value) {
            // Only a value that opens the sum with factor 1 goes without brackets: −2, but −(−2),
            // 5 · (−2) and, further on, + (−2).
            Math put = first && term.c == 1 ? number(term.value)
                                            : bracketed(term.value);
            if (size == 1) {
                signed_part.push_back(std::move(put));
                out.push_back(row(std::move(signed_part)));
            } else {
                out.push_back(row(
                    {std::move(factor), sign(Sign::times), std::move(put)}));
            }
        } else {
            out.push_back(std::move(factor));
        }
    }
    // Reached with an empty list or where all factors were 0.
    if (out.empty())
        out.push_back(number(0));
    return out;
}

Math value_of(const std::string &name, std::int64_t value)
{
    return row({letter(name), sign(Sign::equals), number(value)});
}

namespace {

bool is_sign(const Math &math, Sign which)
{
    return math.kind == Math::Kind::sign && math.sign == which;
}

// True where `next` follows the part `previous` of a row, which is its
// part `index`, without a space.
bool glued(const Math &previous, const Math &next, std::size_t index)
{
    // A minus clings to what follows only as the first part of its row; further on it is an
    // operator with a space on both sides.
    return is_sign(previous, Sign::adjacent) || is_sign(next, Sign::adjacent) ||
           is_sign(previous, Sign::open) || is_sign(next, Sign::close) ||
           is_sign(next, Sign::colon) ||
           (index == 0 && is_sign(previous, Sign::minus));
}

} // namespace

const char *sign_symbol(Sign which)
{
    switch (which) {
    case Sign::plus:
        return "+";
    case Sign::minus:
        return "\u2212";
    case Sign::equals:
        return "=";
    case Sign::unequal:
        return "\u2260";
    case Sign::times:
        return "\u00b7";
    case Sign::cross:
        return "\u00d7";
    case Sign::bar:
        return "|";
    case Sign::implies:
        return "\u21d2";
    case Sign::colon:
        return ":";
    case Sign::open:
        return "(";
    case Sign::close:
        return ")";
    case Sign::adjacent:
        return "\u2062";
    }
    return "";
}

// Calls `set` for each part, which may itself call set_row for a nested row; spacing looks only at
// direct neighbours, so signs inside a nested row have no effect here.
std::string set_row(const std::vector<Math> &parts,
                    std::string (*set)(const Math &), const char *after_colon)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); i++) {
        // Tested before glued, so the text after a colon is put in whatever part follows.
        if (i > 0 && is_sign(parts[i - 1], Sign::colon))
            out += after_colon;
        else if (i > 0 && !glued(parts[i - 1], parts[i], i - 1))
            out += ' ';
        out += set(parts[i]);
    }
    return out;
}

std::string shown_number(std::int64_t value)
{
    // Unsigned, so that the lowest value has a magnitude too.
    const std::uint64_t size = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                         : static_cast<std::uint64_t>(value);
    const std::string magnitude = std::to_string(size);
    std::string grouped;
    const std::size_t n = magnitude.size();
    for (std::size_t i = 0; i < n; i++) {
        // Counts the digits still to come: 12345 breaks at i = 2, where 3 are left, while 1234
        // stays whole. The test of i keeps 123456 from starting with a space.
        if (n > 4 && i > 0 && (n - i) % 3 == 0)
            grouped += "\u202f";
        grouped += magnitude[i];
    }
    // Added last, so that the minus does not count as a digit in the grouping.
    return (value < 0 ? "\u2212" : "") + grouped;
}

std::string shown_range(std::int64_t lower, std::int64_t upper)
{
    return shown_number(lower) + " bis " + shown_number(upper);
}
