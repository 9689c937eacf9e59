/*
 * Registers the editor's batch operations by name; each is a lambda that takes what it needs from
 * GeneratorState and its settings and passes it, with the Reporter, to an editor operation. The
 * helpers turn panel text into the arguments those operations take: the bitmap path under the
 * working folder, the read-in box and LWM search radius for repair, and the numeric bridge type
 * range. The two bridge entries share one scanner and differ only in whether it lists bridges or
 * makes them.
 */
#include "generator/shell/editor_commands.h"

#include "generator/editor/editor_operations.h"
#include "generator/model/decimal_text.h"
#include "generator/shell/batch_operations.h"
#include "generator/shell/read_in_command.h"
#include "generator/shell/settings_paths.h"

namespace varnock {

EditorFile editorBitmapFile(const MainPanel& main, const std::string& box) {
    // The box text goes in unchanged, with no trimming or check here, so an empty or blank box
    // still yields a path.
    const std::string name = main.workingFolder + "\\bitmaps\\" + box + ".bmp";
    return {openablePath(name), name};
}

RepairSettings repairSettings(const ProjectSettings& settings) {
    const ReadInParameters p = readInParameters(settings);
    return {p.box, p.trace.lwmSearchRadius};
}

BridgeTypeRange bridgeRange(const EditorPanel& editor) {
    return {leadingInteger(editor.bridgeTypeFrom), leadingInteger(editor.bridgeTypeTo)};
}

namespace {

// The mode is captured by value so the returned operation can outlive this call. The bridge range
// is read from the settings only when the operation runs, not when it is registered.
BatchOperation bridgeScan(BridgeScanMode mode) {
    return [mode](GeneratorState& s, Reporter& r) {
        return bridgesOperation(s.editor, s.lineTypes, bridgeRange(s.settings.editor), mode, *s.random, *s.clock,
                                r);
    };
}

} // namespace

// Assigning by key replaces any earlier operation of the same name. Every lambda reads the state
// when it runs, so changes made by earlier steps of a batch line are seen by later ones.
void addEditorOperations(std::map<std::string, BatchOperation>& operations) {
    operations["load-bitmap"] = [](GeneratorState& s, Reporter& r) {
        return loadBitmapOperation(s.editor, s.lineTypes, editorBitmapFile(s.settings.main, s.settings.editor.inputBitmap),
                                   s.settings.editor.noVtpColour, r);
    };
    operations["save-bitmap"] = [](GeneratorState& s, Reporter& r) {
        return saveBitmapOperation(s.editor, editorBitmapFile(s.settings.main, s.settings.editor.outputBitmap), r);
    };
    operations["check"] = [](GeneratorState& s, Reporter& r) { return checkOperation(s.editor, s.lineTypes, r); };
    operations["repair"] = [](GeneratorState& s, Reporter& r) {
        return repairOperation(s.editor, s.lineTypes, repairSettings(s.settings), *s.clock, r);
    };
    operations["bitmap-edges"] = [](GeneratorState& s, Reporter& r) {
        // The flag is true only for the exact text "water"; any other text, including another
        // case, gives false.
        return bitmapEdgesOperation(s.editor, s.lineTypes, s.settings.editor.topLeftPixel == "water",
                                    s.settings.editor.noVtpColour, r);
    };
    operations["unsolid"] = [](GeneratorState& s, Reporter& r) { return unsolidOperation(s.editor, r); };
    operations["make-roads"] = [](GeneratorState& s, Reporter& r) {
        return makeRoadsOperation(s.editor, kDefaultRoadHalfWidth, r);
    };
    operations["road-edges"] = [](GeneratorState& s, Reporter& r) {
        return roadEdgesOperation(s.editor, kDefaultRoadEdgeThickness, r);
    };
    operations["add-nodes"] = [](GeneratorState& s, Reporter& r) {
        // The junctions come from the read-in workspace, so ADD NODES needs a read-in earlier in
        // the batch to have any; the tests run read before it.
        return addNodesOperation(s.editor, s.workspace.junctions, r);
    };
    operations["bridges"] = bridgeScan(BridgeScanMode::List);
    operations["make-bridges"] = bridgeScan(BridgeScanMode::Make);
}

} // namespace varnock
