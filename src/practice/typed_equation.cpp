// Reading a typed coordinate form. The text is first made plain ASCII
// (minus signs, spaces, the dots of multiplication, subscript digits,
// capital letters); each side is then read as a sum of terms, a sign, a
// number and a variable each optional but not both of the last two, and
// every sum is kept in fractions whose parts stay far inside 64 bits.
#include "practice/typed_equation.h"

#include <cstdlib>
#include <numeric>
#include <string>

namespace {

// The largest magnitude a part of a fraction may reach while an equation
// is read; beyond it the text is read as nothing, so that no step
// overflows.
constexpr std::int64_t largest_part = std::int64_t{1} << 62;

// x*y, or nothing where its magnitude would exceed largest_part.
std::optional<std::int64_t> product(std::int64_t x, std::int64_t y)
{
    if (x == 0 || y == 0)
        return 0;
    if (std::llabs(x) > largest_part / std::llabs(y))
        return std::nullopt;
    return x * y;
}

// x + y, or nothing where its magnitude would exceed largest_part; both
// are within it.
std::optional<std::int64_t> sum_of(std::int64_t x, std::int64_t y)
{
    const std::int64_t s = x + y;
    if (std::llabs(s) > largest_part)
        return std::nullopt;
    return s;
}

std::optional<Fraction> added(Fraction x, Fraction y)
{
    const std::int64_t common = std::gcd(x.denominator, y.denominator);
    const auto denominator = product(x.denominator, y.denominator / common);
    if (!denominator)
        return std::nullopt;
    const auto left = product(x.numerator, *denominator / x.denominator);
    const auto right = product(y.numerator, *denominator / y.denominator);
    if (!left || !right)
        return std::nullopt;
    const auto numerator = sum_of(*left, *right);
    if (!numerator)
        return std::nullopt;
    return lowest_terms(*numerator, *denominator);
}

Fraction negated(Fraction x)
{
    return {-x.numerator, x.denominator};
}

// `text` made plain for the grammar: ASCII minus signs and spaces, '*'
// for the dots of multiplication, the digits for subscript ones, and
// small letters.
std::string plain_equation(std::string_view text)
{
    struct Replacement {
        std::string_view from;
        char to;
    };
    static constexpr Replacement replacements[] = {
        {"\u00b7", '*'}, {"\u22c5", '*'}, {"\u2219", '*'},
        {"\u2081", '1'}, {"\u2082", '2'}, {"\u2083", '3'}};
    const std::string plain = plain_typed(text);
    std::string made;
    std::size_t at = 0;
    while (at < plain.size()) {
        bool replaced = false;
        for (const Replacement &r : replacements) {
            if (std::string_view(plain).substr(at, r.from.size()) == r.from) {
                made += r.to;
                at += r.from.size();
                replaced = true;
                break;
            }
        }
        if (replaced)
            continue;
        const char c = plain[at++];
        made += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return made;
}

bool is_numeral(char c)
{
    return (c >= '0' && c <= '9') || c == ',' || c == '.' || c == '/';
}

// One side of the equation: the factors of x1, x2, x3 and the number.
struct Side {
    std::array<Fraction, 3> factors{{{0, 1}, {0, 1}, {0, 1}}};
    Fraction number{0, 1};
};

// Reads one side of an equation, a sum of terms.
class SideReader {
  public:
    explicit SideReader(std::string_view text) : text_(text) {}

    std::optional<Side> read()
    {
        Side side;
        skip_spaces();
        if (at_end())
            return std::nullopt;
        for (bool first = true; !at_end(); first = false) {
            if (!term(side, first))
                return std::nullopt;
            skip_spaces();
        }
        return side;
    }

  private:
    std::string_view text_;

    bool at_end() const { return text_.empty(); }

    void skip_spaces()
    {
        while (!text_.empty() && text_.front() == ' ')
            text_.remove_prefix(1);
    }

    // The signs in front of a term, multiplied: -1 or 1; 0 where a term
    // after the first has none.
    int signs(bool first)
    {
        int sign = 1;
        bool any = false;
        while (!text_.empty() &&
               (text_.front() == '+' || text_.front() == '-')) {
            if (text_.front() == '-')
                sign = -sign;
            any = true;
            text_.remove_prefix(1);
            skip_spaces();
        }
        return first || any ? sign : 0;
    }

    // A number, or a signed one in brackets: "(-3)".
    std::optional<Fraction> number()
    {
        if (!text_.empty() && text_.front() == '(') {
            const std::size_t close = text_.find(')');
            if (close == std::string_view::npos)
                return std::nullopt;
            const auto inside = read_number(text_.substr(1, close - 1));
            text_.remove_prefix(close + 1);
            return inside;
        }
        std::size_t end = 0;
        while (end < text_.size() && is_numeral(text_[end]))
            end++;
        const auto read = read_number(text_.substr(0, end));
        text_.remove_prefix(end);
        return read;
    }

    // The variable at the front, as 0, 1, 2 for x1, x2, x3; -1 where
    // there is none, -2 where one is misspelt.
    int variable()
    {
        if (text_.empty())
            return -1;
        const char c = text_.front();
        if (c == 'y' || c == 'z') {
            text_.remove_prefix(1);
            return c == 'y' ? 1 : 2;
        }
        if (c != 'x')
            return -1;
        text_.remove_prefix(1);
        // x_1 as TeX writes it.
        if (text_.size() > 1 && text_.front() == '_')
            text_.remove_prefix(1);
        if (text_.empty() || text_.front() < '0' || text_.front() > '9')
            return 0;
        const char digit = text_.front();
        text_.remove_prefix(1);
        return digit >= '1' && digit <= '3' ? digit - '1' : -2;
    }

    bool term(Side &side, bool first)
    {
        const int sign = signs(first);
        if (sign == 0 || at_end())
            return false;
        std::optional<Fraction> factor;
        bool times = false;
        const char c = text_.front();
        if (c == '(' || is_numeral(c)) {
            factor = number();
            if (!factor)
                return false;
            skip_spaces();
            times = !text_.empty() && text_.front() == '*';
            if (times) {
                text_.remove_prefix(1);
                skip_spaces();
            }
        }
        const int x = variable();
        if (x == -2 || (x == -1 && (!factor || times)))
            return false;
        Fraction value = factor.value_or(Fraction{1, 1});
        if (sign < 0)
            value = negated(value);
        Fraction &into =
            x < 0 ? side.number : side.factors[static_cast<std::size_t>(x)];
        const auto sum = added(into, value);
        if (!sum)
            return false;
        into = *sum;
        return true;
    }
};

} // namespace

std::optional<TypedPlane> read_coordinate_form(std::string_view text)
{
    std::string plain = plain_equation(text);
    // The plane's name in front is no part of the equation.
    const std::size_t first = plain.find_first_not_of(' ');
    if (first != std::string::npos && plain.compare(first, 1, "e") == 0) {
        const std::size_t colon = plain.find_first_not_of(' ', first + 1);
        if (colon != std::string::npos && plain[colon] == ':')
            plain.erase(0, colon + 1);
    }
    const std::size_t equals = plain.find('=');
    if (equals == std::string::npos ||
        plain.find('=', equals + 1) != std::string::npos)
        return std::nullopt;
    const std::optional<Side> left =
        SideReader(std::string_view(plain).substr(0, equals)).read();
    const std::optional<Side> right =
        SideReader(std::string_view(plain).substr(equals + 1)).read();
    if (!left || !right)
        return std::nullopt;
    TypedPlane typed{};
    for (std::size_t i = 0; i < 3; i++) {
        const auto factor = added(left->factors[i], negated(right->factors[i]));
        if (!factor)
            return std::nullopt;
        typed.normal[i] = *factor;
    }
    const auto number = added(right->number, negated(left->number));
    if (!number)
        return std::nullopt;
    typed.right = *number;
    return typed;
}

std::optional<Fraction> scaled(Fraction x, std::int64_t k)
{
    const std::int64_t common = std::gcd(k, x.denominator);
    const auto numerator = product(x.numerator, k / common);
    if (!numerator)
        return std::nullopt;
    return lowest_terms(*numerator, x.denominator / common);
}

std::optional<Fraction> factor_between(const TypedPoint &typed,
                                       const Vector &wanted)
{
    std::size_t at = 0;
    while (at < 3 && wanted[at] == 0)
        at++;
    if (at == 3 || typed[at].numerator == 0)
        return std::nullopt;
    const auto denominator = product(typed[at].denominator, wanted[at]);
    if (!denominator)
        return std::nullopt;
    const Fraction factor = lowest_terms(typed[at].numerator, *denominator);
    for (std::size_t i = 0; i < 3; i++) {
        const auto expected = scaled(factor, wanted[i]);
        if (!expected || !same_number(*expected, typed[i]))
            return std::nullopt;
    }
    return factor;
}
