// The few calls the console needs from the operating system. Each platform
// has its own file behind this interface, and the build picks one of them.
#pragma once

#include <cstddef>

constexpr int standard_input = 0;  // descriptor of standard input
constexpr int standard_output = 1; // descriptor of standard output
constexpr int standard_error = 2;  // descriptor of standard error

// Makes the standard streams pass every byte through unchanged.
void prepare_standard_streams();

// True when `fd` is an interactive terminal, which delivers typed lines.
bool is_terminal(int fd);

// Reads up to `capacity` bytes, retrying interrupted reads; returns the
// count, 0 at end of input, or -1 with the cause in `error`.
long read_block(int fd, char *buffer, std::size_t capacity, int &error);

// True when the terminal `fd`, whose read has just returned `read_result`
// (0 or -1), is gone for good rather than ending one read (Ctrl-D).
bool terminal_hung_up(int fd, long read_result);

// Writes up to `size` bytes; returns how many went out, or -1 with the
// cause in `error`. A reader that has gone away is reported as EPIPE.
long write_block(int fd, const char *data, std::size_t size, int &error);

// Words for an error that is particular to this system, in German where
// a user may meet it; the console words the common ones itself.
const char *describe_system_error(int error);

// Hands the program's exit status to whatever started it; returns it for
// main to return.
int finish_program(int status);
