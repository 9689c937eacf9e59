#pragma once

#include "generator/model/reporter.h"
#include "generator/shell/generator_state.h"
#include "generator/writers/lwm_writer.h"

#include <functional>
#include <string>

namespace varnock {

// The source file WRITE VTP writes, as the user knows it: the working folder, "\", the trimmed
// output base name and "_VTP.asm" (the same name the compiler is given).
std::string vtpSourceName(const ProjectSettings& settings);

struct VtpCommandHooks {
    // The map, which marks the first entry of every group written; the batch has none.
    std::function<void(const MapDot&)> drawDot;
};

// WRITE VTP on the state: the selected LOD8 cells written from the store into the VTP source
// file, the timing on the status line. False when the file could not be written: the status line
// says so and the previous file is left as it was.
bool writeVtpCommand(GeneratorState& state, Reporter& reporter, const VtpCommandHooks& hooks = {});

} // namespace varnock
