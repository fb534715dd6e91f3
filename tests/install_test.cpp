// The install tree: `cmake --install` puts the program and its manual page
// where they belong, and the installed program runs a whole session.
#include "program_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class InstallTree : public testing::Test {
  protected:
    void SetUp() override
    {
        char name[] = "/tmp/geraden-install-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        prefix = name;
    }
    void TearDown() override { fs::remove_all(prefix); }

    // Runs `cmake --install` into `prefix`; true when it succeeded.
    bool install()
    {
        pid_t pid = fork();
        if (pid == 0) {
            int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            execl(CMAKE_PATH, "cmake", "--install", BUILD_DIR, "--prefix",
                  prefix.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    fs::path prefix;
};

TEST_F(InstallTree, ProgramAndManualPage)
{
    ASSERT_TRUE(install());
    fs::path program = prefix / "bin" / "geraden-aufgaben";
    fs::path manual = prefix / "share" / "man" / "man1" / "geraden-aufgaben.1";
    ASSERT_TRUE(fs::is_regular_file(program));
    EXPECT_EQ(access(program.c_str(), X_OK), 0);
    ASSERT_TRUE(fs::is_regular_file(manual));
    std::ifstream page(manual);
    std::string first_line;
    std::getline(page, first_line);
    EXPECT_EQ(first_line.rfind(".TH GERADEN-AUFGABEN 1 ", 0), 0u) << first_line;

    Outcome run = run_program("", Output::file, program.c_str());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.out == golden_transcript());
}

} // namespace
