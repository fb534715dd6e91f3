// The console's system calls on Windows, through the C runtime's
// descriptors, which it keeps in binary mode, and WriteFile for writing.
#include "console/system_io.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

// The runtime's wide arguments, as it parses the command line.
extern "C" int __wgetmainargs(int *argc, wchar_t ***argv, wchar_t ***env,
                              int expand, int *startup);

namespace {

// The console's output code page before the program set its own, 0 where
// it left it alone.
UINT console_code_page = 0;

std::string utf8_of(const wchar_t *wide)
{
    // Unpaired surrogates become U+FFFD.
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return "";
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr,
                        nullptr);
    text.pop_back();
    return text;
}

} // namespace

std::vector<std::string> program_arguments(int argc, char **argv)
{
    // Windows hands main its arguments in the ANSI code page, which has no
    // room for most characters; the runtime's wide ones hold them all.
    int count = 0;
    wchar_t **wide = nullptr;
    wchar_t **environment = nullptr;
    int startup = 0;
    if (__wgetmainargs(&count, &wide, &environment, 0, &startup) < 0 ||
        wide == nullptr)
        return {argv + std::min(argc, 1), argv + argc};
    std::vector<std::string> arguments;
    for (int i = 1; i < count; i++)
        arguments.push_back(utf8_of(wide[i]));
    return arguments;
}

void prepare_standard_streams()
{
    // In text mode the runtime would write every line feed as CR LF and
    // take a Ctrl-Z byte in a file for its end. A write that a file-size
    // limit stops simply fails, since Windows sends no signal for it.
    _setmode(standard_input, _O_BINARY);
    _setmode(standard_output, _O_BINARY);
    _setmode(standard_error, _O_BINARY);
    // A console shows bytes in its own code page; the program writes UTF-8.
    if (is_terminal(standard_output) || is_terminal(standard_error)) {
        console_code_page = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
    }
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

namespace {

// The console's name for a system error code of a failed WriteFile. A pipe
// of Windows whose reader has gone is being closed (ERROR_NO_DATA); under
// Wine a POSIX pipe is no longer connected. Causes without a name of
// their own count as errors of the device.
int error_from_system(DWORD code)
{
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_NO_DATA:
    case ERROR_BROKEN_PIPE:
    case ERROR_PIPE_NOT_CONNECTED:
        return EPIPE;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_INVALID_PARAMETER:
    case ERROR_INVALID_FUNCTION:
        return EINVAL;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
        return ECONNRESET;
    case ERROR_SEM_TIMEOUT:
        return ETIMEDOUT;
    default:
        return EIO;
    }
}

} // namespace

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
    // WriteFile itself, since the runtime's _write reports a write that
    // went out only in part as a failure with a stale error, and hides
    // the system's cause; GetLastError tells it.
    std::intptr_t handle = _get_osfhandle(fd);
    if (handle == -1) {
        error = EBADF;
        return -1;
    }
    DWORD chunk = size < 0x40000000 ? static_cast<DWORD>(size) : 0x40000000;
    DWORD written = 0;
    if (WriteFile(reinterpret_cast<HANDLE>(handle), data, chunk, &written,
                  nullptr) != 0 ||
        written > 0)
        return static_cast<long>(written);
    error = error_from_system(GetLastError());
    return -1;
}

bool close_descriptor(int fd, int &error)
{
    if (_close(fd) == 0)
        return true;
    error = errno;
    return false;
}

const char *describe_system_error(int)
{
    return nullptr;
}

int finish_program(int status)
{
    // The console is left as the program found it.
    if (console_code_page != 0)
        SetConsoleOutputCP(console_code_page);
    return status;
}
