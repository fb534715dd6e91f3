// Starts the built program as a child process: with a file as standard
// input and files or failing descriptors as its output, or wired to pipes
// for a conversation. Shared by the end-to-end tests.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// Texts of the program that the end-to-end tests look for.
inline const std::string banner_question =
    "Wollen Sie die Grenzen aendern (j/n)?\n";
inline const std::string wait_notice = "Bitte warten ........\n\n";
inline const std::string pause_prompt =
    "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n";
inline const std::string closing_prompt =
    "\n\nBitte Programm beenden mit ENTER\n";

inline const std::string first_default_block =
    "Die 2 Geraden mit der Parameterform:\n"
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

inline const std::string first_block_1_12 =
    "Die 2 Geraden mit der Parameterform:\n"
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

// Where the child's standard output goes. A broken pipe has no reader;
// the child either keeps SIGPIPE's default or ignores it.
enum class Output { file, dev_full, closed, broken_pipe, broken_pipe_ignored };

// How a finished run ended and what it wrote.
struct Outcome {
    int exit_code = -1; // -1 when ended by a signal
    int signal = 0;     // the signal that ended it, or 0
    std::string out;    // standard output
    std::string err;    // standard error
};

// A temporary file holding `text`, open for reading and writing.
inline int temp_file(const std::string &text)
{
    char name[] = "/tmp/geraden-test-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0)
        std::abort();
    unlink(name);
    if (write(fd, text.data(), text.size()) !=
        static_cast<ssize_t>(text.size()))
        std::abort();
    lseek(fd, 0, SEEK_SET);
    return fd;
}

inline std::string read_all(int fd)
{
    std::string text;
    lseek(fd, 0, SEEK_SET);
    char buf[65536];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0)
        text.append(buf, static_cast<std::size_t>(n));
    return text;
}

inline void exec_program(const char *path = PROGRAM_PATH)
{
    execl(path, "geraden-aufgaben", static_cast<char *>(nullptr));
    _exit(127);
}

inline void record_status(Outcome &outcome, int status)
{
    if (WIFEXITED(status))
        outcome.exit_code = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        outcome.signal = WTERMSIG(status);
}

// Runs the program to its end with `input` as a file on standard input.
inline Outcome run_program(const std::string &input,
                           Output output = Output::file,
                           const char *path = PROGRAM_PATH)
{
    int in = temp_file(input);
    int out = temp_file("");
    int err = temp_file("");
    int reader_gone[2];
    if (pipe(reader_gone) != 0)
        std::abort();
    close(reader_gone[0]);
    pid_t pid = fork();
    if (pid == 0) {
        // A run that hangs is ended by the alarm and fails its test.
        alarm(300);
        signal(SIGPIPE,
               output == Output::broken_pipe_ignored ? SIG_IGN : SIG_DFL);
        dup2(in, 0);
        dup2(err, 2);
        if (output == Output::file)
            dup2(out, 1);
        else if (output == Output::dev_full)
            dup2(open("/dev/full", O_WRONLY), 1);
        else if (output == Output::broken_pipe ||
                 output == Output::broken_pipe_ignored)
            dup2(reader_gone[1], 1);
        else
            close(1);
        exec_program(path);
    }
    close(reader_gone[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    Outcome outcome;
    record_status(outcome, status);
    outcome.out = read_all(out);
    outcome.err = read_all(err);
    close(in);
    close(out);
    close(err);
    return outcome;
}

// The whole output of a default run with its input at its end.
inline std::string golden_transcript()
{
    std::ifstream file(TESTDATA_DIR "/default_run.txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Reads from `fd` into `seen` until `text` has appeared, or until
// `seconds` have passed; true when it appeared.
inline bool wait_for_text(int fd, std::string &seen, const std::string &text,
                          double seconds = 30)
{
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration<double>(seconds);
    while (seen.find(text) == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char buf[4096];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            return false;
        seen.append(buf, static_cast<std::size_t>(n));
    }
    return true;
}

// True when nothing more arrives on `fd` within `seconds`: the program is
// waiting for input.
inline bool stays_quiet(int fd, double seconds = 0.3)
{
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, static_cast<int>(seconds * 1000)) == 0;
}
