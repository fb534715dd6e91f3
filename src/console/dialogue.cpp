// The program's entry routine: it introduces the kind of exercise, lets the
// user change the range, runs the search with the display as its action and
// reports the total. It alone decides the exit status.
#include "console/dialogue.h"

#include "console/exercise_display.h"

namespace {

bool write_banner(Console &console, ValueRange range)
{
    Message banner{};
    append_text(banner, "Dies ist ein A U F G A B E N - G E N E R A T O R "
                        "(Aufgaben-Erstellungsprogramm)\n"
                        "fuer Aufgaben der folgenden Form:\n\n"
                        "Die 2 windschiefen Geraden mit der Parameterform:\n"
                        "x1= ? + r * ?\n"
                        "x2= ? + r * ?\n"
                        "x3= ? + r * ?\n"
                        "(g2):\n"
                        "x1= ? + t * ?\n"
                        "x2= ? + t * ?\n"
                        "x3= ? + t * ?\n"
                        "haben unendlich viele Schnittpunkte (g1 = g2)\n"
                        "Wie lautet dieser?\n"
                        "Alle gegebenen und gesuchten Werte sind \"schoene\", "
                        "ganze Zahlen\n"
                        "d.h. liegen zwischen den Grenzen ");
    append_number(banner, range.lower);
    append_text(banner, " und ");
    append_number(banner, range.upper);
    append_text(banner, "\nWollen Sie die Grenzen aendern (j/n)?\n");
    return write_text(console, {banner.text, banner.length});
}

// Everything the user sees, in order; false once output or input has
// failed or the terminal has hung up.
bool converse(Console &console)
{
    ValueRange range{-6, 6};
    if (!write_banner(console, range) || !ask_bounds(console, range))
        return false;
    if (!write_text(console, "Bitte warten ........\n\n"))
        return false;
    auto show = [&console](const Exercise &exercise) {
        return show_exercise(console, exercise);
    };
    std::int64_t exercise_count = search_exercises(range, accept_action(show));
    Message total{};
    format_total(total, exercise_count);
    if (!write_text(console, {total.text, total.length}))
        return false;
    // The output is complete by now: a terminal that hangs up instead of
    // answering the closing prompt, or input that fails there, costs
    // nothing. Closing the output is the last chance for the system to
    // report that it could not store it.
    char closing = 0;
    read_char(console, closing);
    return finish_output(console);
}

} // namespace

void format_total(Message &total, std::int64_t exercise_count)
{
    total.length = 0;
    append_text(total, "Es gibt ");
    append_number(total, exercise_count);
    append_text(total, " Aufgaben zum Ueben\n"
                       "\n\nBitte Programm beenden mit ENTER\n");
}

bool ask_bounds(Console &console, ValueRange &range)
{
    char answer = 0;
    read_char(console, answer);
    discard_pending_input(console);
    if (answer != 'j')
        return console_ok(console);
    if (!write_text(console, "untere Grenze eingeben\n"))
        return false;
    read_int(console, range.lower);
    if (!write_text(console, "obere Grenze eingeben\n"))
        return false;
    read_int(console, range.upper);
    discard_pending_input(console);
    return console_ok(console);
}

int run_dialogue()
{
    Console console;
    open_standard_console(console);
    if (converse(console))
        return 0;
    report_failure(console);
    return 1;
}
