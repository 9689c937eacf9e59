/*
 * Writes the VTP source in two halves. draftVtp puts the store, line types, selected LOD8 cells
 * and the first three colour bars into the writer's input and streams the text into a FileTextOut.
 * finishVtp draws the dots, commits the file and reports the time. writeVtpCommand runs both
 * halves back to back on the state's own clock.
 */
#include "generator/shell/vtp_command.h"

#include "generator/model/native_path.h"
#include "generator/model/number_format.h"
#include "generator/model/text_out.h"
#include "generator/shell/lod8_selection.h"
#include "generator/writers/compile_install.h"
#include "generator/writers/vtp_writer.h"

namespace varnock {

std::string vtpSourceName(const ProjectSettings& settings) {
    // Only the plan's source name is taken, so the compile and to-FS flags are passed as false.
    return installPlan({settings.main.workingFolder, settings.main.outputFile, settings.main.sceneryBglPath,
                        false, false},
                       SourceKind::Vtp)
        .source;
}

VtpDraft draftVtp(const GeneratorState& state, LineType& current, Clock& clock, Reporter& reporter) {
    VtpDraft draft;
    draft.started = clock.secondsSinceMidnight();
    const ProjectSettings& settings = state.settings;
    const auto& bars = settings.tools.colourBars;
    const VtpWriterInput input{state.store,
                               state.lineTypes,
                               current,
                               selectedLod8Cells(state.store.n8, lod8Selection(settings.lod8)),
                               {bars[0], bars[1], bars[2]}};
    draft.name = vtpSourceName(settings);
    // The text goes to the file as it is made; the old file is replaced only once all of it has.
    draft.file = std::make_unique<FileTextOut>(nativePath(draft.name));
    draft.source = writeVtpSource(input, *draft.file, reporter);
    return draft;
}

bool finishVtp(GeneratorState& state, VtpDraft& draft, Reporter& reporter, const VtpCommandHooks& hooks) {
    // The dots are drawn before the commit, so the map shows what went into the text even when the
    // file cannot be put in place.
    if (hooks.drawDot)
        for (const MapDot& dot : draft.source.dots)
            hooks.drawDot(dot);

    if (!draft.file->commit()) {
        reporter.status(" ************ Could not write " + draft.name + " ****************");
        return false;
    }
    // A draft timed on another thread carries its own end time; otherwise the time is read now.
    // Started at 100 and ended at 101.5, the status reads 1.5 seconds.
    const double elapsed = (draft.written ? *draft.written : state.clock->secondsSinceMidnight()) - draft.started;
    reporter.status("Finished writing VTP ASM...." + formatNumber(Int(100 * elapsed) / 100) + " seconds");
    return true;
}

bool writeVtpCommand(GeneratorState& state, Reporter& reporter, const VtpCommandHooks& hooks) {
    VtpDraft draft = draftVtp(state, state.workspace.current, *state.clock, reporter);
    return finishVtp(state, draft, reporter, hooks);
}

} // namespace varnock
