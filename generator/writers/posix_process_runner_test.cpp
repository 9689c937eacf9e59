#include "generator/writers/posix_process_runner.h"

#include "generator/model/test_bitmap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace varnock {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A small program for the runner to start: it writes its arguments after the first two, each in
// brackets, into the file named by the first, waits the seconds of the second, and then exits
// with the code of the third (or kills itself for "kill").
struct Program {
    test::TempFolder folder;
    fs::path path = folder.path() / "echo args.exe";
    fs::path out = folder.path() / "out.txt";

    Program() {
        std::ofstream(path) << "#!/bin/sh\n"
                               "out=\"$1\"; pause=\"$2\"; code=\"$3\"; shift 3\n"
                               "sleep \"$pause\"\n"
                               "printf '[%s]' \"$@\" > \"$out\"\n"
                               "if [ \"$code\" = kill ]; then kill -KILL $$; fi\n"
                               "exit \"$code\"\n";
        fs::permissions(path, fs::perms::owner_all);
    }

    ProcessCommand command(const std::string& pause, const std::string& code, std::vector<std::string> rest) const {
        std::vector<std::string> arguments{out.string(), pause, code};
        arguments.insert(arguments.end(), rest.begin(), rest.end());
        return {path, arguments, WindowState::Maximised};
    }
};

TEST(PosixProcessRunner, PassesEachArgumentAsItIsAndWaitsForTheExitCode) {
    Program p;
    PosixProcessRunner runner;
    RecordingReporter events;
    // Blanks, quotes, backslashes and shell characters reach the program untouched.
    const ProcessResult r =
        runner.run(p.command("0", "0", {"c:\\my scenery\\a b.asm", "it's \"x\"", "$HOME;|*", ""}), events);
    EXPECT_TRUE(r.ranCleanly());
    EXPECT_EQ(readText(p.out), "[c:\\my scenery\\a b.asm][it's \"x\"][$HOME;|*][]");

    const ProcessResult failed = runner.run(p.command("0", "3", {}), events);
    EXPECT_EQ(failed.status, ProcessResult::Status::Exited);
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_FALSE(failed.ranCleanly());
}

TEST(PosixProcessRunner, PumpsEventsWhileTheProgramRuns) {
    Program p;
    PosixProcessRunner runner;
    RecordingReporter events;
    EXPECT_TRUE(runner.run(p.command("0.3", "0", {"x"}), events).ranCleanly());
    EXPECT_GT(events.pumps, 0);
    EXPECT_EQ(readText(p.out), "[x]"); // it had ended when run returned
}

TEST(PosixProcessRunner, AProgramEndedByASignalCountsAsCrashed) {
    Program p;
    PosixProcessRunner runner;
    RecordingReporter events;
    const ProcessResult r = runner.run(p.command("0", "kill", {}), events);
    EXPECT_EQ(r.status, ProcessResult::Status::Crashed);
    EXPECT_EQ(r.error, "ended by signal 9");
}

TEST(PosixProcessRunner, MissingOrNonExecutableProgramsDoNotStart) {
    Program p;
    std::ofstream(p.folder.path() / "plain.txt") << "not a program";
    PosixProcessRunner runner;
    RecordingReporter events;
    for (const fs::path& program : {p.folder.path() / "bglc.exe", p.folder.path() / "plain.txt"}) {
        const ProcessCommand command{program, {}, WindowState::Normal};
        const ProcessResult waited = runner.run(command, events);
        EXPECT_EQ(waited.status, ProcessResult::Status::NotStarted) << program;
        EXPECT_FALSE(waited.error.empty());
        EXPECT_EQ(runner.start(command).status, ProcessResult::Status::NotStarted) << program;
    }
}

TEST(PosixProcessRunner, StartReturnsWhileTheProgramRunsOn) {
    Program p;
    PosixProcessRunner runner;
    // The program waits far longer than it takes to look for its output, so the output is
    // absent exactly when start() has not waited.
    const ProcessResult r = runner.start(p.command("1", "0", {"started"}));
    EXPECT_EQ(r.status, ProcessResult::Status::Started);
    EXPECT_FALSE(fs::exists(p.out));
    for (int i = 0; i < 500 && readText(p.out).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(readText(p.out), "[started]");
}

// FULL SCREEN reaches the started program through the environment; a state set for our own
// process never leaks on to a program started in a normal window.
TEST(PosixProcessRunner, HandsTheWindowStateToTheProgram) {
    test::TempFolder folder;
    const fs::path program = folder.path() / "state.exe";
    const fs::path out = folder.path() / "state.txt";
    std::ofstream(program) << "#!/bin/sh\nprintf '%s' \"${VT_WINDOW_STATE:-none}\" > \"$1\"\n";
    fs::permissions(program, fs::perms::owner_all);
    setenv(kWindowStateVariable, "maximised", 1);
    PosixProcessRunner runner;
    RecordingReporter events;
    for (const auto& [state, expected] : {std::pair{WindowState::Maximised, "maximised"},
                                          std::pair{WindowState::Normal, "none"}}) {
        ASSERT_TRUE(runner.run({program, {out.string()}, state}, events).ranCleanly());
        EXPECT_EQ(readText(out), expected);
    }
    unsetenv(kWindowStateVariable);
}

} // namespace
} // namespace varnock
