// The program at a real terminal: a pseudo-terminal with echo off, typed
// lines answering prompts and pauses, Ctrl-D at a pause, a terminal left
// non-blocking, and a terminal that hangs up while the program waits.
#include "program_runner.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>

namespace {

const std::string pause_prompt =
    "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n";

// h of the first three exercises of 1..12, which tell them apart.
const std::string first_h = "x1= 7 + t*12\nx2= 8 + t*10\nx3= 11 + t*4\n";
const std::string second_h = "x1= 7 + t*12\nx2= 11 + t*4\nx3= 8 + t*10\n";
const std::string third_h = "x1= 8 + t*10\nx2= 7 + t*12\nx3= 11 + t*4\n";

class Terminal : public testing::Test {
  protected:
    void SetUp() override
    {
        termios settings{};
        cfmakeraw(&settings);
        // Canonical input without echo, output without CR insertion:
        // the screen then shows exactly the bytes the program writes.
        settings.c_lflag = ICANON | ISIG;
        settings.c_cc[VEOF] = 4;
        settings.c_cc[VINTR] = 3;
        settings.c_cc[VMIN] = 1;
        pid = forkpty(&screen, nullptr, &settings, nullptr);
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The terminal's one open file, shared by both descriptors.
            if (non_blocking)
                fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
            exec_program();
        }
    }
    void TearDown() override
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(screen);
    }
    void type(const std::string &keys)
    {
        ASSERT_EQ(write(screen, keys.data(), keys.size()),
                  static_cast<ssize_t>(keys.size()));
    }
    // Waits until `text` is on screen and then checks that the program
    // waits for input; what it showed before `text` stays in `before`.
    void expect_then_wait(const std::string &text)
    {
        ASSERT_TRUE(wait_for_text(screen, seen, text))
            << "waited for " << text << "\nseen: " << seen;
        std::size_t end = seen.find(text) + text.size();
        before = seen.substr(0, end);
        seen.erase(0, end);
        EXPECT_TRUE(stays_quiet(screen)) << "after " << text;
        EXPECT_EQ(seen, "");
    }
    static int count(const std::string &text, const std::string &part)
    {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1))
            n++;
        return n;
    }

    pid_t pid = -1;
    int screen = -1;
    std::string seen;
    std::string before;
    bool non_blocking = false; // the program starts with O_NONBLOCK set
};

// A terminal left non-blocking by whatever started the program: each read
// still waits for its line, and nothing is taken for a hang-up.
class NonBlockingTerminal : public Terminal {
  protected:
    NonBlockingTerminal() { non_blocking = true; }
};

TEST_F(NonBlockingTerminal, WaitsForEachLine)
{
    expect_then_wait("Wollen Sie die Grenzen aendern (j/n)?\n");
    type("j\n");
    expect_then_wait("untere Grenze eingeben\n");
    type("1\n");
    expect_then_wait("obere Grenze eingeben\n");
    type("12\n");
    expect_then_wait(first_h + "sind identisch \n" + pause_prompt);
    type("\n");
    expect_then_wait(second_h + "sind identisch \n" + pause_prompt);
}

TEST_F(Terminal, WholeSessionOverOneToTwelve)
{
    expect_then_wait("Wollen Sie die Grenzen aendern (j/n)?\n");
    type("j\n");
    expect_then_wait("untere Grenze eingeben\n");
    type("1\n");
    expect_then_wait("obere Grenze eingeben\n");
    type("12\n");
    expect_then_wait(first_h + "sind identisch \n" + pause_prompt);

    // Several characters before ENTER: exactly one more exercise.
    type("abc\n");
    expect_then_wait(second_h + "sind identisch \n" + pause_prompt);
    EXPECT_EQ(count(before, "Die 2 Geraden"), 1);

    // Ctrl-D at a pause brings the next exercise, and the pause after it
    // waits again.
    type("\x04");
    expect_then_wait(third_h + "sind identisch \n" + pause_prompt);
    EXPECT_EQ(count(before, "Die 2 Geraden"), 1);

    for (int shown = 4; shown <= 36; shown++) {
        type("\n");
        ASSERT_TRUE(wait_for_text(screen, seen, pause_prompt))
            << "exercise " << shown << ": " << seen;
        seen.erase(0, seen.find(pause_prompt) + pause_prompt.size());
    }
    type("\n");
    expect_then_wait("Es gibt 36 Aufgaben zum Ueben\n"
                     "\n\nBitte Programm beenden mit ENTER\n");
    EXPECT_EQ(count(before, "Die 2 Geraden"), 0);

    type("\n");
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    pid = -1;
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Everything written to `fd` so far, read without moving its offset, which
// the program shares.
std::string file_text(int fd)
{
    std::string text;
    char buf[65536];
    ssize_t n;
    while ((n = pread(fd, buf, sizeof buf, static_cast<off_t>(text.size()))) >
           0)
        text.append(buf, static_cast<std::size_t>(n));
    return text;
}

struct HangUp {
    const char *what;
    bool controlling; // the terminal is the program's controlling terminal
};

// Under nohup: SIGHUP ignored, output into a file, input from the terminal.
// When the terminal goes away during a wide search, the program must not go
// on as if every pause had been answered.
TEST(TerminalHangUp, EndsTheRunAtOnceWithStatusOne)
{
    const HangUp cases[] = {
        // The kernel hangs the terminal up: reads return end of input.
        {"controlling terminal", true},
        // Only the other side closes: reads fail with EIO.
        {"other terminal", false},
    };
    for (const HangUp &c : cases) {
        SCOPED_TRACE(c.what);
        termios settings{};
        cfmakeraw(&settings);
        settings.c_lflag = ICANON | ISIG;
        settings.c_cc[VEOF] = 4;
        settings.c_cc[VMIN] = 1;
        int keyboard = -1;
        int terminal = -1;
        ASSERT_EQ(openpty(&keyboard, &terminal, nullptr, &settings, nullptr),
                  0);
        int out = temp_file("");
        int err = temp_file("");
        pid_t pid = fork();
        if (pid == 0) {
            if (c.controlling) {
                setsid();
                ioctl(terminal, TIOCSCTTY, 0);
            }
            signal(SIGHUP, SIG_IGN);
            dup2(terminal, 0);
            dup2(out, 1);
            dup2(err, 2);
            close(keyboard);
            close(terminal);
            exec_program();
        }
        close(terminal);
        const std::string keys = "j\n-1000\n1000\n";
        ASSERT_EQ(write(keyboard, keys.data(), keys.size()),
                  static_cast<ssize_t>(keys.size()));
        const std::string pause =
            "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n";
        auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (file_text(out).find(pause) == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            usleep(10000);
        std::string shown = file_text(out);
        ASSERT_NE(shown.find(pause), std::string::npos) << shown;
        EXPECT_TRUE(shown.ends_with(pause));

        close(keyboard);
        int status = 0;
        pid_t ended = 0;
        auto one_second =
            std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while ((ended = waitpid(pid, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() < one_second)
            usleep(5000);
        if (ended == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        ASSERT_EQ(ended, pid) << "still running a second after the hang-up";
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(file_text(err), "geraden-aufgaben: Eingabe abgebrochen: das "
                                  "Terminal wurde getrennt\n");
        EXPECT_EQ(file_text(out), shown);
        close(out);
        close(err);
    }
}

} // namespace
