#include "generator/writers/posix_process_runner.h"

#include <spawn.h>
#include <string_view>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace varnock {

namespace {

// Starts the program; the pid, or the reason it could not start.
ProcessResult spawn(const ProcessCommand& command, pid_t& pid) {
    const std::string program = command.program.string();
    std::vector<std::string> words{program};
    words.insert(words.end(), command.arguments.begin(), command.arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    // The environment as it is, with the window state set for a maximised start and taken out
    // otherwise, so the state never leaks on from our own parent.
    const std::string prefix = std::string(kWindowStateVariable) + "=";
    std::string maximised = prefix + "maximised";
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).substr(0, prefix.size()) != prefix)
            envp.push_back(*e);
    if (command.window == WindowState::Maximised)
        envp.push_back(maximised.data());
    envp.push_back(nullptr);

    // posix_spawn, not posix_spawnp: the program is the file named, never one found on PATH.
    const int error = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data());
    if (error != 0)
        return {ProcessResult::Status::NotStarted, 0, std::strerror(error)};
    return {ProcessResult::Status::Started, 0, {}};
}

ProcessResult ended(int status) {
    if (WIFEXITED(status))
        return {ProcessResult::Status::Exited, WEXITSTATUS(status), {}};
    const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return {ProcessResult::Status::Crashed, 0, std::string("ended by signal ") + std::to_string(signal)};
}

} // namespace

ProcessResult PosixProcessRunner::run(const ProcessCommand& command, Reporter& events) {
    reapFinished();
    pid_t pid = 0;
    ProcessResult result = spawn(command, pid);
    if (!result.started())
        return result;

    // Poll rather than block, so the caller's events are pumped while the program runs. The
    // interval grows so a short compile is seen at once and a long one costs nothing.
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return ended(status);
        if (r < 0 && errno != EINTR)
            return {ProcessResult::Status::Crashed, 0,
                    std::string("lost track of it: ") + std::strerror(errno)};
        events.pumpEvents();
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
}

ProcessResult PosixProcessRunner::start(const ProcessCommand& command) {
    reapFinished();
    pid_t pid = 0;
    ProcessResult result = spawn(command, pid);
    if (result.started())
        unwaited_.push_back(pid);
    return result;
}

void PosixProcessRunner::reapFinished() {
    std::erase_if(unwaited_, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

} // namespace varnock
