// The install tree: `cmake --install` puts the program, its compressed
// manual page and its licence where they belong, the installed program runs
// a whole session, and uninstall takes away exactly what the install put
// in place, whatever else ran in the build folder in between.
#include "program_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

namespace {

namespace fs = std::filesystem;

// Runs `program` with `args`, its output dropped; true when it succeeded.
bool succeeds(const char *program, std::initializer_list<const char *> args,
              const char *directory = ".")
{
    pid_t pid = fork();
    if (pid == 0) {
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        if (chdir(directory) != 0)
            _exit(126);
        const char *argv[16] = {program};
        int n = 1;
        for (const char *arg : args)
            argv[n++] = arg;
        execv(program, const_cast<char *const *>(argv));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class InstallTree : public testing::Test {
  protected:
    void SetUp() override
    {
        char name[] = "/tmp/geraden-install-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        prefix = name;
    }
    void TearDown() override { fs::remove_all(prefix); }

    bool install()
    {
        return succeeds(CMAKE_PATH,
                        {"--install", BUILD_DIR, "--prefix", prefix.c_str()});
    }

    bool uninstall()
    {
        std::string define = "-DPREFIX=" + prefix.string();
        return succeeds(CMAKE_PATH,
                        {define.c_str(), "-P", BUILD_DIR "/uninstall.cmake"});
    }

    fs::path prefix;
};

TEST_F(InstallTree, ProgramManualPageAndLicence)
{
    ASSERT_TRUE(install());
    fs::path program = prefix / "bin" / "geraden-aufgaben";
    fs::path manual =
        prefix / "share" / "man" / "man1" / "geraden-aufgaben.1.gz";
    fs::path copyright =
        prefix / "share" / "doc" / "geraden-aufgaben" / "copyright";
    ASSERT_TRUE(fs::is_regular_file(program));
    EXPECT_EQ(access(program.c_str(), X_OK), 0);
    ASSERT_TRUE(fs::is_regular_file(manual));
    std::ifstream page(manual, std::ios::binary);
    char magic[2] = {};
    page.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "\x1f\x8b") << "not gzip-compressed";
    ASSERT_TRUE(fs::is_regular_file(copyright));
    std::ifstream licence(copyright);
    std::string first_line;
    std::getline(licence, first_line);
    EXPECT_EQ(first_line, "Format: https://www.debian.org/doc/"
                          "packaging-manuals/copyright-format/1.0/");

    Outcome run = run_program("", Output::file, program.c_str());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.out == golden_transcript());
}

// Building the package rewrites the build folder's own install manifest
// with the package's paths; uninstall must not be led astray by it.
TEST_F(InstallTree, UninstallAfterPackagingLeavesThePrefixEmpty)
{
    ASSERT_TRUE(install());
    ASSERT_TRUE(succeeds(CPACK_PATH, {"-G", "DEB"}, BUILD_DIR));
    ASSERT_TRUE(uninstall());
    std::vector<std::string> left;
    for (const auto &entry : fs::recursive_directory_iterator(prefix))
        left.push_back(entry.path().string());
    EXPECT_EQ(left, std::vector<std::string>{});
}

TEST_F(InstallTree, UninstallKeepsWhatCameIntoItsDirectories)
{
    ASSERT_TRUE(install());
    fs::path foreign = prefix / "bin" / "anderes-programm";
    std::ofstream(foreign) << "#!/bin/sh\n";
    ASSERT_TRUE(uninstall());
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_FALSE(fs::exists(prefix / "bin" / "geraden-aufgaben"));
    EXPECT_FALSE(fs::exists(prefix / "share"));
}

} // namespace
