// Console input and output over two descriptors, without stdio, so that
// every read and every write is under the program's own control.
#include "console/console_io.h"

#include "console/system_io.h"

#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace {

constexpr int end_of_input = -1;

bool is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
           c == '\r';
}

bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

// Hands out the line that starts, or goes on, at in_pos: finds its end in
// the block, and whether it ends there. A line ends with its line feed, at
// the end of input, or once it is longest_line bytes long. At a terminal,
// where one read delivers one typed line, it also ends with the block,
// unless the line filled the whole block and more of it may follow.
void hand_out_line(Console &console)
{
    if (console.in_line_ended)
        console.in_line_length = 0;
    std::size_t room = longest_line - console.in_line_length;
    std::size_t available = console.in_len - console.in_pos;
    std::size_t span = available < room ? available : room;
    const char *from = console.in_buf + console.in_pos;
    const auto *newline =
        static_cast<const char *>(std::memchr(from, '\n', span));
    std::size_t length = newline == nullptr
                             ? span
                             : static_cast<std::size_t>(newline - from) + 1;
    console.in_line_end = console.in_pos + length;
    console.in_line_length += length;
    bool whole_block_typed =
        console.in_is_terminal && console.in_len < input_capacity;
    console.in_line_ended = newline != nullptr ||
                            console.in_line_length == longest_line ||
                            whole_block_typed;
}

// Reads the next block of input. Output goes out first, since the read may
// wait for the user. A live terminal's end of input only ends this read; a
// file or a pipe that has ended, a read error, or a terminal that has hung
// up ends input for good. A hung-up terminal or a failed read also ends
// the run, since no one is left to answer and every pause would pass at
// once. Any end of input ends the line that was being read.
bool refill(Console &console)
{
    if (console.in_ended)
        return false;
    if (!flush_output(console))
        return false;
    int error = 0;
    long n = read_block(console.in_fd, console.in_buf, input_capacity, error);
    console.in_offset += console.in_len;
    console.in_pos = 0;
    console.in_line_end = 0;
    console.in_len = 0;
    if (n <= 0) {
        console.in_line_ended = true;
        if (console.in_is_terminal)
            console.terminal_lost = terminal_hung_up(console.in_fd, n);
        else if (n < 0)
            console.read_error = error;
        if (n < 0 || !console.in_is_terminal || console.terminal_lost)
            console.in_ended = true;
        return false;
    }
    console.in_len = static_cast<std::size_t>(n);
    return true;
}

// Makes sure a character of the current line is at hand, handing out the
// next line once the current one is used up.
bool have_input(Console &console)
{
    if (console.in_pos < console.in_line_end)
        return true;
    if (console.in_pos == console.in_len && !refill(console))
        return false;
    hand_out_line(console);
    return true;
}

int peek_char(Console &console)
{
    if (!have_input(console))
        return end_of_input;
    return static_cast<unsigned char>(console.in_buf[console.in_pos]);
}

} // namespace

void open_console(Console &console, int in_fd, int out_fd)
{
    console.in_fd = in_fd;
    console.out_fd = out_fd;
    console.in_is_terminal = is_terminal(in_fd);
    console.out_is_terminal = is_terminal(out_fd);
    console.in_ended = false;
    console.terminal_lost = false;
    console.in_offset = 0;
    console.in_pos = 0;
    console.in_line_end = 0;
    console.in_line_ended = true;
    console.in_line_length = 0;
    console.in_len = 0;
    console.out_len = 0;
    console.write_error = 0;
    console.read_error = 0;
}

void open_standard_console(Console &console)
{
    prepare_standard_streams();
    open_console(console, standard_input, standard_output);
}

void append_text(Message &message, std::string_view text)
{
    std::size_t room = message_capacity - message.length;
    assert(text.size() <= room);
    std::size_t n = text.size() < room ? text.size() : room;
    std::memcpy(message.text + message.length, text.data(), n);
    message.length += n;
}

void append_number(Message &message, std::int64_t value)
{
    char *end = message.text + message_capacity;
    auto result = std::to_chars(message.text + message.length, end, value);
    assert(result.ec == std::errc());
    if (result.ec == std::errc())
        message.length = static_cast<std::size_t>(result.ptr - message.text);
}

bool flush_output(Console &console)
{
    std::size_t done = 0;
    while (console.write_error == 0 && done < console.out_len) {
        int error = 0;
        long n = write_block(console.out_fd, console.out_buf + done,
                             console.out_len - done, error);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else
            console.write_error = n == 0 ? EIO : error;
    }
    console.out_len = 0;
    return console.write_error == 0;
}

bool finish_output(Console &console)
{
    if (!flush_output(console))
        return false;
    int error = 0;
    if (!close_descriptor(console.out_fd, error))
        console.write_error = error;
    return console.write_error == 0;
}

bool console_ok(const Console &console)
{
    return console.write_error == 0 && console.read_error == 0 &&
           !console.terminal_lost;
}

bool write_text(Console &console, std::string_view text)
{
    if (!console_ok(console))
        return false;
    while (console.write_error == 0 && !text.empty()) {
        if (console.out_len == output_capacity && !flush_output(console))
            break;
        std::size_t room = output_capacity - console.out_len;
        std::size_t n = text.size() < room ? text.size() : room;
        std::memcpy(console.out_buf + console.out_len, text.data(), n);
        console.out_len += n;
        text.remove_prefix(n);
    }
    if (console.out_is_terminal)
        return flush_output(console);
    return console.write_error == 0;
}

void read_char(Console &console, char &c)
{
    if (have_input(console))
        c = console.in_buf[console.in_pos++];
}

void read_int(Console &console, std::int32_t &value)
{
    int c = peek_char(console);
    while (is_space(c)) {
        console.in_pos++;
        c = peek_char(console);
    }
    bool negative = c == '-';
    if (c == '-' || c == '+') {
        console.in_pos++;
        c = peek_char(console);
    }
    // The magnitude stops growing once it is too large for 32 bits, but
    // every digit is still consumed.
    const std::int64_t limit = negative ? 2147483648 : 2147483647;
    std::int64_t magnitude = 0;
    bool any_digit = false;
    bool too_large = false;
    while (is_digit(c)) {
        any_digit = true;
        if (!too_large) {
            magnitude = magnitude * 10 + (c - '0');
            too_large = magnitude > limit;
        }
        console.in_pos++;
        c = peek_char(console);
    }
    if (any_digit && !too_large)
        value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

void discard_pending_input(Console &console)
{
    console.in_pos = console.in_line_end;
    while (!console.in_line_ended && refill(console)) {
        hand_out_line(console);
        console.in_pos = console.in_line_end;
    }
}

const char *describe_error(int error, Transfer transfer)
{
    bool output = transfer == Transfer::output;
    switch (error) {
    case ENOSPC:
        return "kein Platz mehr auf dem Datentraeger";
    case EFBIG:
        return "die Datei hat die erlaubte Groesse erreicht";
    case EBADF:
        return output ? "die Ausgabe ist geschlossen"
                      : "die Eingabe ist geschlossen";
    case EPIPE:
        return "der Empfaenger der Ausgabe ist beendet";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EACCES:
    case EPERM:
        return output ? "keine Berechtigung zum Schreiben"
                      : "keine Berechtigung zum Lesen";
    case EISDIR:
        return output ? "die Ausgabe ist ein Verzeichnis"
                      : "die Eingabe ist ein Verzeichnis";
    case EROFS:
        return "das Dateisystem ist schreibgeschuetzt";
    case EINVAL:
        return output ? "die Ausgabe eignet sich nicht zum Schreiben"
                      : "die Eingabe eignet sich nicht zum Lesen";
    case ECONNRESET:
        return "die Verbindung wurde von der Gegenseite abgebrochen";
    case ENOTCONN:
        return "die Verbindung besteht nicht mehr";
    case ETIMEDOUT:
        return "Zeitueberschreitung";
    case ENXIO:
    case ENODEV:
        return "das Geraet ist nicht vorhanden";
    case ENOMEM:
    case ENOBUFS:
        return "nicht genug Speicher";
    default:
        return describe_system_error(error);
    }
}

void format_failure(Message &line, const Console &console)
{
    line.length = 0;
    append_text(line, "geraden-aufgaben: ");
    int error =
        console.write_error != 0 ? console.write_error : console.read_error;
    Transfer transfer =
        console.write_error != 0 ? Transfer::output : Transfer::input;
    if (error == 0) {
        append_text(line, "Eingabe abgebrochen: das Terminal wurde getrennt\n");
        return;
    }
    append_text(line, transfer == Transfer::output
                          ? "Ausgabe nicht geschrieben: "
                          : "Eingabe nicht gelesen: ");
    const char *words = describe_error(error, transfer);
    if (words != nullptr) {
        append_text(line, words);
    } else {
        append_text(line, "Systemfehler Nummer ");
        append_number(line, error);
    }
    append_text(line, "\n");
}

void report_failure(const Console &console)
{
    Message line{};
    format_failure(line, console);
    // Standard error is the last place to report to; if it fails as well,
    // the exit status still tells.
    int error = 0;
    (void)write_block(standard_error, line.text, line.length, error);
}
