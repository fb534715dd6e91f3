// The block of one exercise: line g, line h, the solution and the pause.
#include "exercise_display.h"

#include <cstdint>

namespace {

// Every shown number is a whole number inside a 32-bit range, so the
// conversion is exact and prints what "%.0f" would.
void append_value(Message &block, double value)
{
    append_number(block, static_cast<std::int64_t>(value));
}

void append_row(Message &block, std::string_view label, double point,
                std::string_view parameter, double direction)
{
    append_text(block, label);
    append_value(block, point);
    append_text(block, parameter);
    append_value(block, direction);
    append_text(block, "\n");
}

} // namespace

void format_exercise(Message &block, const Exercise &e)
{
    block.length = 0;
    append_text(block, "Die 2 Geraden mit der Parameterform:\n(g):\n");
    append_row(block, "x1= ", e.a1, " + r*", e.u1);
    append_row(block, "x2= ", e.a2, " + r*", e.u2);
    append_row(block, "x3= ", e.a3, " + r*", e.u3);
    append_text(block, "(h):\n");
    append_row(block, "x1= ", e.b1, " + t*", e.w1);
    append_row(block, "x2= ", e.b2, " + t*", e.w2);
    append_row(block, "x3= ", e.b3, " + t*", e.w3);
    append_text(block, "sind identisch \n"
                       "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n");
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
