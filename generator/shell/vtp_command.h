#pragma once

#include "generator/model/reporter.h"
#include "generator/shell/generator_state.h"
#include "generator/model/clock.h"
#include "generator/model/text_out.h"
#include "generator/writers/lwm_writer.h"
#include "generator/writers/vtp_writer.h"

#include <functional>
#include <memory>
#include <optional>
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

// WRITE VTP in two halves, so that the text can be made on another thread while WRITE LWM runs:
// the draft writes the whole text to the temporary file from the store, the settings and the
// given line type (read into as the writer reads records), and reads nothing else of the state;
// the finish draws the dots, puts the file in place and says so, as WRITE VTP does.
struct VtpDraft {
    std::string name;
    std::unique_ptr<FileTextOut> file;
    VtpSource source;
    double started = 0;
    std::optional<double> written; // when the text was done, if timed apart from the finish
};
VtpDraft draftVtp(const GeneratorState& state, LineType& current, Clock& clock, Reporter& reporter);
bool finishVtp(GeneratorState& state, VtpDraft& draft, Reporter& reporter, const VtpCommandHooks& hooks = {});

} // namespace varnock
