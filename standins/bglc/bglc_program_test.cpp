// The program as the generator starts it: bglc.exe SOURCE writes SOURCE.bgl beside it, or reports
// FILE:LINE: message, exits 1 and leaves nothing behind.

#include "standins/bglc/assembler.h"
#include "standins/bglc/test_bgl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, passed to posix_spawn so the child inherits it, VT_BUILD_DIR included.
extern char** environ;

namespace bglc::test {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string errors;
};

// Started with an argument list, never through a shell; standard error goes to a file beside the
// source.
ProgramRun runBglc(const fs::path& source)
{
    // Without VT_BUILD_DIR nothing is started and the default status of -1 is returned; SetUp has
    // already skipped the test in that case.
    const char* build = std::getenv("VT_BUILD_DIR");
    if (!build)
        return {};
    const std::string program = (fs::path(build) / "standins" / "bglc" / "bglc.exe").string();
    // stderr.txt goes in the source's folder; it is read and then removed, so files() in the tests
    // never lists it.
    const std::string errFile = (source.parent_path() / "stderr.txt").string();
    const std::string argument = source.string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard error is opened on that file, created or truncated, before the program
    // starts.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    ProgramRun run;
    pid_t pid = 0;
    // status stays -1 when the spawn or waitpid fails, or when the child ends by a signal instead
    // of exiting.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // A missing stderr file reads as an empty string.
    run.errors = readFileFromDisk(errFile).value_or("");
    fs::remove(errFile);
    return run;
}

class BglcProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("VT_BUILD_DIR"))
            GTEST_SKIP() << "VT_BUILD_DIR is set by ctest";
        // A folder named by the process id, emptied first so leftovers from an earlier run with
        // the same id cannot show up in files().
        dir_ = fs::temp_directory_path() / ("bglc_program_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path write(const std::string& name, const std::string& text)
    {
        // Binary mode writes the text byte for byte, so the CRLF source below reaches the program
        // unchanged.
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        // Sorted so the listing can be compared with fixed expected vectors.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(BglcProgram, WritesTheBglBesideTheSource)
{
    std::string text = lwmSource(513, "include water.inc\n");
    write("water.inc", "\tLWMDataAreaFill1x1\t0, _Water_, 1, 3, 4\n\t\tLWMDataAreaHeight\t12, 0\n");
    fs::path source = write("area_LWM000.bgs", text);
    ProgramRun run = runBglc(source);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    auto bgl = readFileFromDisk((dir_ / "area_LWM000.bgl").string());
    ASSERT_TRUE(bgl.has_value());
    Bytes bytes(bgl->begin(), bgl->end());
    EXPECT_EQ(readSection(bytes, false).blocks.at(0), (Bytes{0xE0, 0x20, 0x0C, 0x00, 0x00}));
    // Only the .bgl is added; no stderr.txt or other file remains.
    EXPECT_EQ(files(), (std::vector<std::string>{"area_LWM000.bgl", "area_LWM000.bgs", "water.inc"}));
}

TEST_F(BglcProgram, ErrorLeavesNoOutputAndKeepsAnOlderFile)
{
    std::string text = lwmSource(256, "\tLWMDataAreaFill1x1\t0, _Land_, 1, 40, 0\n");
    fs::path source = write("o_LWM.asm", text);
    write("o_LWM.bgl", "older");
    ProgramRun run = runBglc(source);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors.rfind(source.string() + ":13: LOD13 column 40 does not fit", 0), 0u) << run.errors;
    EXPECT_EQ(files(), (std::vector<std::string>{"o_LWM.asm", "o_LWM.bgl"}));
    // The older .bgl is left untouched when assembly fails.
    EXPECT_EQ(readFileFromDisk((dir_ / "o_LWM.bgl").string()), "older");

    fs::remove(dir_ / "o_LWM.bgl");
    // A source that does not exist also gives status 1 and creates no file.
    ProgramRun missing = runBglc(dir_ / "absent.asm");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(files(), (std::vector<std::string>{"o_LWM.asm"}));
}

TEST_F(BglcProgram, DynamicSourcesFindTheHeaderShippedBesideTheProgram)
{
    // dyn_header.inc is not written into dir_, so it has to come from the program's own folder;
    // the source lines end in CRLF.
    fs::path source = write("created_path_0_0.asm", "include dyn_header.inc\r\nstart label word\r\n"
                                                    "  ANTI_COLLISION_OFF TRUE\r\n  DJUMP  start\r\n");
    ProgramRun run = runBglc(source);
    EXPECT_EQ(run.status, 0) << run.errors;
    auto bgl = readFileFromDisk((dir_ / "created_path_0_0.bgl").string());
    ASSERT_TRUE(bgl.has_value());
    EXPECT_EQ(Bytes(bgl->begin(), bgl->end()),
              (Bytes{'V', 'D', 'Y', 'N', 1, 0, 0, 0, 7, 0, 0, 0, 0x07, 0x01, 0x0A, 0xFE, 0xFF, 0xFF, 0xFF}));
}

// Hostile sources end with FILE:LINE: messages and exit status 1, never an abort.
TEST_F(BglcProgram, MalformedSourceEndsWithMessagesAndStatusOne)
{
    const std::string huge(200000, 'y');
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"BGLHeader after bytes", "\tVTPIndexEntry\t0, 0, 0, 0\nBGLHeader\t47,45,9,7, LWMHeader, TerrainHeaderStart\n"
                                  "\tLWMFileHeader\t256, 0, 0, 0\n\tLWMDataAreaDrawPolygons 1,3,1,21,4\n"},
        {"runaway line", "BGLHeader\t47,45,9,7, " + huge + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path source = write("bad.asm", c.text);
        ProgramRun run = runBglc(source);
        EXPECT_EQ(run.status, 1) << run.errors.substr(0, 500);
        // Every line of standard error must end with a newline, start with the source path and a
        // colon, and run at most 200 characters past the path.
        ASSERT_FALSE(run.errors.empty());
        std::size_t start = 0;
        while (start < run.errors.size()) {
            std::size_t end = run.errors.find('\n', start);
            ASSERT_NE(end, std::string::npos);
            std::string line = run.errors.substr(start, end - start);
            EXPECT_EQ(line.rfind(source.string() + ":", 0), 0u) << line.substr(0, 300);
            EXPECT_LE(line.size(), source.string().size() + 200) << line.substr(0, 300);
            start = end + 1;
        }
        // Neither a .bgl nor the error file may remain after a failed run.
        EXPECT_EQ(files(), (std::vector<std::string>{"bad.asm"}));
    }
}

} // namespace
} // namespace bglc::test
