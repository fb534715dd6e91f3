// The whole program from outside: its complete output for the default run,
// answer scripts, a conversation through pipes and failing output.
#include "program_runner.h"

#include <gtest/gtest.h>

namespace {

// The program under test is the Windows build, run under Wine.
constexpr bool program_on_windows = PROGRAM_ON_WINDOWS != 0;

const std::string banner_question = "Wollen Sie die Grenzen aendern (j/n)?\n";
const std::string wait_notice = "Bitte warten ........\n\n";
const std::string pause_prompt =
    "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n";
const std::string closing_prompt = "\n\nBitte Programm beenden mit ENTER\n";

const std::string first_default_block = "Die 2 Geraden mit der Parameterform:\n"
                                        "(g):\n"
                                        "x1= -6 + r*-3\n"
                                        "x2= -5 + r*-2\n"
                                        "x3= 5 + r*2\n"
                                        "(h):\n"
                                        "x1= 3 + t*6\n"
                                        "x2= 1 + t*4\n"
                                        "x3= -1 + t*-4\n"
                                        "sind identisch \n" +
                                        pause_prompt;

const std::string first_block_1_12 = "Die 2 Geraden mit der Parameterform:\n"
                                     "(g):\n"
                                     "x1= 1 + r*6\n"
                                     "x2= 3 + r*5\n"
                                     "x3= 9 + r*2\n"
                                     "(h):\n"
                                     "x1= 7 + t*12\n"
                                     "x2= 8 + t*10\n"
                                     "x3= 11 + t*4\n"
                                     "sind identisch \n" +
                                     pause_prompt;

TEST(Program, DefaultRunMatchesTheTranscript)
{
    Outcome run = run_program("");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    std::string expected = golden_transcript();
    ASSERT_GT(expected.size(), 100000u);
    EXPECT_TRUE(run.out == expected)
        << "output differs from the transcript; sizes " << run.out.size()
        << " and " << expected.size();
}

struct Script {
    const char *input;
    const char *total;        // the total line
    const std::string *first; // the first block, or none
    bool asks_for_bounds;
};

const Script scripts[] = {
    {"J\n", "Es gibt 912 Aufgaben zum Ueben\n", &first_default_block, false},
    {"n\n", "Es gibt 912 Aufgaben zum Ueben\n", &first_default_block, false},
    {"j\n1 12\n", "Es gibt 36 Aufgaben zum Ueben\n", &first_block_1_12, true},
    // The rest of the answer line is dropped; both bounds are still asked.
    {"jawohl\n1 12\n", "Es gibt 36 Aufgaben zum Ueben\n", &first_block_1_12,
     true},
    // Each answer on its own line, as a file delivers them in one block.
    {"j\n1\n12\n", "Es gibt 36 Aufgaben zum Ueben\n", &first_block_1_12, true},
    // Lines typed at a Windows console end in CR LF.
    {"j\r\n1\r\n12\r\n", "Es gibt 36 Aufgaben zum Ueben\n", &first_block_1_12,
     true},
    {"j\r\n1 12\r\n", "Es gibt 36 Aufgaben zum Ueben\n", &first_block_1_12,
     true},
    // A Ctrl-Z byte is just a byte; it does not end input.
    {"j\x1a\n1\n12\n", "Es gibt 36 Aufgaben zum Ueben\n", &first_block_1_12,
     true},
    {"j\n0\n12\n", "Es gibt 36 Aufgaben zum Ueben\n", &first_block_1_12, true},
    {"j\nabc\n", "Es gibt 912 Aufgaben zum Ueben\n", &first_default_block,
     true},
    {"j\n5\n-5\n", "Es gibt 0 Aufgaben zum Ueben\n", nullptr, true},
    {"j\n2147483648\n-2147483649\n", "Es gibt 912 Aufgaben zum Ueben\n",
     &first_default_block, true},
};

TEST(Program, AnswerScripts)
{
    for (const Script &s : scripts) {
        SCOPED_TRACE(testing::PrintToString(std::string(s.input)));
        Outcome run = run_program(s.input);
        EXPECT_EQ(run.exit_code, 0);
        std::string after_banner = s.asks_for_bounds
                                       ? "untere Grenze eingeben\n"
                                         "obere Grenze eingeben\n" +
                                             wait_notice
                                       : wait_notice;
        std::size_t start = run.out.find(banner_question + after_banner);
        ASSERT_NE(start, std::string::npos) << run.out.substr(0, 2000);
        std::string rest = run.out.substr(start + banner_question.size() +
                                          after_banner.size());
        std::string first = s.first ? *s.first : std::string(s.total);
        EXPECT_EQ(rest.substr(0, first.size()), first);
        std::string ending = std::string(s.total) + closing_prompt;
        ASSERT_GE(rest.size(), ending.size());
        EXPECT_EQ(rest.substr(rest.size() - ending.size()), ending);
    }
}

// The banner shows the default range even when it is about to change.
TEST(Program, BannerShowsDefaultsBeforeTheChange)
{
    Outcome run = run_program("j\n1\n12\n");
    EXPECT_NE(run.out.find("d.h. liegen zwischen den Grenzen -6 und 6\n"),
              std::string::npos);
    EXPECT_EQ(run.out.find("Grenzen 1 "), std::string::npos);
}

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
