#pragma once

#include "generator/writers/process_runner.h"

#include <functional>
#include <vector>

namespace varnock {

// For tests: keeps every command it is given and answers with what `onRun` says (a clean exit
// unless told otherwise). `onRun` may also do what the real program would, such as write the
// compiled file.
class RecordingProcessRunner : public ProcessRunner {
public:
    struct Call {
        ProcessCommand command;
        bool waited = false;
    };

    ProcessResult run(const ProcessCommand& command, Reporter& events) override {
        calls.push_back({command, true});
        events.pumpEvents();
        return onRun ? onRun(command) : ProcessResult{};
    }

    ProcessResult start(const ProcessCommand& command) override {
        calls.push_back({command, false});
        return startAnswer;
    }

    std::vector<Call> calls;
    std::function<ProcessResult(const ProcessCommand&)> onRun;
    ProcessResult startAnswer{ProcessResult::Status::Started, 0, {}};
};

} // namespace varnock
