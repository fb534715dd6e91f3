// The block of one exercise: line g, line h, the solution and the pause.
#include "console/exercise_display.h"

#include <cstdint>
#include <cstring>

namespace {

// The longest block: eleven lines around twelve numbers of at most eleven
// characters each ("-2147483648").
constexpr std::size_t longest_block =
    37 + 5 + 6 * (4 + 11 + 5 + 11 + 1) + 5 + 15 + 52;
static_assert(longest_block <= message_capacity);

// Copies the text of a string literal to `p`; returns the end.
template <std::size_t N>
char *put(char *p, const char (&text)[N])
{
    std::memcpy(p, text, N - 1);
    return p + (N - 1);
}

// Writes a shown value, a whole number inside a 32-bit range: a minus sign
// if negative, then the digits; returns the end.
char *put_value(char *p, std::int64_t number)
{
    std::uint64_t magnitude = number < 0
                                  ? 0 - static_cast<std::uint64_t>(number)
                                  : static_cast<std::uint64_t>(number);
    if (number < 0)
        *p++ = '-';
    // Most shown values have one or two digits.
    if (magnitude < 10) {
        *p++ = static_cast<char>('0' + magnitude);
        return p;
    }
    if (magnitude < 100) {
        *p++ = static_cast<char>('0' + magnitude / 10);
        *p++ = static_cast<char>('0' + magnitude % 10);
        return p;
    }
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count > 0)
        *p++ = digits[--count];
    return p;
}

// Writes one row of a line, as "x1= -6 + r*-3", and its line feed.
template <std::size_t N, std::size_t M>
char *put_row(char *p, const char (&label)[N], std::int64_t point,
              const char (&parameter)[M], std::int64_t direction)
{
    p = put(p, label);
    p = put_value(p, point);
    p = put(p, parameter);
    p = put_value(p, direction);
    *p++ = '\n';
    return p;
}

} // namespace

void format_exercise(Message &block, const Exercise &e)
{
    // Formatting runs once for every exercise shown, so it writes straight
    // into the block; the longest block fits, as checked above.
    char *p = block.text;
    p = put(p, "Die 2 Geraden mit der Parameterform:\n(g):\n");
    p = put_row(p, "x1= ", e.a[0], " + r*", e.u[0]);
    p = put_row(p, "x2= ", e.a[1], " + r*", e.u[1]);
    p = put_row(p, "x3= ", e.a[2], " + r*", e.u[2]);
    p = put(p, "(h):\n");
    p = put_row(p, "x1= ", e.b[0], " + t*", e.w[0]);
    p = put_row(p, "x2= ", e.b[1], " + t*", e.w[1]);
    p = put_row(p, "x3= ", e.b[2], " + t*", e.w[2]);
    p = put(p, "sind identisch \n"
               "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n");
    block.length = static_cast<std::size_t>(p - block.text);
}

bool show_exercise(Console &console, const Exercise &exercise)
{
    Message block;
    format_exercise(block, exercise);
    if (!write_text(console, {block.text, block.length}))
        return false;
    char answer = 0;
    read_char(console, answer);
    discard_pending_input(console);
    return console_ok(console);
}
