/*
 * Runs compileAndInstall against real temporary folders, with a recording process runner in place
 * of the compiler. Each test scripts what the "compiler" does: write the BGL, write nothing, or
 * fail in one of three ways. Install builds the folders, installs a default fake that writes the
 * compiled file beside the source, and counts map redraws. The tests then read the files left in
 * the working and scenery folders, along with the reporter's status and diagnostic lines. From
 * these they check the planned names, the copy, and that an earlier compiled file is neither lost
 * nor installed after a failure.
 */
#include "generator/writers/compile_install.h"

#include "generator/model/test_bitmap.h"
#include "generator/writers/recording_process_runner.h"

#include <gtest/gtest.h>

#include <fstream>

namespace varnock {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF and every other byte as written, so comparisons with expected contents
// are exact.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A working folder holding a written source, a scenery folder, and a fake compiler that writes
// the BGL beside the source the way bglc.exe does.
struct Install {
    test::TempFolder folder;
    fs::path work = folder.path() / "work";
    fs::path scenery = folder.path() / "addon scenery";
    RecordingProcessRunner runner;
    RecordingReporter reporter;
    int redraws = 0;

    Install() {
        fs::create_directories(work);
        fs::create_directories(scenery);
        writeText(work / "demo_LWM.asm", "source");
        // The fake takes the source path from the first argument and writes the .bgl next to it.
        // It puts that path in the content, so a test can tell a freshly compiled file from an
        // older one.
        runner.onRun = [](const ProcessCommand& c) {
            fs::path bgl = c.arguments.at(0);
            writeText(bgl.replace_extension(".bgl"), "compiled " + c.arguments.at(0));
            return ProcessResult{};
        };
    }

    // The output name carries trailing blanks too; they must not reach the file names, which read
    // demo_LWM and not "demo  _LWM".
    InstallSettings settings(bool compile, bool toFs) const {
        // Blanks around the boxes are trimmed for the compiler and the copy.
        return {" " + work.string() + " ", "demo  ", scenery.string(), compile, toFs};
    }

    bool install(bool compile, bool toFs, SourceKind kind = SourceKind::Lwm) {
        // The callback counts redraws, so a test can check that the map is redrawn once after the
        // compiler returns.
        return compileAndInstall(settings(compile, toFs), kind, runner, reporter, [this] { ++redraws; });
    }
};

// installPlan only builds strings, so no folders are needed. The VTP case shows the suffix
// following the source kind in all three file names.
TEST(CompileInstall, PlanNamesTheFilesInWindowsForm) {
    const InstallPlan lwm =
        installPlan({" c:\\varnock ", " demo ", "c:\\fs\\scenery ", true, true}, SourceKind::Lwm);
    EXPECT_EQ(lwm.commandLine(), "c:\\varnock\\bglc.exe c:\\varnock\\demo_LWM.asm");
    EXPECT_EQ(lwm.compiled, "c:\\varnock\\demo_LWM.bgl");
    EXPECT_EQ(lwm.installed, "c:\\fs\\scenery\\demo_LWM.bgl");
    const InstallPlan vtp = installPlan({"w", "o", "s", true, true}, SourceKind::Vtp);
    EXPECT_EQ(vtp.commandLine(), "w\\bglc.exe w\\o_VTP.asm");
    EXPECT_EQ(vtp.installed, "s\\o_VTP.bgl");
}

TEST(CompileInstall, CompilesWaitsRedrawsAndCopiesIntoTheSceneryFolder) {
    Install t;
    EXPECT_TRUE(t.install(true, true));
    ASSERT_EQ(t.runner.calls.size(), 1u);
    const RecordingProcessRunner::Call& call = t.runner.calls[0];
    // The reporter's pump count above zero shows that events were pumped while the runner waited
    // for the compiler.
    EXPECT_TRUE(call.waited);
    EXPECT_EQ(call.command.program, t.work / "bglc.exe");
    EXPECT_EQ(call.command.arguments, std::vector<std::string>{(t.work / "demo_LWM.asm").string()});
    EXPECT_EQ(call.command.window, WindowState::Maximised);
    EXPECT_GT(t.reporter.pumps, 0);
    EXPECT_EQ(t.redraws, 1);
    EXPECT_EQ(readText(t.scenery / "demo_LWM.bgl"), "compiled " + (t.work / "demo_LWM.asm").string());
    EXPECT_TRUE(t.reporter.statuses.empty());
    // The diagnostic line is the plan's command line in Windows form, with backslashes, whatever
    // the platform's own separator.
    EXPECT_EQ(t.reporter.diagnostics,
              std::vector<std::string>{t.work.string() + "\\bglc.exe " + t.work.string() + "\\demo_LWM.asm"});
}

TEST(CompileInstall, ReplacesAnOlderFileInTheSceneryFolder) {
    Install t;
    writeText(t.work / "demo_VTP.asm", "source");
    // A file of the same name already in the scenery folder is overwritten with the new content,
    // not kept.
    writeText(t.scenery / "demo_VTP.bgl", "last week's");
    EXPECT_TRUE(t.install(true, true, SourceKind::Vtp));
    EXPECT_EQ(readText(t.scenery / "demo_VTP.bgl"), "compiled " + (t.work / "demo_VTP.asm").string());
}

TEST(CompileInstall, WithoutCompileNothingRunsOrIsCopied) {
    Install t;
    // A compiled file from an earlier run exists but is never copied, because without COMPILE the
    // function returns before doing anything.
    writeText(t.work / "demo_LWM.bgl", "old");
    for (bool toFs : {false, true}) {
        EXPECT_TRUE(t.install(false, toFs));
        EXPECT_TRUE(t.runner.calls.empty());
        EXPECT_FALSE(fs::exists(t.scenery / "demo_LWM.bgl"));
    }
}

TEST(CompileInstall, CompileWithoutToFsLeavesTheSceneryFolderAlone) {
    Install t;
    EXPECT_TRUE(t.install(true, false));
    EXPECT_TRUE(fs::exists(t.work / "demo_LWM.bgl"));
    EXPECT_FALSE(fs::exists(t.scenery / "demo_LWM.bgl"));
}

// Each failure kind has its own status opening. In each of them the earlier compiled file is put
// back unchanged, and nothing reaches the scenery folder.
TEST(CompileInstall, AFailedCompilerIsReportedAndTheOldFileIsNotCopied) {
    const std::string line = "\\bglc.exe ";
    struct Case {
        ProcessResult result;
        std::string statusStart;
    };
    const Case cases[] = {
        {{ProcessResult::Status::NotStarted, 0, "No such file or directory"},
         "**** Compiler could not be started (No such file or directory): "},
        {{ProcessResult::Status::Exited, 1, {}}, "**** Compile failed (exit code 1): "},
        {{ProcessResult::Status::Crashed, 0, "ended by signal 11"},
         "**** Compile failed (ended by signal 11): "},
    };
    for (const Case& c : cases) {
        Install t;
        writeText(t.work / "demo_LWM.bgl", "from an earlier run");
        // The fake returns the scripted result without writing any BGL.
        t.runner.onRun = [&](const ProcessCommand&) { return c.result; };
        EXPECT_FALSE(t.install(true, true));
        EXPECT_EQ(t.reporter.lastStatus(),
                  c.statusStart + t.work.string() + line + t.work.string() + "\\demo_LWM.asm");
        EXPECT_FALSE(fs::exists(t.scenery / "demo_LWM.bgl"));
        EXPECT_EQ(readText(t.work / "demo_LWM.bgl"), "from an earlier run");
    }
}

// The fake ends cleanly but writes nothing, so only the missing output can reveal the failure. The
// fake also records that the earlier file had been moved aside while it ran.
TEST(CompileInstall, ACompilerThatWritesNothingFailsAndTheEarlierFileIsNotInstalled) {
    Install t;
    writeText(t.work / "demo_LWM.bgl", "from an earlier run");
    writeText(t.scenery / "demo_LWM.bgl", "installed earlier");
    bool earlierFileGoneWhileCompiling = false;
    t.runner.onRun = [&](const ProcessCommand&) {
        earlierFileGoneWhileCompiling = !fs::exists(t.work / "demo_LWM.bgl");
        return ProcessResult{};
    };
    EXPECT_FALSE(t.install(true, true));
    EXPECT_TRUE(earlierFileGoneWhileCompiling);
    EXPECT_EQ(t.reporter.lastStatus(),
              "**** Compile failed, no output written: " + t.work.string() + "\\demo_LWM.bgl");
    EXPECT_EQ(readText(t.scenery / "demo_LWM.bgl"), "installed earlier");
    // Nothing is lost: the earlier compiled file is back, and nothing else is left beside it.
    EXPECT_EQ(readText(t.work / "demo_LWM.bgl"), "from an earlier run");
    // The source and the restored compiled file are the only two entries; no aside copy remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.work), fs::directory_iterator()), 2);
}

TEST(CompileInstall, AFailedCopyIsReported) {
    Install t;
    // With the scenery folder removed, the copy cannot be written.
    fs::remove_all(t.scenery);
    EXPECT_FALSE(t.install(true, true));
    // The message gives the Windows name, then " -> " and the path it stands for on this machine.
    EXPECT_EQ(t.reporter.lastStatus(), "**** Copy failed, could not write " + t.scenery.string() +
                                           "\\demo_LWM.bgl -> " + (t.scenery / "demo_LWM.bgl").string());

    // A scenery folder on a drive: the message says which folder the drive is and how to move it.
    const std::string drive = (t.folder.path() / "drive").string();
    ::setenv("VARNOCK_DRIVE_Q", drive.c_str(), 1);
    InstallSettings onDrive = t.settings(true, true);
    onDrive.sceneryFolder = "q:\\fs2004\\addon scenery\\scenery";
    EXPECT_FALSE(compileAndInstall(onDrive, SourceKind::Lwm, t.runner, t.reporter, [] {}));
    ::unsetenv("VARNOCK_DRIVE_Q");
    EXPECT_EQ(t.reporter.lastStatus(), "**** Copy failed, could not write q:\\fs2004\\addon scenery\\scenery\\demo_LWM.bgl -> " +
                                           drive + "/fs2004/addon scenery/scenery/demo_LWM.bgl (drive Q: is the folder " +
                                           drive + "; set VARNOCK_DRIVE_Q to use another)");
}

} // namespace
} // namespace varnock
