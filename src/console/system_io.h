// The few calls the console needs from the operating system. Each platform
// has its own file behind this interface, and the build picks one of them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

constexpr int standard_input = 0;  // descriptor of standard input
constexpr int standard_output = 1; // descriptor of standard output
constexpr int standard_error = 2;  // descriptor of standard error

// Makes the standard streams pass every byte through unchanged, and lets a
// write beyond a file-size limit fail like any other write rather than end
// the program; a console shows what is written as UTF-8 until
// finish_program.
void prepare_standard_streams();

// The program's arguments after its name, in UTF-8, from main's `argc` and
// `argv`; where the system hands main its arguments in another encoding,
// they are read again as the system holds them.
std::vector<std::string> program_arguments(int argc, char **argv);

// True when `fd` is an interactive terminal, which delivers typed lines.
bool is_terminal(int fd);

// Reads up to `capacity` bytes, retrying interrupted reads and waiting while
// a non-blocking descriptor has nothing yet; returns the count, 0 at end of
// input, or -1 with the cause in `error`.
long read_block(int fd, char *buffer, std::size_t capacity, int &error);

// True when the terminal `fd`, whose read has just returned `read_result`
// (0 or -1), is gone for good rather than ending one read (Ctrl-D).
bool terminal_hung_up(int fd, long read_result);

// Writes up to `size` bytes, waiting while a non-blocking descriptor is
// full; returns how many went out, or -1 with the cause in `error`. A
// reader that has gone away is reported as EPIPE, a descriptor open for
// reading only as EACCES and a directory as EISDIR.
long write_block(int fd, const char *data, std::size_t size, int &error);

// Closes `fd` after its last write; false with the cause in `error` when
// the system reports a failure only now (some network file systems do).
bool close_descriptor(int fd, int &error);

// German words for an error that only this system knows by name, or
// nullptr; the console words the common ones itself.
const char *describe_system_error(int error);

// Hands the program's exit status to whatever started it; returns it for
// main to return.
int finish_program(int status);
