// The console's system calls in a web page, and under node for the tests:
// a few functions of JavaScript (web/terminal_library.js) stand for the
// terminal. A read waits for the next typed line without blocking the
// page, since the program runs in a worker and Asyncify suspends it there.
#include "system_io.h"

#include <cerrno>

extern "C" {
// Waits for the next typed line and copies up to `capacity` bytes of it to
// `buffer`; returns how many, or 0 at the end of input.
int geraden_read_line(char *buffer, int capacity);
// Hands `size` bytes meant for descriptor `fd` to the page; returns how
// many it took, or -1.
int geraden_write(int fd, const char *data, int size);
// Tells the page that the program has ended with `status`.
void geraden_exit(int status);
}

void prepare_standard_streams()
{
    // The page takes bytes as they are.
}

bool is_terminal(int)
{
    // The page is a terminal: lines arrive as they are typed, and what the
    // program writes should be seen before it waits.
    return true;
}

long read_block(int, char *buffer, std::size_t capacity, int &)
{
    return geraden_read_line(buffer, static_cast<int>(capacity));
}

bool terminal_hung_up(int, long read_result)
{
    // Closing the page ends the program with it.
    return read_result < 0;
}

long write_block(int fd, const char *data, std::size_t size, int &error)
{
    int n = geraden_write(fd, data, static_cast<int>(size));
    if (n < 0)
        error = EIO;
    return n;
}

bool close_descriptor(int, int &)
{
    // The page's output has nothing to close.
    return true;
}

const char *describe_system_error(int)
{
    return nullptr;
}

int finish_program(int status)
{
    geraden_exit(status);
    return status;
}
