// The console helpers, fed through pipes: number parsing, line handling,
// the output buffer and the line that names a failure.
#include "console/console_io.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr int nothing = -1;

// A console whose input is a pipe holding `input`, then end of input, and
// whose output is a second pipe.
class PipeConsole {
  public:
    explicit PipeConsole(const std::string &input, bool close_input = true)
    {
        int in[2];
        int out[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        EXPECT_EQ(write(in[1], input.data(), input.size()),
                  static_cast<ssize_t>(input.size()));
        if (close_input)
            close(in[1]);
        else
            in_writer = in[1];
        out_reader = out[0];
        fcntl(out_reader, F_SETFL, O_NONBLOCK);
        open_console(*console, in[0], out[1]);
    }
    ~PipeConsole()
    {
        close(console->in_fd);
        close(console->out_fd);
        close(out_reader);
        if (in_writer >= 0)
            close(in_writer);
    }
    PipeConsole(const PipeConsole &) = delete;
    PipeConsole &operator=(const PipeConsole &) = delete;

    // The next character of input, or `nothing` at its end. The tests
    // never feed DEL, so it marks a read that stored nothing.
    int next()
    {
        char c = '\x7f';
        read_char(*console, c);
        return c == '\x7f' ? nothing : c;
    }

    // What has reached the output pipe so far.
    std::string written()
    {
        std::string text;
        char buf[4096];
        ssize_t n;
        while ((n = read(out_reader, buf, sizeof buf)) > 0)
            text.append(buf, static_cast<std::size_t>(n));
        return text;
    }

    std::unique_ptr<Console> console = std::make_unique<Console>();
    int out_reader = -1;
    int in_writer = -1;
};

} // namespace

namespace {

struct ReadIntCase {
    const char *input;
    std::int32_t expected; // 77 where the variable must keep its value
    int pending;           // the character left for the next read
};

const ReadIntCase read_int_cases[] = {
    {"42\n", 42, '\n'},
    {" \t\n\n\v\f\r  17x", 17, 'x'},
    {"+5\n", 5, '\n'},
    {"-0 ", 0, ' '},
    {"-12-3", -12, '-'},
    {"0007\n", 7, '\n'},
    {"2147483647\n", 2147483647, '\n'},
    {"-2147483648\n", -2147483647 - 1, '\n'},
    {"2147483648\n", 77, '\n'},
    {"-2147483649 ", 77, ' '},
    {"99999999999x", 77, 'x'},
    {"0000000000000000000000000000000000000001\n", 1, '\n'},
    {"abc", 77, 'a'},
    {"-\n", 77, '\n'},
    {"+-3", 77, '-'},
    {"-", 77, nothing},
    {"   \n", 77, nothing},
    {"", 77, nothing},
};

TEST(ReadInt, ValueAndPendingCharacter)
{
    for (const ReadIntCase &c : read_int_cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.input)));
        PipeConsole pc(c.input);
        std::int32_t value = 77;
        read_int(*pc.console, value);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(pc.next(), c.pending);
    }
}

TEST(ReadChar, KeepsVariableAtEndOfInput)
{
    PipeConsole pc("\n");
    char c = 'q';
    read_char(*pc.console, c);
    EXPECT_EQ(c, '\n');
    read_char(*pc.console, c);
    EXPECT_EQ(c, '\n');
    c = 'q';
    read_char(*pc.console, c);
    EXPECT_EQ(c, 'q');
}

// Several lines arriving in one block: the discard drops only the rest of
// the line handed out last, whatever kind of read came before it.
TEST(DiscardPendingInput, DropsOnlyTheRestOfTheCurrentLine)
{
    PipeConsole pc("jxyz\n"
                   "1 2 3\n"
                   "\n"
                   "-\n"
                   "abc\n"
                   "last");
    Console &console = *pc.console;
    EXPECT_EQ(pc.next(), 'j');
    discard_pending_input(console);
    std::int32_t value = 0;
    read_int(console, value);
    EXPECT_EQ(value, 1);
    discard_pending_input(console);
    // The empty line's line feed is the whole line: nothing is left of it.
    EXPECT_EQ(pc.next(), '\n');
    discard_pending_input(console);
    // A lone sign is consumed and its line end stays pending.
    read_int(console, value);
    EXPECT_EQ(value, 1);
    discard_pending_input(console);
    // A failed read leaves the letters, the discard drops them.
    read_int(console, value);
    EXPECT_EQ(value, 1);
    discard_pending_input(console);
    EXPECT_EQ(pc.next(), 'l');
    discard_pending_input(console);
    EXPECT_EQ(pc.next(), nothing);
    discard_pending_input(console);
    EXPECT_EQ(pc.next(), nothing);
}

TEST(DiscardPendingInput, AnswerThenBoundsOnSeparateLines)
{
    PipeConsole pc("j\n1\n12\n");
    Console &console = *pc.console;
    EXPECT_EQ(pc.next(), 'j');
    discard_pending_input(console);
    std::int32_t lower = -6;
    std::int32_t upper = 6;
    read_int(console, lower);
    read_int(console, upper);
    discard_pending_input(console);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 12);
    EXPECT_EQ(pc.next(), nothing);
}

// A console reading `chunks`, each delivered by a read of its own, as a
// pipe does when its writer writes slower than the program reads.
class SplitInput {
  public:
    explicit SplitInput(std::initializer_list<std::string> chunks)
    {
        int fds[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds), 0);
        for (const std::string &chunk : chunks)
            EXPECT_EQ(send(fds[1], chunk.data(), chunk.size(), 0),
                      static_cast<ssize_t>(chunk.size()));
        close(fds[1]);
        int sink = open("/dev/null", O_WRONLY);
        open_console(*console, fds[0], sink);
    }
    ~SplitInput()
    {
        close(console->in_fd);
        close(console->out_fd);
    }
    SplitInput(const SplitInput &) = delete;
    SplitInput &operator=(const SplitInput &) = delete;

    int next()
    {
        char c = '\x7f';
        read_char(*console, c);
        return c == '\x7f' ? nothing : c;
    }

    std::unique_ptr<Console> console = std::make_unique<Console>();
};

// The discard drops through the line end that a later read brings, and
// never further, however the lines are split between reads.
TEST(DiscardPendingInput, FindsTheLineEndInLaterReads)
{
    const std::string block(input_capacity, 'a');
    const struct {
        const char *what;
        std::initializer_list<std::string> chunks;
    } cases[] = {
        {"answer split", {"j", "a\n1\n"}},
        {"line end alone", {"ja", "\n", "1\n"}},
        {"line over three reads", {"j", "a", "a\n1\n"}},
        {"full block, line end next", {block, "a\n1\n"}},
        {"full blocks", {block, block, "\n1\n"}},
        {"line end last in its read", {"ja\n", "1\n"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SplitInput input(c.chunks);
        input.next();
        discard_pending_input(*input.console);
        EXPECT_EQ(input.next(), '1');
        discard_pending_input(*input.console);
        EXPECT_EQ(input.next(), nothing);
    }
}

// A terminal delivers one typed line per read, also one ended by Ctrl-D
// without a line feed; only a line that filled the whole read goes on.
TEST(DiscardPendingInput, AtATerminalEachReadIsALine)
{
    SplitInput input(
        {"ja", "1\n", std::string(input_capacity, 'a'), "b\n", "2\n"});
    Console &console = *input.console;
    console.in_is_terminal = true;
    EXPECT_EQ(input.next(), 'j');
    discard_pending_input(console);
    EXPECT_EQ(input.next(), '1');
    discard_pending_input(console);
    EXPECT_EQ(input.next(), 'a');
    discard_pending_input(console);
    EXPECT_EQ(input.next(), '2');
}

// A file whose first line runs on beyond longest_line: that line counts as
// ended there, and the rest is the next line.
TEST(DiscardPendingInput, LongestLineEndsTheLine)
{
    char name[] = "/tmp/geraden-test-XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    unlink(name);
    const std::string input = std::string(longest_line, 'x') + "yz\nQ\n";
    ASSERT_EQ(write(fd, input.data(), input.size()),
              static_cast<ssize_t>(input.size()));
    lseek(fd, 0, SEEK_SET);
    int sink = open("/dev/null", O_WRONLY);
    auto console = std::make_unique<Console>();
    open_console(*console, fd, sink);
    char c = 0;
    read_char(*console, c);
    EXPECT_EQ(c, 'x');
    discard_pending_input(*console);
    read_char(*console, c);
    EXPECT_EQ(c, 'y');
    discard_pending_input(*console);
    read_char(*console, c);
    EXPECT_EQ(c, 'Q');
    close(fd);
    close(sink);
}

TEST(DiscardPendingInput, NeverWaitsBeyondTheLineEnd)
{
    // The writer stays open: a discard that read on would block forever.
    PipeConsole pc("ab\n", false);
    EXPECT_EQ(pc.next(), 'a');
    discard_pending_input(*pc.console);
    discard_pending_input(*pc.console);
    SUCCEED();
}

// A non-blocking pipe with nothing in it yet: the read waits for the
// answer instead of taking the empty pipe for the end of input.
TEST(ReadChar, WaitsOnANonBlockingPipe)
{
    PipeConsole pc("", false);
    int in = pc.console->in_fd;
    ASSERT_EQ(fcntl(in, F_SETFL, fcntl(in, F_GETFL) | O_NONBLOCK), 0);
    std::thread answer([&pc] {
        usleep(200000);
        EXPECT_EQ(write(pc.in_writer, "j\n", 2), 2);
    });
    EXPECT_EQ(pc.next(), 'j');
    answer.join();
    EXPECT_TRUE(console_ok(*pc.console));
}

TEST(WriteText, CollectsOutputUntilTheProgramWaits)
{
    PipeConsole pc("\n");
    ASSERT_FALSE(pc.console->out_is_terminal);
    EXPECT_TRUE(write_text(*pc.console, "Frage?\n"));
    EXPECT_EQ(pc.written(), "");
    pc.next();
    EXPECT_EQ(pc.written(), "Frage?\n");
}

TEST(WriteText, LongOutputGoesOutInFullBlocks)
{
    PipeConsole pc("");
    const std::string line = std::string(100, '-') + "\n";
    std::string expected;
    std::string seen;
    for (int i = 0; i < 2000; i++) {
        ASSERT_TRUE(write_text(*pc.console, line));
        expected += line;
        // Drain the pipe so that the writer never blocks on it.
        seen += pc.written();
        EXPECT_EQ(seen.size() % output_capacity, 0u);
    }
    EXPECT_GT(seen.size(), 0u);
    ASSERT_TRUE(flush_output(*pc.console));
    seen += pc.written();
    EXPECT_EQ(seen, expected);
}

struct FailingOutput {
    const char *what;
    int fd;
    int error;
};

TEST(WriteText, FailedWriteIsReportedAndSticks)
{
    int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    int closed = dup(full);
    close(closed);
    const FailingOutput cases[] = {
        {"/dev/full", full, ENOSPC},
        {"closed descriptor", closed, EBADF},
    };
    for (const FailingOutput &c : cases) {
        SCOPED_TRACE(c.what);
        auto console = std::make_unique<Console>();
        open_console(*console, -1, c.fd);
        EXPECT_TRUE(write_text(*console, "Hallo\n"));
        EXPECT_FALSE(flush_output(*console));
        EXPECT_EQ(console->write_error, c.error);
        EXPECT_FALSE(console_ok(*console));
        EXPECT_FALSE(write_text(*console, "noch etwas\n"));
        char answer = 'n';
        read_char(*console, answer);
        EXPECT_EQ(answer, 'n');
    }
    close(full);
}

// The closing of the output is checked as well: a failure reported only
// there still fails the run.
TEST(FinishOutput, FailedCloseIsReported)
{
    int closed = open("/dev/null", O_WRONLY);
    ASSERT_GE(closed, 0);
    close(closed);
    auto console = std::make_unique<Console>();
    open_console(*console, -1, closed);
    EXPECT_FALSE(finish_output(*console));
    EXPECT_EQ(console->write_error, EBADF);
}

// Reading a directory fails: the run ends, and the line says why.
TEST(ReadChar, FailedReadEndsTheRun)
{
    int directory = open("/tmp", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(directory, 0);
    auto console = std::make_unique<Console>();
    open_console(*console, directory, -1);
    char c = 'q';
    read_char(*console, c);
    EXPECT_EQ(c, 'q');
    EXPECT_EQ(console->read_error, EISDIR);
    EXPECT_FALSE(console_ok(*console));
    close(directory);
}

TEST(FormatFailure, OneGermanLineForEveryCause)
{
    const std::string out = "geraden-aufgaben: Ausgabe nicht geschrieben: ";
    const std::string in = "geraden-aufgaben: Eingabe nicht gelesen: ";
    const struct {
        int write_error;
        int read_error;
        std::string line;
    } cases[] = {
        {ENOSPC, 0, out + "kein Platz mehr auf dem Datentraeger\n"},
        {EDQUOT, 0, out + "Speicherkontingent (Quota) ausgeschoepft\n"},
        {EFBIG, 0, out + "die Datei hat die erlaubte Groesse erreicht\n"},
        {EBADF, 0, out + "die Ausgabe ist geschlossen\n"},
        {0, EBADF, in + "die Eingabe ist geschlossen\n"},
        {EPIPE, 0, out + "der Empfaenger der Ausgabe ist beendet\n"},
        {EIO, 0, out + "Ein-/Ausgabefehler\n"},
        {EACCES, 0, out + "keine Berechtigung zum Schreiben\n"},
        {0, EACCES, in + "keine Berechtigung zum Lesen\n"},
        {EISDIR, 0, out + "die Ausgabe ist ein Verzeichnis\n"},
        {0, EISDIR, in + "die Eingabe ist ein Verzeichnis\n"},
        {EROFS, 0, out + "das Dateisystem ist schreibgeschuetzt\n"},
        {EINVAL, 0, out + "die Ausgabe eignet sich nicht zum Schreiben\n"},
        {ECONNRESET, 0,
         out + "die Verbindung wurde von der Gegenseite abgebrochen\n"},
        {ESTALE, 0,
         out + "die Datei ist auf dem Server nicht mehr vorhanden\n"},
        {EXDEV, 0, out + "Systemfehler Nummer " + std::to_string(EXDEV) + "\n"},
        {0, 0,
         "geraden-aufgaben: Eingabe abgebrochen: das Terminal wurde "
         "getrennt\n"},
    };
    for (const auto &c : cases) {
        auto console = std::make_unique<Console>();
        open_console(*console, -1, -1);
        console->write_error = c.write_error;
        console->read_error = c.read_error;
        console->terminal_lost = c.write_error == 0 && c.read_error == 0;
        Message line{};
        format_failure(line, *console);
        EXPECT_EQ(std::string(line.text, line.length), c.line);
    }
}

} // namespace
