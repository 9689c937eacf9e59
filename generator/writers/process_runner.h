#pragma once

#include "generator/model/reporter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace varnock {

// How a started program's window should come up. Both states are focused.
enum class WindowState { Normal, Maximised };

// X11 has no start-up state a parent can set for a child's window, so the runners hand a
// maximised state to the program in this environment variable, set to "maximised"; our programs
// (the viewer) read it when they first show their window.
inline constexpr const char* kWindowStateVariable = "VT_WINDOW_STATE";

// A program and its arguments, one element per argument. Nothing is ever handed to a shell, so a
// folder such as "addon scenery" needs no quoting and no character of a file name is special.
struct ProcessCommand {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    WindowState window = WindowState::Normal;

    bool operator==(const ProcessCommand&) const = default;
};

struct ProcessResult {
    enum class Status {
        Exited,     // ran and ended with exitCode
        NotStarted, // missing, not executable, or the system refused
        Crashed,    // ended by a signal
        Started,    // started and not waited for
    };
    Status status = Status::Exited;
    int exitCode = 0;
    std::string error; // what went wrong, for the status line

    bool ranCleanly() const { return status == Status::Exited && exitCode == 0; }
    bool started() const { return status != Status::NotStarted; }
};

// Starts outside programs: the compiler, the viewer, the simulator. The window implements it with
// Qt, the batch driver with the plain system calls, tests with a recording fake.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Starts the program and waits for its end, letting `events` pump the user interface
    // meanwhile so the window stays responsive.
    virtual ProcessResult run(const ProcessCommand& command, Reporter& events) = 0;
    // Starts the program and returns at once (Started or NotStarted).
    virtual ProcessResult start(const ProcessCommand& command) = 0;
};

} // namespace varnock
