// The console's system calls on Windows, through the C runtime's
// descriptors, which it keeps in binary mode.
#include "system_io.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

void prepare_standard_streams()
{
    // In text mode the runtime would write every line feed as CR LF and
    // take a Ctrl-Z byte in a file for its end.
    _setmode(standard_input, _O_BINARY);
    _setmode(standard_output, _O_BINARY);
    _setmode(standard_error, _O_BINARY);
}

bool is_terminal(int fd)
{
    // _isatty holds for every character device, NUL included; only a
    // console delivers typed lines.
    if (fd < 0)
        return false;
    std::intptr_t handle = _get_osfhandle(fd);
    if (handle == -1)
        return false;
    DWORD mode = 0;
    return GetConsoleMode(reinterpret_cast<HANDLE>(handle), &mode) != 0;
}

long read_block(int fd, char *buffer, std::size_t capacity, int &error)
{
    int n = _read(fd, buffer, static_cast<unsigned>(capacity));
    if (n < 0)
        error = errno;
    return n;
}

bool terminal_hung_up(int, long read_result)
{
    // Closing the console window ends the process; a read that fails at
    // the console will not deliver a line again either.
    return read_result < 0;
}

long write_block(int fd, const char *data, std::size_t size, int &error)
{
    // The runtime reports a pipe without reader as EINVAL or EPIPE; the
    // system's own code tells, which a failure of the runtime's own (a bad
    // descriptor) leaves as it was. A pipe of Windows whose reader has gone
    // is being closed (ERROR_NO_DATA); under Wine a POSIX pipe is no longer
    // connected.
    _doserrno = 0;
    int n = _write(fd, data, static_cast<unsigned>(size));
    if (n >= 0)
        return n;
    unsigned long cause = _doserrno;
    bool reader_gone = cause == ERROR_NO_DATA || cause == ERROR_BROKEN_PIPE ||
                       cause == ERROR_PIPE_NOT_CONNECTED;
    error = reader_gone ? EPIPE : errno;
    return -1;
}

const char *describe_system_error(int error)
{
    return std::strerror(error);
}

int finish_program(int status)
{
    return status;
}
