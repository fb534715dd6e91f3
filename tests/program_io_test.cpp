// The whole program from outside where the system shows through: output
// that cannot be written, a pipe whose reader has gone, and a conversation
// through pipes in which every prompt arrives before the program waits.
#include "program_runner.h"

#include <gtest/gtest.h>

namespace {

// The program under test is the Windows build, run under Wine.
constexpr bool program_on_windows = PROGRAM_ON_WINDOWS != 0;

struct FailingOutput {
    const char *what;
    Output output;
    const char *error;
};

TEST(Program, FailedOutputEndsWithStatusOne)
{
    const FailingOutput cases[] = {
        {"/dev/full", Output::dev_full,
         "geraden-aufgaben: Ausgabe nicht geschrieben: kein Platz mehr auf "
         "dem Datentraeger\n"},
        {"closed", Output::closed,
         "geraden-aufgaben: Ausgabe nicht geschrieben: die Ausgabe ist "
         "geschlossen\n"},
        {"pipe without reader, SIGPIPE ignored", Output::broken_pipe_ignored,
         "geraden-aufgaben: Ausgabe nicht geschrieben: der Empfaenger der "
         "Ausgabe ist beendet\n"},
    };
    for (const FailingOutput &c : cases) {
        SCOPED_TRACE(c.what);
        Outcome run = run_program("", c.output);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.err, c.error);
    }
}

// On POSIX systems SIGPIPE ends the program without a word, as it ends
// every other program in a pipe; Windows has no such signal, so the
// program ends itself and says why.
TEST(Program, OutputIntoAPipeWithoutReaderEndsTheRun)
{
    Outcome run = run_program("", Output::broken_pipe);
    if (program_on_windows) {
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, "geraden-aufgaben: Ausgabe nicht geschrieben: der "
                           "Empfaenger der Ausgabe ist beendet\n");
    } else {
        EXPECT_EQ(run.signal, SIGPIPE);
        EXPECT_EQ(run.err, "");
    }
}

// A conversation through pipes: every prompt arrives before the program
// waits, and each answer line is taken on its own.
class PipeConversation : public testing::Test {
  protected:
    void SetUp() override
    {
        int in[2];
        int out[2];
        ASSERT_EQ(pipe(in), 0);
        ASSERT_EQ(pipe(out), 0);
        pid = fork();
        if (pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            exec_program();
        }
        close(in[0]);
        close(out[1]);
        to_program = in[1];
        from_program = out[0];
    }
    void TearDown() override
    {
        if (to_program >= 0)
            close(to_program);
        close(from_program);
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    void say(const std::string &line)
    {
        ASSERT_EQ(write(to_program, line.data(), line.size()),
                  static_cast<ssize_t>(line.size()));
    }
    void expect(const std::string &text)
    {
        ASSERT_TRUE(wait_for_text(from_program, seen, text))
            << "waited for " << text << "\nseen: " << seen;
        seen.erase(0, seen.find(text) + text.size());
        EXPECT_TRUE(stays_quiet(from_program)) << "after " << text;
    }

    pid_t pid = -1;
    int to_program = -1;
    int from_program = -1;
    std::string seen;
};

TEST_F(PipeConversation, PromptsArriveBeforeEachWait)
{
    expect(banner_question);
    say("j\n");
    expect("untere Grenze eingeben\n");
    say("1\n");
    expect("obere Grenze eingeben\n");
    say("12\n");
    expect(wait_notice + first_block_1_12);
    // Two answers in one write answer one pause each: the third exercise
    // follows, and the program waits again.
    say("a\nb\n");
    expect("x1= 8 + t*10\nx2= 7 + t*12\nx3= 11 + t*4\nsind identisch \n" +
           pause_prompt);
    close(to_program);
    to_program = -1;
    ASSERT_TRUE(
        wait_for_text(from_program, seen,
                      "Es gibt 36 Aufgaben zum Ueben\n" + closing_prompt));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    pid = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
