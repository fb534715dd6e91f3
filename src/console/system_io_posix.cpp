// The console's system calls on POSIX systems (Linux, the BSDs, macOS).
#include "console/system_io.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace {

bool would_block(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK;
}

// Waits until a non-blocking `fd` that has just refused can go on with
// `events`; false, with errno set, when even waiting fails.
bool wait_until_ready(int fd, short events)
{
    pollfd p{fd, events, 0};
    int n;
    do
        n = poll(&p, 1, -1);
    while (n < 0 && errno == EINTR);
    return n >= 0;
}

// A descriptor that is open, but not in the direction asked for, fails with
// EBADF just as a closed one does; fstat tells them apart.
int bad_descriptor_cause(int fd)
{
    struct stat status {};
    if (fstat(fd, &status) != 0)
        return EBADF;
    return S_ISDIR(status.st_mode) ? EISDIR : EACCES;
}

// The cause of a failed transfer on `fd`, as the console words it.
int transfer_error(int fd, int error)
{
    return error == EBADF ? bad_descriptor_cause(fd) : error;
}

} // namespace

void prepare_standard_streams()
{
    // POSIX streams never translate bytes. Past a file-size limit the
    // write fails with EFBIG once SIGXFSZ is ignored, so the program can
    // say in its own words why the file ends early, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::vector<std::string> program_arguments(int argc, char **argv)
{
    // The system hands main its arguments as their bytes.
    return {argv + std::min(argc, 1), argv + argc};
}

bool is_terminal(int fd)
{
    return isatty(fd) == 1;
}

long read_block(int fd, char *buffer, std::size_t capacity, int &error)
{
    for (;;) {
        ssize_t n = read(fd, buffer, capacity);
        if (n >= 0)
            return static_cast<long>(n);
        if (errno == EINTR ||
            (would_block(errno) && wait_until_ready(fd, POLLIN)))
            continue;
        error = transfer_error(fd, errno);
        return -1;
    }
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
    for (;;) {
        ssize_t n = write(fd, data, size);
        if (n >= 0)
            return static_cast<long>(n);
        if (errno == EINTR ||
            (would_block(errno) && wait_until_ready(fd, POLLOUT)))
            continue;
        error = transfer_error(fd, errno);
        return -1;
    }
}

bool close_descriptor(int fd, int &error)
{
    // Linux closes the descriptor even when close is interrupted, and no
    // signal that the program catches can interrupt it.
    if (close(fd) == 0 || errno == EINTR)
        return true;
    error = errno;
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
    return status;
}
