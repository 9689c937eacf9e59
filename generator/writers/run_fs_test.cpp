/*
 * Exercises runFs in a temporary folder with a recording process runner and reporter. On success
 * it checks the written flight file and the command that was started. For each failure it checks
 * the outcome, the status text, that nothing was started and that an old flight file is left
 * alone.
 */
#include "generator/writers/run_fs.h"

#include "generator/model/test_bitmap.h"
#include "generator/writers/recording_process_runner.h"

#include <gtest/gtest.h>

#include <fstream>

namespace varnock {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

struct RunFs {
    test::TempFolder folder;
    RecordingProcessRunner runner;
    RecordingReporter reporter;
    // The simulator folder is a path under the temporary folder that is never created, since only
    // the command that names it is checked.
    RunFsSettings settings{folder.path().string(), (folder.path() / "fs2004").string()};

    RunFsOutcome run() { return runFs(settings, 0.5, -0.25, runner, reporter); }
};

TEST(RunFs, WritesTheFlightFileAndStartsTheSimulatorOnIt) {
    RunFs t;
    writeText(t.folder.path() / "Varnock.flt", "[SimVars.0]\r\n.");
    EXPECT_EQ(t.run(), RunFsOutcome::Started);
    const fs::path flight = t.folder.path() / "VarnockA.flt";
    // Latitude 0.5 is written as N0.5 and longitude -0.25 as W0.25, after the template's first
    // line, and the template's trailing "." does not appear.
    EXPECT_EQ(readText(flight), "[SimVars.0]\r\nLatitude=N0.5\r\nLongitude=W0.25\r\nAltitude = 2000");
    ASSERT_EQ(t.runner.calls.size(), 1u);
    const RecordingProcessRunner::Call& call = t.runner.calls[0];
    EXPECT_FALSE(call.waited);
    EXPECT_EQ(call.command.program, t.folder.path() / "fs2004" / "fs9.exe");
    // The command line names "varnockA.flt"; the file written is "VarnockA.flt".
    EXPECT_EQ(call.command.arguments, std::vector<std::string>{flight.string()});
    EXPECT_EQ(call.command.window, WindowState::Maximised);
}

TEST(RunFs, AMissingOrEmptyTemplateStopsWithFileNotFound) {
    // Runs once with no template and once with an empty one, and both runs must stop before
    // anything is written or started.
    for (bool present : {false, true}) {
        RunFs t;
        if (present)
            writeText(t.folder.path() / "Varnock.flt", "");
        writeText(t.folder.path() / "VarnockA.flt", "an old flight");
        EXPECT_EQ(t.run(), RunFsOutcome::FileNotFound);
        EXPECT_EQ(t.reporter.lastStatus(), "File not found! " + t.settings.workingFolder + "\\Varnock.flt -> " +
                                               (t.folder.path() / "Varnock.flt").string());
        EXPECT_TRUE(t.runner.calls.empty());
        EXPECT_EQ(readText(t.folder.path() / "VarnockA.flt"), "an old flight");
    }
}

TEST(RunFs, AMissingSimulatorIsReported) {
    RunFs t;
    writeText(t.folder.path() / "Varnock.flt", "x");
    // The runner is told to answer the start as not started with this error, which the status line
    // must then quote.
    t.runner.startAnswer = {ProcessResult::Status::NotStarted, 0, "No such file or directory"};
    EXPECT_EQ(t.run(), RunFsOutcome::SimulatorNotStarted);
    EXPECT_EQ(t.reporter.lastStatus(),
              "**** Flight Simulator could not be started (No such file or directory): " +
                  t.settings.simulatorFolder + "\\fs9.exe " + t.settings.workingFolder + "\\varnockA.flt");
}

TEST(RunFs, AFlightFileThatCannotBeWrittenIsReported) {
    RunFs t;
    writeText(t.folder.path() / "Varnock.flt", "x");
    // A folder with content in it at the flight file's path makes writing that file fail.
    fs::create_directories(t.folder.path() / "VarnockA.flt" / "in the way");
    EXPECT_EQ(t.run(), RunFsOutcome::FlightFileNotWritten);
    EXPECT_EQ(t.reporter.lastStatus(),
              "**** Could not write the flight file " + t.settings.workingFolder + "\\VarnockA.flt");
    EXPECT_TRUE(t.runner.calls.empty());
}

} // namespace
} // namespace varnock
