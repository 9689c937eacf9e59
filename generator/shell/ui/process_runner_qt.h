#pragma once

#include "generator/writers/process_runner.h"

namespace varnock {

// The window's process runner: QProcess with the argument list. While a program is waited for,
// the window's events are pumped through the reporter so it stays responsive, and what the program
// writes to its error output (the compiler's messages) goes to the diagnostics list. Qt cannot
// size another program's window on this system, so the window state is left to that program.
class QtProcessRunner : public ProcessRunner {
public:
    ProcessResult run(const ProcessCommand& command, Reporter& events) override;
    ProcessResult start(const ProcessCommand& command) override;
};

} // namespace varnock
