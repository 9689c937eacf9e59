#include "generator/shell/vtp_command.h"

#include "generator/model/native_path.h"
#include "generator/model/number_format.h"
#include "generator/model/text_out.h"
#include "generator/shell/lod8_selection.h"
#include "generator/writers/compile_install.h"
#include "generator/writers/vtp_writer.h"

namespace varnock {

std::string vtpSourceName(const ProjectSettings& settings) {
    return installPlan({settings.main.workingFolder, settings.main.outputFile, settings.main.sceneryBglPath,
                        false, false},
                       SourceKind::Vtp)
        .source;
}

bool writeVtpCommand(GeneratorState& state, Reporter& reporter, const VtpCommandHooks& hooks) {
    const double started = state.clock->secondsSinceMidnight();
    const ProjectSettings& settings = state.settings;
    const auto& bars = settings.tools.colourBars;
    const VtpWriterInput input{state.store,
                               state.lineTypes,
                               state.workspace.current,
                               selectedLod8Cells(state.store.n8, lod8Selection(settings.lod8)),
                               {bars[0], bars[1], bars[2]}};
    const std::string name = vtpSourceName(settings);
    // The text goes to the file as it is made; the old file is replaced only once all of it has.
    FileTextOut file(nativePath(name));
    const VtpSource source = writeVtpSource(input, file, reporter);
    if (hooks.drawDot)
        for (const MapDot& dot : source.dots)
            hooks.drawDot(dot);

    if (!file.commit()) {
        reporter.status(" ************ Could not write " + name + " ****************");
        return false;
    }
    const double elapsed = state.clock->secondsSinceMidnight() - started;
    reporter.status("Finished writing VTP ASM...." + formatNumber(Int(100 * elapsed) / 100) + " seconds");
    return true;
}

} // namespace varnock
