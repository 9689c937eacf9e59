// The simulator link across programs: the generator's RUN FS starts our fs9.exe on the flight
// file it writes, and `tarnbrook --link-status` reads the aircraft back through each link.

#include "generator/model/reporter.h"
#include "generator/writers/posix_process_runner.h"
#include "generator/writers/run_fs.h"
#include "viewer/simlink/simlink_test_support.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using tarnbrook::testing::LinkFolderScope;
using tarnbrook::testing::StandIn;

// status stays -1 when the program could not be started or did not exit normally. output is
// whatever the status file holds afterwards.
struct ProgramRun {
    int status = -1;
    std::string output;
};

// tarnbrook --link-status, with a settings folder of its own so the stored "Position in
// minutes" is the first run's.
ProgramRun linkStatus(const fs::path& scratch) {
    const fs::path program = fs::path(std::getenv("VT_BUILD_DIR")) / "viewer" / "shell" / "tarnbrook";
    const std::string out = (scratch / "status.txt").string();
    // The child gets this process's environment with any XDG_CONFIG_HOME dropped and the scratch
    // one put first. That leaves one such entry.
    std::vector<std::string> environment{"XDG_CONFIG_HOME=" + (scratch / "config").string()};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("XDG_CONFIG_HOME=", 0) != 0)
            environment.emplace_back(*e);
    // envp points into the strings of environment, which must stay alive until the spawn has
    // returned.
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program.string();
    std::string option = "--link-status";
    char* argv[] = {path.data(), option.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only stdout goes to status.txt. The file is truncated at each run, so it holds one run's
    // printing.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    ProgramRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data()) == 0) {
        int status = 0;
        // If waitpid fails or the child dies by a signal, status keeps its -1.
        if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(out);
    run.output.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

// The process ids of the windows in the link folder: "window-PID-N". A simulator started by RUN
// FS is known only by these.
std::vector<pid_t> windowOwners(const fs::path& folder) {
    // A name has to start with "window-" and contain no dot. stoi reads the digits after the
    // prefix and stops at the next '-', so "window-4321-2" gives 4321. A process owning several
    // windows is listed once.
    std::vector<pid_t> owners;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("window-", 0) == 0 && name.find('.') == std::string::npos) {
            const pid_t pid = std::stoi(name.substr(7));
            if (std::find(owners.begin(), owners.end(), pid) == owners.end())
                owners.push_back(pid);
        }
    }
    return owners;
}

class SimulatorPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        if (StandIn::program().empty())
            GTEST_SKIP() << "VT_BUILD_DIR is set by ctest";
        // scratch sits beside the link folder, not inside it. windowOwners and leftovers() then
        // see only what the links themselves create.
        scratch = links.path().string() + ".work";
        fs::create_directories(scratch);
    }
    void TearDown() override {
        // Whatever a failed check left running is stopped before the folder goes.
        for (pid_t owner : windowOwners(links.path())) {
            ::kill(owner, SIGTERM);
            ::waitpid(owner, nullptr, 0);
        }
        // The leftover check runs after the owners are stopped and the scratch folder is gone.
        fs::remove_all(scratch);
        EXPECT_EQ(links.leftovers(), std::vector<std::string>{});
    }

    LinkFolderScope links;
    fs::path scratch;
};

TEST_F(SimulatorPrograms, LinkStatusPrintsThePositionThroughEachLinkInTurn) {
    // Before any simulator runs, the status exits with 1 and a fixed message.
    EXPECT_EQ(linkStatus(scratch).status, 1);
    EXPECT_EQ(linkStatus(scratch).output, "no simulator link\n");

    const fs::path flight = scratch / "flight.flt";
    // S33.5 prints as 33* 30.00' and E151.25 as 151* 15.00', the fraction turned into minutes.
    std::ofstream(flight) << "[SimVars.0]\r\nLatitude=S33.5\r\nLongitude=E151.25\r\nAltitude = 2000";
    // Each StandIn lives for one pass of the loop, so one link is up at a time. The heading of
    // 271.5 shows through every link except fsconnect, which prints 0.0.
    for (const std::string link : {"fsuipc", "fds", "fsconnect"}) {
        StandIn fs9({flight.string(), "--links", link, "--heading", "271.5"});
        ASSERT_TRUE(fs9.ready()) << fs9.log();
        const ProgramRun run = linkStatus(scratch);
        EXPECT_EQ(run.status, 0) << link;
        const std::string name = link == "fsuipc" ? "FSUIPC" : link == "fds" ? "FDSConnection" : "FSConnect";
        const std::string heading = link == "fsconnect" ? "0.0" : "271.5";
        EXPECT_EQ(run.output, "Link: " + name +
                                  "\nLatitude: S33* 30.00'\nLongitude: E151* 15.00'\nHeading: " + heading +
                                  "\n");
    }
}

TEST_F(SimulatorPrograms, RunFsStartsOurSimulatorAtThePointAndTheViewerFindsItThere) {
    const fs::path simulator = scratch / "fs2004";
    fs::create_directories(simulator);
    fs::create_symlink(StandIn::program(), simulator / "fs9.exe");
    std::ofstream(scratch / "Varnock.flt") << "[SimVars.0]\r\nLatitude=N47.0\r\nLongitude=E8.0\r\n.";

    varnock::PosixProcessRunner runner;
    varnock::RecordingReporter reporter;
    // The 0.5 and -0.25 given here come back as N0* 30.00' and W0* 15.00'. The viewer reports this
    // point, not the flight file's N47 E8.
    ASSERT_EQ(varnock::runFs({scratch.string(), simulator.string()}, 0.5, -0.25, runner, reporter),
              varnock::RunFsOutcome::Started)
        << reporter.lastStatus();

    // The simulator comes up on its own time; ask until it answers (or plainly never will).
    ProgramRun run;
    // run starts at status -1, so the loop asks at least once. It waits at most 500 times 10 ms,
    // about 5 seconds.
    for (int i = 0; i < 500 && run.status != 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        run = linkStatus(scratch);
    }
    EXPECT_EQ(run.output, "Link: FSUIPC\nLatitude: N0* 30.00'\nLongitude: W0* 15.00'\nHeading: 0.0\n");

    const std::vector<pid_t> owners = windowOwners(links.path());
    // RUN FS must have started exactly one simulator, and its window is how it is found.
    ASSERT_EQ(owners.size(), 1u);
    ::kill(owners[0], SIGTERM);
    int status = 0;
    EXPECT_EQ(::waitpid(owners[0], &status, 0), owners[0]);
    // The simulator has to exit normally with status 0 on SIGTERM.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
