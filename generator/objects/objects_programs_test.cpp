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
#include "generator/writers/posix_process_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace varnock {
namespace {

namespace fs = std::filesystem;

fs::path buildFolder() {
    const char* build = std::getenv("VT_BUILD_DIR");
    return build ? fs::path(build) : fs::path();
}

struct ProgramRun {
    int status = -1;
    std::string errors;
};

// Started with an argument list, standard error into a file.
ProgramRun runProgram(const fs::path& program, const fs::path& argument, const fs::path& errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string p = program.string();
    const std::string a = argument.string();
    char* argv[] = {const_cast<char*>(p.c_str()), const_cast<char*>(a.c_str()), nullptr};
    ProgramRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, p.c_str(), &actions, nullptr, argv, environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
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
        fs::create_directories(settings.sceneryFolder);

        objects.addEastLine(4, 400);
        objects.addLine(5, 300, -1.1, 51.45, 0.0003, 0.0004);
        objects.addLine(6, 150, -0.9, 51.4, 0, 0.0005);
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
    EXPECT_EQ(installed.substr(0, 4), "VDYN");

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
    apt.insert(at + 8, "north ");
    std::ofstream(work / "damaged.apt", std::ios::binary) << apt;

    const ProgramRun run = runProgram(buildFolder() / "standins" / "airport" / "airport.exe",
                                      work / "damaged.apt", work / "errors.txt");
    EXPECT_EQ(run.status, 1);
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
    EXPECT_FALSE(fs::exists(work / "dynamic_objects" / "created_path_0_0.bgl"));
}

} // namespace
} // namespace varnock
