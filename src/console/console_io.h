// Console input and output: the only code that reads or writes the
// program's streams, through the system calls of system_io. Input is read
// in blocks but handed out one line at a time; output is collected in a
// buffer and written out before the program waits for input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr std::size_t input_capacity = 4096;
constexpr std::size_t output_capacity = 65536;

// A line of input that runs on for longer than this counts as ended here,
// so that input without line feeds is still taken in bounded pieces.
constexpr std::size_t longest_line = 65536;

// Longest message the program formats in one piece.
constexpr std::size_t message_capacity = 1024;

// The state of standard input and standard output for one run.
struct Console {
    int in_fd;                     // descriptor read from
    int out_fd;                    // descriptor written to
    bool in_is_terminal;           // one read delivers one typed line
    bool out_is_terminal;          // every message goes out at once
    bool in_ended;                 // end of input seen and final
    bool terminal_lost;            // the input terminal has hung up
    char in_buf[input_capacity];   // the last block read
    std::size_t in_offset;         // bytes of input read before that block
    std::size_t in_pos;            // next character not yet consumed
    std::size_t in_line_end;       // end of the line handed out last
    bool in_line_ended;            // that line ends there, not in later input
    std::size_t in_line_length;    // its bytes up to in_line_end, all blocks
    std::size_t in_len;            // bytes held in in_buf
    char out_buf[output_capacity]; // output not yet written
    std::size_t out_len;           // bytes held in out_buf
    int write_error;               // errno of the first failed write, or 0
    int read_error;                // errno of a failed read of a file or pipe
};

// Which way a failed transfer went.
enum class Transfer { input, output };

// One message being put together before it is written.
struct Message {
    char text[message_capacity]; // the bytes so far
    std::size_t length;          // how many of them are used
};

// Prepares `console` to read from `in_fd` and write to `out_fd`.
void open_console(Console &console, int in_fd, int out_fd);

// Prepares `console` for standard input and standard output.
void open_standard_console(Console &console);

// Appends `text` to `message`, which must have room for it (asserted):
// every message of the program fits message_capacity, the longest, the
// banner with two bounds of eleven characters, in about 510 bytes. Should one
// ever not, the text is cut off at the capacity rather than written past it.
void append_text(Message &message, std::string_view text);

// Appends `value` in signed decimal notation to `message`, which must have
// room for it (asserted); without room nothing is appended.
void append_number(Message &message, std::int64_t value);

// True while output works, input has not failed and the input terminal
// has not hung up.
bool console_ok(const Console &console);

// Writes one message; false once output or input has failed or the input
// terminal has hung up, after which nothing more is written.
bool write_text(Console &console, std::string_view text);

// Writes out all collected output; false once any write has failed.
bool flush_output(Console &console);

// Writes out all collected output and closes the output, which may report
// a failure of its own; false once any of it has failed.
bool finish_output(Console &console);

// Reads the very next character into `c`; at end of input `c` is untouched.
void read_char(Console &console, char &c);

// Reads an optionally signed decimal number into `value`; on bad input,
// at end of input, or when the number does not fit, `value` is untouched.
void read_int(Console &console, std::int32_t &value);

// Drops what is left of the line handed out last, through its line end.
// When that end is still to come in a file or a pipe, reads on (and waits)
// for it; never reads beyond it.
void discard_pending_input(Console &console);

// German words for `error`, met while reading or writing; nullptr for an
// error without words of its own.
const char *describe_error(int error, Transfer transfer);

// Puts the German line that names what ended the run into `line`: the
// failed write, the failed read or the hang-up.
void format_failure(Message &line, const Console &console);

// Writes that line to standard error.
void report_failure(const Console &console);
