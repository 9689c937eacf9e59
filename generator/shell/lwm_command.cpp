/*
 * Runs WRITE LWM on the state. It builds the writer's input from the store, the line types, the
 * current workspace, the selected LOD8 cells, the trim and the first three colour bars. The source
 * is streamed into a FileTextOut and committed. After that come the timing and point-limit
 * statuses, the compile hook and finally the culling diagnostics. The order is fixed: the compile
 * hook sees only a committed file, and the culling report follows a successful compile.
 */
#include "generator/shell/lwm_command.h"

#include "generator/model/native_path.h"
#include "generator/model/number_format.h"
#include "generator/model/text_out.h"
#include "generator/shell/lod8_selection.h"
#include "generator/writers/compile_install.h"

namespace varnock {

std::string lwmSourceName(const ProjectSettings& settings) {
    // Only the working folder, output file and scenery path are passed, with both flags false.
    // Only the plan's source is kept, so the name matches the one the compiler is given.
    return installPlan({settings.main.workingFolder, settings.main.outputFile, settings.main.sceneryBglPath,
                        false, false},
                       SourceKind::Lwm)
        .source;
}

bool writeLwmCommand(GeneratorState& state, Reporter& reporter, const LwmCommandHooks& hooks) {
    const double started = state.clock->secondsSinceMidnight();
    const ProjectSettings& settings = state.settings;
    const auto& bars = settings.tools.colourBars;
    const LwmWriterInput input{state.store,
                               state.lineTypes,
                               state.workspace.current,
                               selectedLod8Cells(state.store.n8, lod8Selection(settings.lod8)),
                               settings.mainWindow.trim,
                               {bars[0], bars[1], bars[2]}};
    const std::string name = lwmSourceName(settings);
    // The text goes to the file as it is made; the old file is replaced only once all of it has.
    FileTextOut file(nativePath(name));
    const LwmSource source = writeLwmSource(input, file, reporter);
    if (hooks.drawDot)
        for (const MapDot& dot : source.dots)
            hooks.drawDot(dot);

    // A failed commit returns before the timing, the compile hook or the culling report, so none
    // of them run.
    if (!file.commit()) {
        reporter.status(" ************ Could not write " + name + " ****************");
        return false;
    }
    const double elapsed = state.clock->secondsSinceMidnight() - started;
    // With the clock reading 100 and then 101.5, the elapsed time is 1.5 and the status reads
    // "Finished writing LWM ASM.... 1.5 seconds".
    reporter.status("Finished writing LWM ASM...." + formatNumber(Int(100 * elapsed) / 100) + " seconds");
    // The check is strictly greater than, so a ring of 318 points warns. Either warning still
    // returns true.
    if (source.maximumPolygonPoints > kLwmPointLimit)
        reporter.status("Warning! 317 point limit exceeded (" +
                        formatNumberTrimmed(source.maximumPolygonPoints) + ")");
    if (hooks.compileAndCopy && !hooks.compileAndCopy())
        return false;

    reporter.pumpEvents();
    reporter.diagnostic("v_pointer: " + formatNumber(source.cullCounter) + "  after writing LWM.");
    if (source.cullError)
        reporter.status("****************  Cull error - check bitmap for errors  *******************  " +
                        formatNumber(source.cullCounter));
    return true;
}

} // namespace varnock
