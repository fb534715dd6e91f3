// The console's system calls on POSIX systems (Linux, the BSDs, macOS).
#include "system_io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

void prepare_standard_streams()
{
    // POSIX streams never translate bytes.
}

bool is_terminal(int fd)
{
    return isatty(fd) == 1;
}

long read_block(int fd, char *buffer, std::size_t capacity, int &error)
{
    ssize_t n;
    do
        n = read(fd, buffer, capacity);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        error = errno;
    return static_cast<long>(n);
}

bool terminal_hung_up(int fd, long read_result)
{
    // A pseudo-terminal whose other side has closed fails the read with
    // EIO; a terminal that has been hung up returns end of input on every
    // read and reports POLLHUP, which a live terminal after Ctrl-D does not.
    if (read_result < 0)
        return true;
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & POLLHUP) != 0;
}

long write_block(int fd, const char *data, std::size_t size, int &error)
{
    ssize_t n;
    do
        n = write(fd, data, size);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        error = errno;
    return static_cast<long>(n);
}

const char *describe_system_error(int error)
{
    if (error == EDQUOT)
        return "Speicherkontingent (Quota) ausgeschoepft";
    return std::strerror(error);
}

int finish_program(int status)
{
    return status;
}
