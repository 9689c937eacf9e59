/*
 * Checks that openViewer starts the viewer once on the compiled files, in both window states, and
 * that it reports a viewer that cannot be started.
 */
#include "generator/writers/viewer_launch.h"

#include "generator/model/test_bitmap.h"
#include "generator/writers/recording_process_runner.h"

#include <gtest/gtest.h>

#include <fstream>

namespace varnock {
namespace {

namespace fs = std::filesystem;

TEST(ViewerLaunch, PassesTheCompiledFilesFoundIgnoringCaseWithoutWaiting) {
    for (bool fullScreen : {false, true}) {
        test::TempFolder folder;
        // The files carry upper-case suffixes while openViewer builds lower-case names, and the
        // expected arguments are these files as they are on disk.
        std::ofstream(folder.path() / "demo_LWM.bgl") << "l";
        std::ofstream(folder.path() / "demo_VTP.bgl") << "v";
        RecordingProcessRunner runner;
        RecordingReporter reporter;
        EXPECT_TRUE(openViewer({folder.path().string(), "demo", fullScreen}, runner, reporter));
        ASSERT_EQ(runner.calls.size(), 1u);
        const RecordingProcessRunner::Call& call = runner.calls[0];
        EXPECT_FALSE(call.waited);
        EXPECT_EQ(call.command.program, folder.path() / "tarnbrook.exe");
        EXPECT_EQ(call.command.arguments,
                  (std::vector<std::string>{(folder.path() / "demo_LWM.bgl").string(),
                                            (folder.path() / "demo_VTP.bgl").string()}));
        // FULL SCREEN off gives a normal window, and on gives a maximised one.
        EXPECT_EQ(call.command.window, fullScreen ? WindowState::Maximised : WindowState::Normal);
        EXPECT_EQ(reporter.lastStatus(), "  Tarnbrook - BGL terrain viewer");
    }
}

TEST(ViewerLaunch, AMissingViewerIsReported) {
    RecordingProcessRunner runner;
    runner.startAnswer = {ProcessResult::Status::NotStarted, 0, "No such file or directory"};
    RecordingReporter reporter;
    // The folder does not exist, and the message quotes the paths as built, with backslashes, not
    // the native ones.
    EXPECT_FALSE(openViewer({"/nowhere", "demo", false}, runner, reporter));
    EXPECT_EQ(reporter.lastStatus(), "**** Tarnbrook could not be started (No such file or directory): "
                                     "/nowhere\\tarnbrook.exe /nowhere\\demo_lwm.bgl /nowhere\\demo_vtp.bgl");
}

} // namespace
} // namespace varnock
