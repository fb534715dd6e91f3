// The install tree: `cmake --install` puts the program, its compressed
// manual page and its licence where they belong, and nothing that only the
// Debian package needs; the installed program runs a whole session; and
// uninstall takes away exactly what the install put in place, the prefix
// too when the install made it, however the prefix is written and whatever
// else ran in the build folder in between.
#include "program_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <set>
#include <vector>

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

std::string read_file(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every file and directory below `top`, as paths relative to it.
std::set<std::string> tree(const fs::path &top)
{
    std::set<std::string> found;
    if (!fs::exists(top))
        return found;
    for (const auto &entry : fs::recursive_directory_iterator(top))
        found.insert(fs::relative(entry.path(), top).string());
    return found;
}

class InstallTree : public testing::Test {
  protected:
    void SetUp() override
    {
        char name[] = "/tmp/geraden-install-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        top = name;
        prefix = top;
    }

    // No test leaves a manifest behind for a prefix that is gone.
    void TearDown() override
    {
        uninstall();
        fs::remove_all(top);
        for (const auto &entry :
             fs::directory_iterator(BUILD_DIR "/install-manifests")) {
            EXPECT_EQ(read_file(entry.path()).find(top.string()),
                      std::string::npos)
                << entry.path() << " is left behind";
        }
    }

    bool install(const std::string &spelling = "")
    {
        std::string where = spelling.empty() ? prefix.string() : spelling;
        return succeeds(CMAKE_PATH,
                        {"--install", BUILD_DIR, "--prefix", where.c_str()});
    }

    bool uninstall(const std::string &spelling = "")
    {
        std::string define =
            "-DPREFIX=" + (spelling.empty() ? prefix.string() : spelling);
        return succeeds(CMAKE_PATH,
                        {define.c_str(), "-P", BUILD_DIR "/uninstall.cmake"});
    }

    fs::path top;    // a fresh folder for the test, removed after it
    fs::path prefix; // where the test installs: `top` or a folder in it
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

// The Debian package's changelog, lintian overrides and menu entries stay
// out of an install from source; the web page comes along where built.
TEST_F(InstallTree, PutsNothingElseInPlace)
{
    ASSERT_TRUE(install());
    std::set<std::string> found = tree(prefix);
    if (found.erase("share/geraden-aufgaben/geraden-aufgaben.html") == 1)
        found.erase("share/geraden-aufgaben");
    std::set<std::string> expected = {"bin",
                                      "bin/geraden-aufgaben",
                                      "bin/geraden-blatt",
                                      "share",
                                      "share/doc",
                                      "share/doc/geraden-aufgaben",
                                      "share/doc/geraden-aufgaben/copyright",
                                      "share/man",
                                      "share/man/man1",
                                      "share/man/man1/geraden-aufgaben.1.gz",
                                      "share/man/man1/geraden-blatt.1.gz"};
    EXPECT_EQ(found, expected);
}

// The manual page sends its reader to the licence and the web page of
// this install, not to those of the Debian package.
TEST_F(InstallTree, ManualPageNamesThePlacesOfItsPrefix)
{
    ASSERT_TRUE(install());
    Outcome page =
        run_program(read_file(prefix / "share/man/man1/geraden-aufgaben.1.gz"),
                    Output::file, "/bin/zcat");
    ASSERT_EQ(page.exit_code, 0) << page.err;
    EXPECT_NE(page.out.find(
                  (prefix / "share/doc/geraden-aufgaben/copyright").string()),
              std::string::npos);
    EXPECT_NE(page.out.find((prefix / "share/geraden-aufgaben/"
                                      "geraden-aufgaben.html")
                                .string()),
              std::string::npos);
    EXPECT_EQ(page.out.find("/usr/share"), std::string::npos);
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

// Uninstall finds the install however either of them writes the prefix.
TEST_F(InstallTree, UninstallFindsThePrefixUnderAnySpelling)
{
    struct Spellings {
        std::string install, uninstall;
    };
    fs::path link = top.string() + "-link";
    fs::create_symlink(top, link);
    const std::string plain = top.string();
    for (const Spellings &spelled : std::vector<Spellings>{
             {plain, plain + "/"},
             {plain + "/", plain},
             {plain + "//", plain + "/./"},
             {plain + "/../" + top.filename().string(), plain},
             {link.string(), plain},
             {plain, link.string() + "/"},
         }) {
        ASSERT_TRUE(install(spelled.install)) << spelled.install;
        ASSERT_TRUE(uninstall(spelled.uninstall)) << spelled.uninstall;
        EXPECT_EQ(tree(top), std::set<std::string>{})
            << "installed into " << spelled.install << ", uninstalled from "
            << spelled.uninstall;
    }
    fs::remove(link);
}

// A prefix that the install made, with the folders above it that it made,
// goes with the uninstall, also when a second install (an update, say)
// found them all there; the folder that was there before stays.
TEST_F(InstallTree, UninstallRemovesThePrefixItCreated)
{
    for (int installs : {1, 2}) {
        prefix = top / "a" / "b" / "geraden";
        for (int n = 0; n < installs; n++)
            ASSERT_TRUE(install());
        ASSERT_TRUE(fs::exists(prefix / "bin" / "geraden-aufgaben"));
        ASSERT_TRUE(uninstall());
        EXPECT_TRUE(fs::is_directory(top));
        EXPECT_EQ(tree(top), std::set<std::string>{})
            << "after " << installs << " installs";
    }
}

TEST_F(InstallTree, UninstallKeepsWhatCameIntoItsDirectories)
{
    for (const char *name : {"anderes-programm", ".versteckt"}) {
        ASSERT_TRUE(install());
        ASSERT_TRUE(install());
        fs::path foreign = prefix / "bin" / name;
        std::ofstream(foreign) << "#!/bin/sh\n";
        ASSERT_TRUE(uninstall());
        EXPECT_TRUE(fs::exists(foreign)) << name;
        EXPECT_FALSE(fs::exists(prefix / "bin" / "geraden-aufgaben")) << name;
        EXPECT_FALSE(fs::exists(prefix / "share")) << name;
        fs::remove(foreign);
        fs::remove(prefix / "bin");
    }
}

} // namespace
