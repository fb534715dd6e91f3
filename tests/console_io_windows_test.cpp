// The console helpers on Windows, fed through the C runtime's pipes: bytes
// pass unchanged in both directions, lines typed at a console end in CR LF,
// and a pipe or NUL is not taken for a terminal.
#include "console/console_io.h"
#include "console/system_io.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <memory>
#include <string>

namespace {

// A console reading `input` from one pipe and writing into another.
class PipeConsole {
  public:
    explicit PipeConsole(const std::string &input)
    {
        int in[2];
        int out[2];
        // The constructor writes all input before anything reads it, so the input must fit into
        // these 65536 bytes or _write would block.
        EXPECT_EQ(_pipe(in, 65536, _O_BINARY), 0);
        // Nothing drains this pipe until written() runs, so its megabyte has to hold a test's
        // whole output.
        EXPECT_EQ(_pipe(out, 1 << 20, _O_BINARY), 0);
        EXPECT_EQ(
            _write(in[1], input.data(), static_cast<unsigned>(input.size())),
            static_cast<int>(input.size()));
        // With the writing end closed, a read past the input meets the end of the file instead of
        // waiting for more.
        _close(in[1]);
        out_reader = out[0];
        open_console(*console, in[0], out[1]);
    }
    ~PipeConsole()
    {
        _close(console->in_fd);
        // written() leaves -1 here after closing the descriptor, which keeps it from being closed
        // twice.
        if (console->out_fd >= 0)
            _close(console->out_fd);
        _close(out_reader);
    }
    PipeConsole(const PipeConsole &) = delete;
    PipeConsole &operator=(const PipeConsole &) = delete;

    // Everything written, once the writing end is closed.
    std::string written()
    {
        // _read reports the end only when no writer is left, so the loop below would hang without
        // this. Text still unflushed is missing from the result, and a second call would close -1.
        _close(console->out_fd);
        console->out_fd = -1;
        std::string text;
        char buf[4096];
        int n;
        while ((n = _read(out_reader, buf, sizeof buf)) > 0)
            text.append(buf, static_cast<std::size_t>(n));
        return text;
    }

    std::unique_ptr<Console> console = std::make_unique<Console>();
    int out_reader = -1;
};

TEST(WindowsConsole, CrLfLinesAnswerTheDialogue)
{
    PipeConsole pc("j\r\n1\r\n12\r\nx\r\n");
    Console &console = *pc.console;
    char answer = 0;
    read_char(console, answer);
    EXPECT_EQ(answer, 'j');
    // The whole dialogue already lies in the pipe: the discard must stop after the first CR LF, or
    // the 1 would be lost.
    discard_pending_input(console);
    // Starting values unlike the answers 1 and 12 show up a read that stores nothing.
    std::int32_t lower = -6;
    std::int32_t upper = 6;
    read_int(console, lower);
    read_int(console, upper);
    discard_pending_input(console);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 12);
    // The CR of the bounds' line went with the discard.
    read_char(console, answer);
    EXPECT_EQ(answer, 'x');
}

TEST(WindowsConsole, EveryByteIsReadAsItIs)
{
    // The explicit length keeps the bytes after the NUL. In text mode 0x1a would end the input and
    // CR LF would shrink to LF.
    PipeConsole pc(std::string("\x1a\r\n\0z", 5));
    std::string seen;
    // Six reads for five bytes: the last finds the end of the input and must leave the '?' in
    // place.
    for (int i = 0; i < 6; i++) {
        char c = '?';
        read_char(*pc.console, c);
        seen += c;
    }
    EXPECT_EQ(seen, std::string("\x1a\r\n\0z?", 6));
}

TEST(WindowsConsole, LineFeedsAreWrittenAsOneByte)
{
    PipeConsole pc("");
    ASSERT_TRUE(write_text(*pc.console, "x1= 3 + t*6\n\nEnde\x1a\n"));
    ASSERT_TRUE(flush_output(*pc.console));
    EXPECT_EQ(pc.written(), "x1= 3 + t*6\n\nEnde\x1a\n");
}

TEST(WindowsConsole, PipesAndNulAreNoTerminal)
{
    PipeConsole pc("");
    EXPECT_FALSE(pc.console->in_is_terminal);
    EXPECT_FALSE(pc.console->out_is_terminal);
    int nul = _open("NUL", _O_RDWR | _O_BINARY);
    ASSERT_GE(nul, 0);
    EXPECT_FALSE(is_terminal(nul));
    _close(nul);
    EXPECT_FALSE(is_terminal(-1));
    EXPECT_FALSE(is_terminal(1000));
}

TEST(WindowsConsole, StandardStreamsBecomeBinary)
{
    prepare_standard_streams();
    // _setmode returns the mode that was set before, so getting _O_BINARY back proves the stream
    // was binary already.
    for (int fd : {standard_input, standard_output, standard_error})
        EXPECT_EQ(_setmode(fd, _O_BINARY), _O_BINARY) << fd;
}

TEST(WindowsConsole, PipeWithoutReaderIsReportedAsSuch)
{
    int ends[2];
    ASSERT_EQ(_pipe(ends, 4096, _O_BINARY), 0);
    _close(ends[0]);
    auto console = std::make_unique<Console>();
    open_console(*console, -1, ends[1]);
    // The text only goes into the console's buffer, so the broken pipe first shows at the flush.
    EXPECT_TRUE(write_text(*console, "Hallo\n"));
    EXPECT_FALSE(flush_output(*console));
    EXPECT_EQ(console->write_error, EPIPE);
    EXPECT_STREQ(describe_error(console->write_error, Transfer::output),
                 "der Empfaenger der Ausgabe ist beendet");
    _close(ends[1]);
}

TEST(WindowsConsole, ClosedOutputIsReportedAsSuch)
{
    auto console = std::make_unique<Console>();
    open_console(*console, -1, 1000);
    EXPECT_TRUE(write_text(*console, "Hallo\n"));
    EXPECT_FALSE(flush_output(*console));
    EXPECT_EQ(console->write_error, EBADF);
}

} // namespace
