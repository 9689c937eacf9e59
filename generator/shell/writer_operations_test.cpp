/*
 * Tests the glue between settings, writers and compiling. It checks which boxes each launch step
 * reads, that compiling follows only a file that was written, and that RUN FS saves settings
 * before starting. It also checks that the batch OPs stop with exit code 1 on a failed compile or
 * copy, and that AUTO RUN matches the OPs run separately. Compilers are small shell scripts named
 * bglc.exe, written into a copy of the demo sample in a temporary folder.
 */
#include "generator/shell/writer_operations.h"

#include "generator/shell/batch_driver.h"
#include "generator/shell/test_folder.h"
#include "generator/writers/recording_process_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace varnock {
namespace {

namespace fs = std::filesystem;

TEST(WriterOperations, LaunchStepsReadTheirOwnBoxes) {
    ProjectSettings s;
    s.main.workingFolder = "c:\\work";
    s.main.outputFile = "out";
    s.main.sceneryBglPath = "c:\\scenery";
    s.main.flightSimulatorPath = "c:\\fs9";
    s.mainWindow.compile = true;
    s.mainWindow.toFs = false;
    s.mainWindow.fullScreen = true;
    const InstallSettings install = installSettings(s);
    EXPECT_EQ(installPlan(install, SourceKind::Vtp).commandLine(),
              "c:\\work\\bglc.exe c:\\work\\out_VTP.asm");
    EXPECT_EQ(installPlan(install, SourceKind::Vtp).installed, "c:\\scenery\\out_VTP.bgl");
    EXPECT_TRUE(install.compile);
    EXPECT_FALSE(install.toFs);
    const ViewerSettings viewer = viewerSettings(s);
    EXPECT_EQ(viewer.workingFolder, "c:\\work");
    EXPECT_EQ(viewer.outputName, "out");
    EXPECT_TRUE(viewer.fullScreen);
    EXPECT_EQ(runFsSettings(s).simulatorFolder, "c:\\fs9");

    TerrainPanel terrain;
    terrain.boxes[4] = "51.25"; // Text14
    terrain.boxes[5] = "-0.5";  // Text15
    EXPECT_EQ(terrainRunFsPosition(terrain), std::make_pair(51.25, -0.5));
}

// Writers that only note that they ran and write a source file, as the real ones do.
struct FakeWriters {
    std::vector<std::string> ran;
    bool lwmWrites = true;

    SourceWriters writers() {
        // writer builds one fake SourceWriter per suffix; a null writes pointer means that writer
        // never fails, so only LWM can be made to fail.
        auto writer = [this](std::string suffix, bool* writes) {
            return [this, suffix, writes](GeneratorState& state, Reporter& reporter, const MapHooks&,
                                          const std::function<bool()>& compileAndCopy) {
                ran.push_back(suffix);
                // The flag is read through a pointer when the writer runs, so changing lwmWrites
                // affects writers already made.
                if (writes && !*writes) {
                    reporter.status("could not write " + suffix);
                    return false;
                }
                // The file holds just its suffix, so after a copying compiler the installed BGL's
                // text shows which writer made it.
                std::ofstream(fs::path(state.settings.main.workingFolder) /
                              (state.settings.main.outputFile + suffix))
                    << suffix;
                // Like the real writers, the fake calls compileAndCopy only after its file is
                // written.
                return compileAndCopy();
            };
        };
        return {writer("_LWM.asm", &lwmWrites), writer("_VTP.asm", nullptr)};
    }
};

TEST(WriterOperations, WriteThenCompileOnlyWhenTheFileWasWritten) {
    TestFolder folder;
    GeneratorState state;
    state.settings.main.workingFolder = folder.path().string();
    state.settings.main.outputFile = "demo";
    state.settings.mainWindow.compile = true;
    FakeWriters fake;
    RecordingProcessRunner runner;
    // The recording runner executes nothing. This stands in for bglc.exe by writing the .bgl
    // beside the source it is given, so the copy step finds it.
    runner.onRun = [](const ProcessCommand& c) {
        fs::path bgl = c.arguments.at(0);
        std::ofstream(bgl.replace_extension(".bgl")) << "compiled";
        return ProcessResult{};
    };
    RecordingReporter reporter;
    int redraws = 0;

    EXPECT_TRUE(
        writeAndInstall(state, SourceKind::Vtp, fake.writers(), runner, reporter, {[&] { ++redraws; }, {}}));
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].command.arguments,
              std::vector<std::string>{(folder.path() / "demo_VTP.asm").string()});
    // The redraw hook reaches compile and install, and one compile gives one redraw.
    EXPECT_EQ(redraws, 1);

    fake.lwmWrites = false;
    // With the LWM writer failing, compile must not run, so the runner's call count stays at one.
    EXPECT_FALSE(writeAndInstall(state, SourceKind::Lwm, fake.writers(), runner, reporter));
    EXPECT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(reporter.lastStatus(), "could not write _LWM.asm");
}

TEST(WriterOperations, RunFsSavesTheSettingsBeforeTheFlight) {
    TestFolder folder;
    folder.write("Varnock.flt", "[flight]\r\n ");
    GeneratorState state;
    state.settings.main.workingFolder = folder.path().string();
    state.settings.main.projectName = "saved before the flight";
    RecordingProcessRunner runner;
    RecordingReporter reporter;
    EXPECT_EQ(runFsCommand(state, 0.5, -0.25, runner, reporter), RunFsOutcome::Started);
    EXPECT_EQ(folder.read("settings/Varnock.ini").substr(0, 25), "saved before the flight\r\n");
    // The flight file VarnockA.flt is made from Varnock.flt with the position added: 0.5 and -0.25
    // become N0.5 and W0.25.
    EXPECT_EQ(folder.read("VarnockA.flt"), "[flight]\r\nLatitude=N0.5\r\nLongitude=W0.25\r\nAltitude = 2000");

    fs::remove_all(folder.path() / "settings");
    // A plain file named settings keeps the save from writing its settings file, so the save fails
    // and nothing is started.
    std::ofstream(folder.path() / "settings") << "a file where the folder should be";
    RecordingProcessRunner notRun;
    EXPECT_EQ(runFsCommand(state, 0.5, -0.25, notRun, reporter), RunFsOutcome::SettingsNotSaved);
    EXPECT_TRUE(notRun.calls.empty());
}

std::string lastLine(const std::string& text) {
    // Trailing newlines are skipped, then the text after the last newline before them is taken.
    // For example, "a\nb\n\n" gives "b", and text with no newline is returned from its start.
    const std::size_t end = text.find_last_not_of('\n');
    const std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// The batch OPs on the sample project's bitmap, with a compiler that is a small script doing what
// bglc.exe does on success (the BGL beside the source) or failing, and the batch's exit code.
struct BatchRun {
    TestFolder folder;
    FakeWriters fake;
    std::map<std::string, BatchOperation> operations;
    std::ostringstream out, err;

    BatchRun() {
        // The demo sample is copied so every run writes into a folder of its own.
        fs::copy(fs::path(VT_SOURCE_DIR) / "samples" / "demo", folder.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::create_directories(folder.path() / "scenery");
        addWriterOperations(operations, fake.writers());
    }

    void compiler(const std::string& body) {
        // A shell line makes the runner execute the script; owner_all gives it the execute bit.
        std::ofstream(folder.path() / "bglc.exe") << "#!/bin/sh\n" << body << "\n";
        fs::permissions(folder.path() / "bglc.exe", fs::perms::owner_all);
    }

    int run(const std::vector<std::string>& ops) {
        std::vector<std::string> args{"--batch", "--workdir", folder.path().string()};
        args.insert(args.end(), ops.begin(), ops.end());
        // --workdir points the batch at this folder, and the OPs follow in the order given.
        return runBatchWith(operations, args, out, err);
    }
};

TEST(WriterOperations, AutoRunCompilesAndInstallsBothFiles) {
    BatchRun b;
    // The script copies x.asm to x.bgl, as a successful compile leaves it.
    b.compiler("cp \"$1\" \"${1%.asm}.bgl\"");
    EXPECT_EQ(b.run({"auto-run"}), 0) << b.out.str() << b.err.str();
    // The fake writers leave vtpBesideLwm false, so both run in turn on this thread, LWM first.
    EXPECT_EQ(b.fake.ran, (std::vector<std::string>{"_LWM.asm", "_VTP.asm"}));
    EXPECT_EQ(b.folder.read("scenery/demo_LWM.bgl"), "_LWM.asm");
    EXPECT_EQ(b.folder.read("scenery/demo_VTP.bgl"), "_VTP.asm");
    // rfind at position 0 returning 0 means the last line starts with AUTO RUN's closing message.
    EXPECT_EQ(lastLine(b.out.str()).rfind("Finished reading data and writing ASM files....", 0), 0u)
        << b.out.str();
}

TEST(WriterOperations, BatchExitsWithOneWhenTheCompilerOrTheCopyFails) {
    struct Case {
        const char* compiler; // script body; empty: no bglc.exe at all
        bool sceneryFolder;
        const char* status;
    };
    // One case for each failure: no compiler at all, a compiler that exits with 1, and a good
    // compile with no scenery folder to copy into.
    const Case cases[] = {
        {"", true, "**** Compiler could not be started (No such file or directory): "},
        {"echo 'demo_LWM.asm:3: unknown macro' >&2; exit 1", true, "**** Compile failed (exit code 1): "},
        {"cp \"$1\" \"${1%.asm}.bgl\"", false, "**** Copy failed, could not write scenery\\demo_LWM.bgl"},
    };
    for (const Case& c : cases) {
        BatchRun b;
        if (*c.compiler)
            b.compiler(c.compiler);
        if (!c.sceneryFolder)
            fs::remove_all(b.folder.path() / "scenery");
        EXPECT_EQ(b.run({"write-lwm", "write-vtp"}), 1) << c.compiler;
        EXPECT_NE(b.out.str().find(c.status), std::string::npos) << b.out.str();
        // The batch stops at the first failing OP, so write-vtp never runs.
        EXPECT_EQ(b.fake.ran, std::vector<std::string>{"_LWM.asm"}) << "write-vtp ran after a failure";
        EXPECT_FALSE(fs::exists(b.folder.path() / "scenery" / "demo_LWM.bgl"));
    }
}

std::uint32_t word(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    // Four bytes at `at`, read little-endian: bytes 01 02 03 04 give 0x04030201.
    for (std::size_t k = 0; k < 4; ++k)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(at + k))) << (8 * k);
    return v;
}

// AUTO RUN makes the VTP text on a second thread while WRITE LWM runs: the same files and the
// same messages, in the same order, as READ DATA, WRITE LWM and WRITE VTP one after the other.
TEST(WriterOperations, AutoRunWritesWhatTheOpsWriteOneAfterAnother) {
    struct Run {
        TestFolder folder;
        std::map<std::string, BatchOperation> operations;
        std::ostringstream out, err;
        int code = -1;

        explicit Run(const std::vector<std::string>& ops, const std::string& compiler = "cp \"$1\" \"${1%.asm}.bgl\"") {
            fs::copy(fs::path(VT_SOURCE_DIR) / "samples" / "demo", folder.path(),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            fs::create_directories(folder.path() / "scenery");
            std::ofstream(folder.path() / "bglc.exe") << "#!/bin/sh\n" << compiler << "\n";
            fs::permissions(folder.path() / "bglc.exe", fs::perms::owner_all);
            // The read-in OPs are added too, so the separate run can start with read.
            addReadInOperations(operations);
            // standardWriters asks AUTO RUN for the VTP text beside WRITE LWM, which is the path
            // this test compares.
            addWriterOperations(operations, standardWriters());
            std::vector<std::string> args{"--batch", "--workdir", folder.path().string()};
            args.insert(args.end(), ops.begin(), ops.end());
            code = runBatchWith(operations, args, out, err);
        }
        // The lines printed, every number as #: the timings differ from run to run.
        std::vector<std::string> lines() const {
            const std::string text = out.str();
            std::string masked;
            for (std::size_t k = 0; k < text.size();) {
                // Takes the run of digits and dots starting at k; if k holds another character,
                // the run is empty.
                const std::size_t end = text.find_first_not_of("0123456789.", k);
                const std::string run = text.substr(k, end == std::string::npos ? std::string::npos : end - k);
                if (run.empty()) {
                    // A character outside the set is copied as it is.
                    masked += text[k++];
                    continue;
                }
                // A run with a digit becomes one "#", while dots alone are kept: "ASM.... 1.5
                // seconds" becomes "ASM.... # seconds".
                masked += run.find_first_of("0123456789") == std::string::npos ? run : "#";
                k += run.size();
            }
            std::vector<std::string> result;
            std::istringstream in(masked);
            for (std::string line; std::getline(in, line);)
                result.push_back(line);
            return result;
        }
    };
    const Run together({"auto-run"});
    const Run apart({"read", "write-lwm", "write-vtp"});
    ASSERT_EQ(together.code, 0) << together.out.str() << together.err.str();
    ASSERT_EQ(apart.code, 0) << apart.out.str() << apart.err.str();
    for (const char* name : {"demo_LWM.asm", "demo_VTP.asm", "scenery/demo_LWM.bgl", "scenery/demo_VTP.bgl"}) {
        // The size check makes sure both runs really wrote something before their files are
        // compared.
        EXPECT_GT(together.folder.read(name).size(), 100u) << name;
        EXPECT_EQ(together.folder.read(name), apart.folder.read(name)) << name;
    }
    std::vector<std::string> lines = together.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("Finished reading data and writing ASM files....", 0), 0u);
    // The last line is AUTO RUN's own total; every line before it must match the separate OPs line
    // for line.
    lines.pop_back();
    EXPECT_EQ(lines, apart.lines());

    // When the LWM file fails to compile, AUTO RUN stops there: the VTP text made beside it is
    // neither put in place nor reported, and its temporary file is gone.
    const Run failed({"auto-run"}, "exit 1");
    EXPECT_EQ(failed.code, 1);
    // No "VTP" anywhere in the output shows that the draft's deferred messages were never
    // replayed.
    EXPECT_EQ(failed.out.str().find("VTP"), std::string::npos) << failed.out.str();
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(failed.folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected;
    for (const auto& entry : fs::directory_iterator(apart.folder.path()))
        if (entry.path().filename() != "demo_VTP.asm" && entry.path().extension() != ".bgl")
            expected.push_back(entry.path().filename().string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}


// The whole chain with the program's own writers and our bglc.exe from the build tree: the sample
// project read in, both sources written, compiled and installed.
TEST(WriterOperations, AutoRunOnTheSampleProjectWithOurCompiler) {
    const char* build = std::getenv("VT_BUILD_DIR");
    const fs::path compiler = fs::path(build ? build : "") / "standins" / "bglc" / "bglc.exe";
    // Without a built compiler in VT_BUILD_DIR, the test is skipped instead of failed.
    if (!build || !fs::exists(compiler))
        GTEST_SKIP() << "bglc.exe is not built in VT_BUILD_DIR";
    TestFolder folder;
    fs::copy(fs::path(VT_SOURCE_DIR) / "samples" / "demo", folder.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(folder.path() / "scenery");
    fs::copy_file(compiler, folder.path() / "bglc.exe");

    std::ostringstream out, err;
    ASSERT_EQ(runBatch({"--batch", "auto-run"}, out, err), 0) << out.str() << err.str();
    EXPECT_EQ(lastLine(out.str()).rfind("Finished reading data and writing ASM files....", 0), 0u)
        << out.str();
    struct Expected {
        const char* name;
        std::size_t sectionOffset; // where the terrain header points at the file's section
    };
    for (const Expected& e : {Expected{"demo_LWM.bgl", 0xa8 + 0x38}, Expected{"demo_VTP.bgl", 0xa8 + 0x3c}}) {
        const std::string compiled = folder.read(e.name);
        ASSERT_GT(compiled.size(), 0x110u) << e.name;
        // The installed copy must match the compiled file byte for byte.
        EXPECT_EQ(folder.read("scenery/" + std::string(e.name)), compiled) << e.name;
        EXPECT_EQ(word(compiled, 0x76), 0x87654321u) << e.name;
        // A zero word where the terrain header points at the section means the compiler left that
        // file's section out.
        EXPECT_NE(word(compiled, e.sectionOffset), 0u) << e.name << " has no section";
    }
}

} // namespace
} // namespace varnock
