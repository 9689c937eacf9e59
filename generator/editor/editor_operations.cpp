/*
 * Runs the Editor panel's operations on the editor bitmap. Except for LOAD, each first checks that
 * a bitmap is loaded and, if none is, puts kNoEditorBitmapMessage on the status line and returns
 * false. Otherwise it hands the bitmap, undo record or table to the operation. The result is false
 * when nothing was loaded, when an operation reports failure, or when the repair finds no
 * polygons.
 */
#include "generator/editor/editor_operations.h"

#include "generator/editor/add_nodes.h"
#include "generator/editor/bitmap_edges.h"
#include "generator/editor/error_search.h"
#include "generator/editor/road_corridors.h"
#include "generator/editor/unsolid.h"

namespace varnock {

namespace {

// The message is given here, once, so each operation needs only one test.
bool loaded(const EditorState& editor, Reporter& reporter) {
    if (!editor.bitmap.loaded())
        reporter.status(kNoEditorBitmapMessage);
    return editor.bitmap.loaded();
}

} // namespace

bool loadBitmapOperation(EditorState& editor, LineTypeTable& table, const EditorFile& file,
                         const std::string& noVtpColour, Reporter& reporter) {
    // Success means the bitmap that loadEditorBitmap hands back holds pixels.
    return loadEditorBitmap(file, noVtpColour, editor.bitmap, table, reporter).loaded();
}

bool saveBitmapOperation(const EditorState& editor, const EditorFile& file, Reporter& reporter) {
    if (!loaded(editor, reporter))
        return false;
    // A blank OUTPUT BITMAP box names a file ".bmp" that no read-in or LOAD would find again.
    const std::string stem = file.path.stem().string();
    // An empty stem also gives npos, so a name with no stem at all is refused just like one made
    // only of spaces.
    if (stem.find_first_not_of(' ') == std::string::npos) {
        reporter.status(std::string(kNoOutputBitmapMessage));
        return false;
    }
    return saveEditorBitmap(editor.bitmap, file, reporter);
}

bool checkOperation(const EditorState& editor, LineTypeTable& table, Reporter& reporter) {
    if (!loaded(editor, reporter))
        return false;
    checkBitmap(editor.bitmap, table, reporter);
    return true;
}

bool repairOperation(EditorState& editor, LineTypeTable& table, const RepairSettings& settings, Clock& clock,
                     Reporter& reporter) {
    // The repair runs unattended, and it counts as failed only when no LWM polygon was found. A
    // finish that still lists breaks counts as success.
    return loaded(editor, reporter) &&
           repairBitmapUnattended(editor.bitmap, table, settings, clock, reporter).end !=
               RepairEnd::NoPolygons;
}

bool bitmapEdgesOperation(EditorState& editor, LineTypeTable& table, bool pixelZeroWater,
                          const std::string& noVtpColour, Reporter& reporter) {
    if (!loaded(editor, reporter))
        return false;
    bitmapEdges(editor.bitmap, editor.undo, table, pixelZeroWater, noVtpColour, reporter);
    return true;
}

bool unsolidOperation(EditorState& editor, Reporter& reporter) {
    if (!loaded(editor, reporter))
        return false;
    unsolid(editor.bitmap, reporter);
    return true;
}

bool makeRoadsOperation(EditorState& editor, int halfWidth, Reporter& reporter) {
    // The && stops makeRoads from running on an unloaded bitmap, and its own result becomes the
    // operation's result.
    return loaded(editor, reporter) && makeRoads(editor.bitmap, halfWidth, reporter);
}

bool roadEdgesOperation(EditorState& editor, int thickness, Reporter& reporter) {
    if (!loaded(editor, reporter))
        return false;
    roadEdges(editor.bitmap, thickness, reporter);
    return true;
}

bool addNodesOperation(EditorState& editor, const JunctionList& junctions, Reporter& reporter) {
    if (!loaded(editor, reporter))
        return false;
    addNodes(editor.bitmap, junctions, reporter);
    return true;
}

bool bridgesOperation(EditorState& editor, LineTypeTable& table, const BridgeTypeRange& range,
                      BridgeScanMode mode, RandomSource& random, Clock& clock, Reporter& reporter) {
    // Without a loaded bitmap, scanBridges is never called, so the table gets no bridge records.
    return loaded(editor, reporter) && scanBridges(editor, table, range, mode, random, clock, reporter);
}

} // namespace varnock
