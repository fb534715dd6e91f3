// The sentences of the checks on typed fields, and their exact tests of
// multiples: a product is compared with another by dividing out the
// common factors of each pair of their factors, after which both are 1
// exactly where they were equal, so that nothing is multiplied.
#include "practice/typed_checks.h"

#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>

std::string field_text(const TypedFields &typed, std::string_view name)
{
    const auto found = typed.find(name);
    if (found == typed.end())
        return "";
    const std::string &value = found->second;
    const std::size_t first = value.find_first_not_of(' ');
    const std::size_t last = value.find_last_not_of(' ');
    return first == std::string::npos ? ""
                                      : value.substr(first, last - first + 1);
}

std::string shown_fraction(Fraction x)
{
    std::string made = x.numerator < 0 ? "\u2212" : "";
    made += std::to_string(std::llabs(x.numerator));
    if (x.denominator != 1)
        made += std::string("/") + std::to_string(x.denominator);
    return made;
}

std::string quoted_typed(const std::string &text)
{
    constexpr std::size_t most = 40;
    if (text.size() <= most)
        return std::string("\u201e") + text + "\u201c";
    std::size_t end = most;
    // Not in the middle of a character's bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        end--;
    return std::string("\u201e") + text.substr(0, end) + "…\u201c";
}

std::string unread_number(const std::string &text, const std::string &name)
{
    if (text.find_first_not_of(' ') == std::string::npos)
        return std::string("Tragen Sie ") + name + " ein.";
    if (read_number(text))
        return "";
    return quoted_typed(text) +
           std::string(" kann ich nicht als Zahl lesen (") + name +
           "); schreiben Sie z. B. −3, 5/2 oder 2,5.";
}

std::optional<TypedPoint> typed_three(const TypedFields &typed,
                                      const ThreeNumbers &asked,
                                      std::string &problem)
{
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < 3; i++)
        texts[i] = field_text(typed, asked.fields[i]);
    if (texts[1].empty() && texts[2].empty() && !texts[0].empty() &&
        !read_number(texts[0])) {
        if (const auto three = read_point(texts[0]))
            return three;
        problem = quoted_typed(texts[0]) + " kann ich nicht als " +
                  asked.whole +
                  " lesen; schreiben Sie z. B. (4|−9|5) oder die drei " +
                  asked.parts + " in ihre Felder.";
        return std::nullopt;
    }
    TypedPoint three{};
    for (std::size_t i = 0; i < 3; i++) {
        problem = unread_number(texts[i], asked.named[i]);
        if (!problem.empty())
            return std::nullopt;
        three[i] = *read_number(texts[i]);
    }
    return three;
}

bool same_products(std::vector<std::int64_t> left,
                   std::vector<std::int64_t> right)
{
    bool negative = false;
    bool left_zero = false;
    bool right_zero = false;
    for (std::int64_t &x : left) {
        left_zero = left_zero || x == 0;
        negative = negative != (x < 0);
        x = std::abs(x);
    }
    for (std::int64_t &x : right) {
        right_zero = right_zero || x == 0;
        negative = negative != (x < 0);
        x = std::abs(x);
    }
    if (left_zero || right_zero)
        return left_zero && right_zero;
    // Once x and y are divided by their greatest common divisor they share
    // no factor, and later divisions keep it so.
    for (std::int64_t &x : left)
        for (std::int64_t &y : right) {
            const std::int64_t g = std::gcd(x, y);
            x /= g;
            y /= g;
        }
    for (const std::int64_t x : left)
        if (x != 1)
            return false;
    for (const std::int64_t y : right)
        if (y != 1)
            return false;
    return !negative;
}

namespace {

// Whether xi · tj equals xj · ti: a 2 by 2 minor of the fractions x and
// the whole numbers t vanishes.
bool same_minor(Fraction xi, std::int64_t tj, Fraction xj, std::int64_t ti)
{
    return same_products({xi.numerator, xj.denominator, tj},
                         {xj.numerator, xi.denominator, ti});
}

// Whether the fractions `typed` are parallel to `truth` or 0: every 2 by 2
// minor vanishes.
bool minors_vanish(const std::array<Fraction, 3> &typed, const Vector &truth)
{
    for (std::size_t i = 0; i < 3; i++)
        for (std::size_t j = i + 1; j < 3; j++)
            if (!same_minor(typed[i], truth[j], typed[j], truth[i]))
                return false;
    return true;
}

// x − y, where it fits in 64 bits.
std::optional<Fraction> minus_whole(Fraction x, std::int64_t y)
{
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max() / 4;
    if (y != 0 && std::abs(y) > most / x.denominator)
        return std::nullopt;
    const std::int64_t taken = y * x.denominator;
    if (std::abs(x.numerator) > most || std::abs(taken) > most)
        return std::nullopt;
    return lowest_terms(x.numerator - taken, x.denominator);
}

} // namespace

bool typed_multiple(const TypedPoint &typed, const Vector &truth)
{
    const bool zero = typed[0].numerator == 0 && typed[1].numerator == 0 &&
                      typed[2].numerator == 0;
    return !zero && minors_vanish(typed, truth);
}

bool typed_on_line(const TypedPoint &typed, const Vector &point,
                   const Vector &direction)
{
    std::array<Fraction, 3> apart{};
    for (std::size_t i = 0; i < 3; i++) {
        const std::optional<Fraction> d = minus_whole(typed[i], point[i]);
        if (!d)
            return false;
        apart[i] = *d;
    }
    return minors_vanish(apart, direction);
}
