// The console's system calls in a web page, and under node for the tests:
// a few functions of JavaScript (web/terminal_library.js) stand for the
// terminal. A read waits for the next typed line without blocking the
// page, since the program runs in a worker and Asyncify suspends it there.
// Under node they use the process's own descriptors.
#include "console/system_io.h"

#include <algorithm>
#include <cerrno>

extern "C" {
// True when descriptor `fd` is a terminal: always in the page, where the
// page is one; under node when the descriptor is one.
int geraden_is_terminal(int fd);
// True when the terminal `fd` is no longer there; never in the page.
int geraden_terminal_gone(int fd);
// Copies up to `capacity` bytes of input to `buffer`: in the page, of the
// next typed line, waiting for it. Returns how many, 0 at the end of
// input, or a negated error number.
int geraden_read_line(char *buffer, int capacity);
// Hands `size` bytes meant for descriptor `fd` on; returns how many it
// took, or a negated error number.
int geraden_write(int fd, const char *data, int size);
// Closes descriptor `fd`; returns 0 or a negated error number.
int geraden_close(int fd);
// Tells the page that the program has ended with `status`.
void geraden_exit(int status);
}

void prepare_standard_streams()
{
    // The page takes bytes as they are, and node ignores SIGXFSZ itself.
}

std::vector<std::string> program_arguments(int argc, char **argv)
{
    return {argv + std::min(argc, 1), argv + argc};
}

bool is_terminal(int fd)
{
    return geraden_is_terminal(fd) != 0;
}

long read_block(int, char *buffer, std::size_t capacity, int &error)
{
    int n = geraden_read_line(buffer, static_cast<int>(capacity));
    if (n >= 0)
        return n;
    error = -n;
    return -1;
}

bool terminal_hung_up(int fd, long read_result)
{
    // Closing the page ends the program with it; under node a terminal
    // that has been hung up is no longer a terminal.
    return read_result < 0 || geraden_terminal_gone(fd) != 0;
}

long write_block(int fd, const char *data, std::size_t size, int &error)
{
    int n = geraden_write(fd, data, static_cast<int>(size));
    if (n >= 0)
        return n;
    error = -n;
    return -1;
}

bool close_descriptor(int fd, int &error)
{
    int result = geraden_close(fd);
    if (result == 0)
        return true;
    error = -result;
    return false;
}

const char *describe_system_error(int error)
{
    switch (error) {
    case EDQUOT:
        return "Speicherkontingent (Quota) ausgeschoepft";
    case ESTALE:
        return "die Datei ist auf dem Server nicht mehr vorhanden";
    default:
        return nullptr;
    }
}

int finish_program(int status)
{
    geraden_exit(status);
    return status;
}
