#pragma once

#include "generator/writers/process_runner.h"

#include <sys/types.h>

#include <vector>

namespace varnock {

// The process runner of the batch driver: programs are spawned with their argument list and
// waited for by polling, so the caller's event pump still runs. There is no window to arrange, so
// the window state is not used.
class PosixProcessRunner : public ProcessRunner {
public:
    ProcessResult run(const ProcessCommand& command, Reporter& events) override;
    ProcessResult start(const ProcessCommand& command) override;

private:
    // Programs started without waiting are reaped once they have ended, so none is left behind
    // as a zombie while the generator runs on.
    void reapFinished();

    std::vector<pid_t> unwaited_;
};

} // namespace varnock
