#pragma once

#include "generator/model/clock.h"
#include "generator/model/reporter.h"

#include <functional>

namespace varnock {

// The steps of AUTO RUN. Each step shows its own messages and answers false when it failed.
struct AutoRunSteps {
    std::function<bool()> readIn;
    std::function<void()> redrawMap;
    std::function<bool()> writeLwm; // WRITE LWM with its compile and copy
    std::function<bool()> writeVtp; // WRITE VTP with its compile and copy
};

// AUTO RUN: read-in, map redraw, WRITE LWM, WRITE VTP, then "Finished reading data and writing
// ASM files...." with the elapsed seconds. It stops at the first step that failed, leaving that
// step's message on the status line: files written from an old store, or a finish message after a
// failed compile, would tell the user something that did not happen.
bool autoRun(const AutoRunSteps& steps, Clock& clock, Reporter& reporter);

} // namespace varnock
