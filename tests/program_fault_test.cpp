// The whole program in a hostile setting: non-blocking descriptors, lines
// split across reads or longer than any buffer, a full disk, a file-size
// limit, a reader that leaves, outputs that cannot take bytes, an input
// that cannot give any and terminals that go away. Each case ends with the
// whole output, or with the bytes that fit, one German line and status 1.
// Built once for each form of the program: native, Windows under Wine, and
// the WebAssembly module under node.
#include "program_runner.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <iostream>
#include <thread>

namespace {

const std::string error_prefix = "geraden-aufgaben: ";

// What the child gets as standard input.
enum class Input {
    nothing,       // an empty file
    long_line,     // a first line far longer than one read
    endless_zeros, // /dev/zero
    directory,     // a directory, which cannot be read
    late_answers,  // a non-blocking pipe; the answers come when it waits
    split_answer,  // a pipe; the first line arrives in two reads
    // Terminals that go away once the program has asked its first
    // question, with SIGHUP ignored as under nohup: the controlling one
    // hangs up, and reads return end of input; of another one only the
    // other side closes, and reads fail with EIO.
    hung_up_terminal,
    left_terminal,
};

bool from_terminal(Input input)
{
    return input == Input::hung_up_terminal || input == Input::left_terminal;
}

// Where the child's standard output goes.
enum class Target {
    file,           // a file
    pipe,           // a pipe, read to its end
    slow_reader,    // a non-blocking pipe, read only after a second
    leaving_reader, // a pipe whose reader leaves after 100000 bytes
    full_disk,      // a file on a file system of 100 KiB
    size_limit,     // a file, with a file-size limit of 10 KiB
    closed,         // no descriptor at all
    read_only,      // a file opened for reading only
    directory,      // a directory
};

// Which bytes the child must have written.
enum class Bytes {
    default_run,       // the whole default transcript
    one_to_twelve_run, // the whole run over 1..12
    banner,            // the banner, up to the first question
    prefix,            // the first `size` bytes of the default transcript
    none,
};

struct FaultCase {
    const char *what;
    Input input;
    Target target;
    int status;
    const char *error; // the line on standard error after the prefix
    Bytes bytes;
    std::size_t size;               // for Bytes::prefix
    const char *wine_error = error; // the line where Wine shows less
};

// The program under test is the Windows build, run under Wine.
constexpr bool program_on_windows = PROGRAM_ON_WINDOWS != 0;

// The program under test is the WebAssembly module, run under node.
constexpr bool program_under_node = PROGRAM_UNDER_NODE != 0;

const char *const answers = "j\n1\n12\n";

std::string read_file(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string expected_bytes(const FaultCase &c)
{
    std::string transcript = golden_transcript();
    switch (c.bytes) {
    case Bytes::default_run:
        return transcript;
    case Bytes::one_to_twelve_run:
        return read_file(TESTDATA_DIR "/one_to_twelve_run.txt");
    case Bytes::banner:
        return transcript.substr(0, transcript.find(banner_question) +
                                        banner_question.size());
    case Bytes::prefix:
        return transcript.substr(0, c.size);
    case Bytes::none:
        break;
    }
    return "";
}

// Reads `fd` to its end.
std::string drain(int fd)
{
    std::string text;
    char buf[65536];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0)
            text.append(buf, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            return text;
    }
}

// Waits until the child has read everything that `reader`, the reading end
// of its input pipe, holds.
bool wait_until_read(int reader)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int waiting = 1;
    while (ioctl(reader, FIONREAD, &waiting) == 0 && waiting > 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        usleep(5000);
    }
    return waiting == 0;
}

void write_all(int fd, const std::string &text)
{
    if (write(fd, text.data(), text.size()) !=
        static_cast<ssize_t>(text.size()))
        std::abort();
}

// A folder of its own, with a small file system mounted on it for the full
// disk; removed again at the end.
class Scratch {
  public:
    explicit Scratch(bool small_file_system)
    {
        char name[] = "/tmp/geraden-fault-XXXXXX";
        if (mkdtemp(name) == nullptr)
            std::abort();
        path = name;
        mounted = small_file_system &&
                  mount("tmpfs", name, "tmpfs", 0, "size=100k") == 0;
    }
    ~Scratch()
    {
        unlink((path + "/out").c_str());
        if (mounted)
            umount(path.c_str());
        rmdir(path.c_str());
    }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;

    std::string path;
    bool mounted = false;
};

// Runs the program with the input and the target of `c`, playing the other
// side of every pipe; `out` is what reached the target.
Outcome run_fault_case(const FaultCase &c, const Scratch &scratch)
{
    const std::string out_path = scratch.path + "/out";
    int in_pipe[2] = {-1, -1};
    int out_pipe[2] = {-1, -1};
    bool piped_in =
        c.input == Input::late_answers || c.input == Input::split_answer;
    bool piped_out = c.target == Target::pipe ||
                     c.target == Target::slow_reader ||
                     c.target == Target::leaving_reader;
    if ((piped_in && pipe(in_pipe) != 0) || (piped_out && pipe(out_pipe) != 0))
        std::abort();
    int keyboard = -1;
    int terminal = -1;
    bool terminal_in = from_terminal(c.input);
    if (terminal_in &&
        openpty(&keyboard, &terminal, nullptr, nullptr, nullptr) != 0)
        std::abort();
    int err = temp_file("");
    pid_t pid = fork();
    if (pid == 0) {
        alarm(300);
        // As a shell's `trap '' PIPE` would; the default is tested apart.
        signal(SIGPIPE, SIG_IGN);
        int in = -1;
        switch (c.input) {
        case Input::nothing:
            in = temp_file("");
            break;
        case Input::long_line:
            in = temp_file("j" + std::string(5000, 'a') + "\n1\n12\n");
            break;
        case Input::endless_zeros:
            in = open("/dev/zero", O_RDONLY);
            break;
        case Input::directory:
            in = open("/tmp", O_RDONLY | O_DIRECTORY);
            break;
        case Input::late_answers:
        case Input::split_answer:
            in = in_pipe[0];
            break;
        case Input::hung_up_terminal:
            setsid();
            ioctl(terminal, TIOCSCTTY, 0);
            [[fallthrough]];
        case Input::left_terminal:
            signal(SIGHUP, SIG_IGN);
            in = terminal;
            break;
        }
        dup2(in, 0);
        if (c.input == Input::late_answers)
            fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
        int out = -1;
        switch (c.target) {
        case Target::file:
        case Target::full_disk:
        case Target::size_limit:
            out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            break;
        case Target::pipe:
        case Target::slow_reader:
        case Target::leaving_reader:
            out = out_pipe[1];
            break;
        case Target::read_only:
            out = open(out_path.c_str(), O_RDONLY | O_CREAT, 0644);
            break;
        case Target::directory:
            out = open("/tmp", O_RDONLY | O_DIRECTORY);
            break;
        case Target::closed:
            break;
        }
        if (out >= 0)
            dup2(out, 1);
        else
            close(1);
        if (c.target == Target::slow_reader)
            fcntl(1, F_SETFL, fcntl(1, F_GETFL) | O_NONBLOCK);
        if (c.target == Target::size_limit) {
            rlimit limit{10240, 10240};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        dup2(err, 2);
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1],
                       keyboard, terminal})
            if (fd > 2)
                close(fd);
        exec_program();
    }
    if (piped_out)
        close(out_pipe[1]);
    if (terminal >= 0)
        close(terminal);

    std::string seen;
    if (c.input == Input::late_answers) {
        close(in_pipe[0]);
        // The answers come only once the program has asked and, most
        // likely, tried to read.
        wait_for_text(out_pipe[0], seen, banner_question, 60);
        usleep(300000);
        write_all(in_pipe[1], answers);
        close(in_pipe[1]);
    } else if (c.input == Input::split_answer) {
        write_all(in_pipe[1], "j");
        EXPECT_TRUE(wait_until_read(in_pipe[0]));
        write_all(in_pipe[1], std::string(answers).replace(0, 1, "ja"));
        close(in_pipe[0]);
        close(in_pipe[1]);
    } else if (terminal_in) {
        EXPECT_TRUE(wait_for_text(out_pipe[0], seen, banner_question, 60));
        close(keyboard);
    }
    if (c.target == Target::slow_reader) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        seen += drain(out_pipe[0]);
    } else if (c.target == Target::leaving_reader) {
        char buf[4096];
        while (seen.size() < 100000) {
            std::size_t want = std::min(sizeof buf, 100000 - seen.size());
            ssize_t n = read(out_pipe[0], buf, want);
            if (n <= 0)
                break;
            seen.append(buf, static_cast<std::size_t>(n));
        }
    } else if (piped_out) {
        seen += drain(out_pipe[0]);
    }
    if (piped_out)
        close(out_pipe[0]);

    int status = 0;
    waitpid(pid, &status, 0);
    Outcome outcome;
    record_status(outcome, status);
    outcome.out = piped_out ? seen : read_file(out_path);
    outcome.err = read_all(err);
    close(err);
    return outcome;
}

const FaultCase fault_cases[] = {
    {"non-blocking output, slow reader", Input::nothing, Target::slow_reader, 0,
     "", Bytes::default_run, 0},
    {"non-blocking input, answers come late", Input::late_answers, Target::pipe,
     0, "", Bytes::one_to_twelve_run, 0},
    {"first line split across two reads", Input::split_answer, Target::file, 0,
     "", Bytes::one_to_twelve_run, 0},
    {"first line longer than a read", Input::long_line, Target::file, 0, "",
     Bytes::one_to_twelve_run, 0},
    {"endless input without line feeds", Input::endless_zeros, Target::file, 0,
     "", Bytes::default_run, 0},
    {"full disk", Input::nothing, Target::full_disk, 1,
     "Ausgabe nicht geschrieben: kein Platz mehr auf dem Datentraeger",
     Bytes::prefix, 102400},
    // Wine reports the limit to a Windows program as a failure of the
    // device (ERROR_GEN_FAILURE).
    {"file-size limit", Input::nothing, Target::size_limit, 1,
     "Ausgabe nicht geschrieben: die Datei hat die erlaubte Groesse erreicht",
     Bytes::prefix, 10240, "Ausgabe nicht geschrieben: Ein-/Ausgabefehler"},
    {"reader leaves early", Input::nothing, Target::leaving_reader, 1,
     "Ausgabe nicht geschrieben: der Empfaenger der Ausgabe ist beendet",
     Bytes::prefix, 100000},
    {"closed output", Input::nothing, Target::closed, 1,
     "Ausgabe nicht geschrieben: die Ausgabe ist geschlossen", Bytes::none, 0},
    // Wine hands a Windows program a handle that is good for nothing
    // (ERROR_INVALID_HANDLE) for a descriptor that it cannot write to, and
    // cannot read a directory (ERROR_INVALID_FUNCTION).
    {"output open for reading only", Input::nothing, Target::read_only, 1,
     "Ausgabe nicht geschrieben: keine Berechtigung zum Schreiben", Bytes::none,
     0, "Ausgabe nicht geschrieben: die Ausgabe ist geschlossen"},
    {"output a directory", Input::nothing, Target::directory, 1,
     "Ausgabe nicht geschrieben: die Ausgabe ist ein Verzeichnis", Bytes::none,
     0, "Ausgabe nicht geschrieben: die Ausgabe ist geschlossen"},
    {"input a directory", Input::directory, Target::file, 1,
     "Eingabe nicht gelesen: die Eingabe ist ein Verzeichnis", Bytes::banner, 0,
     "Eingabe nicht gelesen: die Eingabe eignet sich nicht zum Lesen"},
    {"terminal hung up, SIGHUP ignored", Input::hung_up_terminal, Target::pipe,
     1, "Eingabe abgebrochen: das Terminal wurde getrennt", Bytes::banner, 0},
    {"terminal left by its other side", Input::left_terminal, Target::pipe, 1,
     "Eingabe abgebrochen: das Terminal wurde getrennt", Bytes::banner, 0},
};

TEST(ProgramFaults, WholeOutputOrOneGermanLine)
{
    for (const FaultCase &c : fault_cases) {
        SCOPED_TRACE(c.what);
        Scratch scratch(c.target == Target::full_disk);
        if (c.target == Target::full_disk && !scratch.mounted) {
            std::cerr << "skipped: " << c.what
                      << " (mounting a file system needs root)\n";
            continue;
        }
        if (program_on_windows && from_terminal(c.input)) {
            // Wine's console is not Windows's: a terminal tells nothing of
            // how Windows would end the program.
            std::cerr << "skipped: " << c.what << " (under Wine)\n";
            continue;
        }
        Outcome run = run_fault_case(c, scratch);
        int status = c.status;
        const char *error = program_on_windows ? c.wine_error : c.error;
        if (program_under_node && c.target == Target::closed) {
            // Node puts /dev/null in place of a closed standard output
            // before any script runs, so the program writes without fault.
            status = 0;
            error = "";
        }
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exit_code, status);
        std::string line =
            *error == '\0' ? std::string() : error_prefix + error + "\n";
        EXPECT_EQ(run.err, line);
        std::string expected = expected_bytes(c);
        EXPECT_EQ(run.out.size(), expected.size());
        EXPECT_TRUE(run.out == expected) << "output differs";
    }
}

} // namespace
