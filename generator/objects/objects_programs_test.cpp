// The generator's object files handed to our own outside programs, as CALL AIRPORT and the
// dynamic compile hand them: airport.exe must accept the .apt files and bglc.exe must assemble
// the dynamic source. The programs share no code with the generator, so each checks the other.

#include "generator/model/random_source.h"
#include "generator/model/reporter.h"
#include "generator/model/test_bitmap.h"
#include "generator/objects/call_airport.h"
#include "generator/objects/culling_grid.h"
#include "generator/objects/object_pass.h"
#include "generator/objects/objects_test_store.h"
#include "generator/objects/write_object_files.h"
#include "generator/writers/posix_process_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, passed on to each spawned program.
extern char** environ;

namespace varnock {
namespace {

namespace fs = std::filesystem;

// Empty when VT_BUILD_DIR is unset, in which case every test here is skipped.
fs::path buildFolder() {
    const char* build = std::getenv("VT_BUILD_DIR");
    return build ? fs::path(build) : fs::path();
}

struct ProgramRun {
    // Stays -1 when the spawn fails or the child does not exit normally.
    int status = -1;
    std::string errors;
};

// Started with an argument list, standard error into a file.
ProgramRun runProgram(const fs::path& program, const fs::path& argument, const fs::path& errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncated for each run, so errors holds only this run's messages.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Standard output is discarded. Only the exit status and standard error are checked.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string p = program.string();
    const std::string a = argument.string();
    // posix_spawn takes non-const char pointers. p and a outlive the call, so the pointers stay
    // valid.
    char* argv[] = {const_cast<char*>(p.c_str()), const_cast<char*>(a.c_str()), nullptr};
    ProgramRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, p.c_str(), &actions, nullptr, argv, environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read even when the spawn failed, so a failing check can print what there is.
    run.errors = test::readText(errors);
    return run;
}

class ObjectPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        if (buildFolder().empty())
            GTEST_SKIP() << "VT_BUILD_DIR is set by ctest";
        // The user's working folder holds bglc.exe with the dyn_header.inc of its toolkit.
        for (const char* file : {"bglc.exe", "dyn_header.inc"})
            fs::copy_file(buildFolder() / "standins" / "bglc" / file, work / file);
        // The scenery folder must exist before the compiled dynamic file is copied into it.
        fs::create_directories(settings.sceneryFolder);

        // The three lines use colour indexes 4, 5 and 6, matching the assignments set below.
        objects.addEastLine(4, 400);
        objects.addLine(5, 300, -1.1, 51.45, 0.0003, 0.0004);
        objects.addLine(6, 150, -0.9, 51.4, 0, 0.0005);
        // One assignment mixes a static definition with two dynamic ones, so one run feeds both
        // the .apt files and the dynamic source.
        assignments[4] =
            "TREES_1\\TRST20_3.API 200 3 10,25 both 100,220 2,3 3,8 20,60 23,66 10,38 17,20 small "
            "housez dyn_12345678 30 20 30 right 1 200 0 cars on the roadz"
            "dyn_11111111_22222222_33333333_44444444 10 15 30 left 0 50 5z";
        assignments[5] = "building 20 1 5,10 left 1,3 1,2 1,4 1,9 1,9 1,9 1,9 1,9 1,9 barnz"
                         "dyn_LIB_car 20 0 20 left 1 300 0 parked carsz";
        assignments[6] = "dyn_train123456789 6 30 0 right 1 0 0 goods trainz";
        settings.dynamicObjects = true;
    }

    test::TempFolder folder;
    fs::path work = folder.path();
    test::ObjectStore objects;
    test::Assignments assignments;
    ObjectPassSettings settings = test::staticSettings(work);
    ObjectCulling culling;
    RecordingReporter reporter;
    PosixProcessRunner runner;
    SeededRandomSource random{17};
};

TEST_F(ObjectPrograms, AirportAcceptsTheStaticFilesAndBglcAssemblesTheDynamicOne) {
    const ObjectPassResult r =
        runObjectPass(objects.store, assignments, settings, wholeFrameTile(settings.frame), culling, random,
                      runner, reporter);
    ASSERT_TRUE(r.succeeded) << reporter.lastStatus();
    EXPECT_GT(r.staticObjects, 300);
    EXPECT_EQ(r.dynamicObjects, 66);
    const std::string installed = test::readText(settings.sceneryFolder / "demo_dyn_path_0_0.bgl");
    // The copied file must start with the bytes that bglc.exe writes.
    EXPECT_EQ(installed.substr(0, 4), "VDYN");

    // The .apt files are numbered from 1 to aptFiles, and each is handed to airport.exe on its
    // own.
    for (int n = 1; n <= r.aptFiles; ++n) {
        const fs::path file = aptFile(work, "demo", n);
        const ProgramRun run =
            runProgram(buildFolder() / "standins" / "airport" / "airport.exe", file, work / "errors.txt");
        EXPECT_EQ(run.status, 0) << file << ": " << run.errors;
    }
}

TEST_F(ObjectPrograms, AirportRefusesADamagedCopyAtTheDamagedLine) {
    ASSERT_TRUE(runObjectPass(objects.store, assignments, settings, wholeFrameTile(settings.frame), culling,
                              random, runner, reporter)
                    .succeeded);
    std::string apt = test::readText(work / "demo_apt.apt");
    // Line 27 is the first object's POSY.
    std::size_t at = 0;
    for (int line = 1; line < 27; ++line)
        at = apt.find("\r\n", at) + 2;
    ASSERT_EQ(apt.compare(at, 8, "-POSY = "), 0) << apt.substr(at, 20);
    // Inserting "north " after "-POSY = " makes the value a word, which airport.exe must refuse.
    apt.insert(at + 8, "north ");
    std::ofstream(work / "damaged.apt", std::ios::binary) << apt;

    const ProgramRun run = runProgram(buildFolder() / "standins" / "airport" / "airport.exe",
                                      work / "damaged.apt", work / "errors.txt");
    EXPECT_EQ(run.status, 1);
    // The message must begin with the file, the line number 27 and the offending word.
    EXPECT_EQ(
        run.errors.rfind((work / "damaged.apt").string() + ":27: POSY: expected a number, not 'north'", 0),
        0u)
        << run.errors;
}

TEST_F(ObjectPrograms, ACompilerErrorStopsTheCopyAndIsReported) {
    // A name whose id is no hexadecimal number: bglc.exe refuses the line and nothing is copied.
    assignments[6] = "dyn_GHIJKLMN 1 30 0 right 1 0 0z";
    const ObjectPassResult r =
        runObjectPass(objects.store, assignments, settings, wholeFrameTile(settings.frame), culling, random,
                      runner, reporter);
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(reporter.lastStatus().find("**** Compile failed (exit code 1): "), 0u) << reporter.lastStatus();
    EXPECT_FALSE(fs::exists(settings.sceneryFolder / "demo_dyn_path_0_0.bgl"));
    // Neither the installed copy nor a compiled file beside the source may exist after the failed
    // compile.
    EXPECT_FALSE(fs::exists(work / "dynamic_objects" / "created_path_0_0.bgl"));
}

// Column 0 of a list file: the line-type records (4 columns by 301 rows, each string a 16-bit
// length and its bytes, the column varying fastest).
LineTypeTable lineTypesOf(const std::string& listFile) {
    LineTypeTable table;
    std::size_t at = 0;
    for (int row = 0; row < LineTypeTable::kRows; ++row) {
        // Reading stops when fewer than two bytes remain, so a short file leaves the later records
        // empty.
        for (int column = 0; column < 4 && at + 2 <= listFile.size(); ++column) {
            // The length is little-endian: bytes 0x05 0x00 give 5, and the next string starts 7
            // bytes later.
            const std::size_t n =
                static_cast<unsigned char>(listFile[at]) | static_cast<unsigned char>(listFile[at + 1]) << 8;
            if (column == 0)
                table.records[static_cast<std::size_t>(row)] = listFile.substr(at + 2, n);
            at += 2 + n;
        }
    }
    return table;
}

// The assignment lines of samples/demo/object_assignments.txt: "index<TAB>assignment".
test::Assignments sampleAssignments(const std::string& text) {
    test::Assignments assignments;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Lines without a tab are skipped. The text before the tab must parse as an index within
        // the assignment table.
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos)
            assignments[static_cast<std::size_t>(std::stoi(line.substr(0, tab)))] = line.substr(tab + 1);
    }
    return assignments;
}

TEST_F(ObjectPrograms, SampleProjectsObjectsAreWrittenCompiledAndAccepted) {
    const fs::path sample = fs::path(VT_SOURCE_DIR) / "samples" / "demo";
    // The sample project is copied into the temporary working folder, so the test never writes
    // into the source tree.
    fs::copy(sample, work, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    LineTypeTable table = lineTypesOf(test::readText(work / "settings" / "Varnock.dat"));
    const test::Assignments sampleObjects =
        sampleAssignments(test::readText(work / "object_assignments.txt"));
    ASSERT_FALSE(sampleObjects[4].empty());

    MapPointStore store(100000);
    ReadInWorkspace workspace;
    ReadInStages stages = standardReadInStages(true);
    // This stage fills culling with the grid that runObjectPass copies for its own culling.
    addObjectCullingStage(stages, culling, 1);
    ReadInParameters p;
    p.frame = {51.5, -1.0, 0.5, 0.3};
    p.box = {0, 99999, 0, 99999};
    p.objectCulling = true;
    p.bitmap = work / "bitmaps" / "demo.bmp";
    ScriptedClock clock{1.0};
    // Read-in fills the store from the sample bitmap, using the line types of the sample's list
    // file.
    ASSERT_TRUE(readIn(p, store, table, workspace, stages, reporter, clock, random).succeeded())
        << reporter.lastStatus();

    // The frame now carries the bitmap's width and height as well, 400 by 300, for the density
    // map.
    settings.frame = {51.5, -1.0, 0.5, 0.3, 400, 300};
    settings.densityBitmap = true;
    settings.cull = true;
    settings.cullAmount = 1;
    settings.dynamic = {0.5, 20};
    const ObjectPassResult r = runObjectPass(store, sampleObjects, settings, wholeFrameTile(settings.frame),
                                             culling, random, runner, reporter);
    ASSERT_TRUE(r.succeeded) << reporter.lastStatus();
    // The status must not report a missing density bitmap, so the DENSITY BMP path was really
    // exercised.
    EXPECT_EQ(std::count(reporter.statuses.begin(), reporter.statuses.end(), "Objects bitmap not found!"), 0);
    EXPECT_GT(r.staticObjects, 100);
    EXPECT_GT(r.dynamicObjects, 10);
    EXPECT_EQ(test::readText(settings.sceneryFolder / "demo_dyn_path_0_0.bgl").substr(0, 4), "VDYN");
    for (int n = 1; n <= r.aptFiles; ++n) {
        const ProgramRun run = runProgram(buildFolder() / "standins" / "airport" / "airport.exe",
                                          aptFile(work, "demo", n), work / "errors.txt");
        EXPECT_EQ(run.status, 0) << run.errors;
    }
}

} // namespace
} // namespace varnock
