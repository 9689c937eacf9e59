#pragma once

#include "generator/editor/bitmap_file.h"
#include "generator/editor/bitmap_repair.h"
#include "generator/editor/bridge_scan.h"
#include "generator/editor/editor_state.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/clock.h"
#include "generator/model/random_source.h"
#include "generator/model/reporter.h"
#include "generator/tracing/junction_list.h"

#include <string>

namespace varnock {

// The editor's operations as the batch command line runs them, with no one at the window: each
// works on the editor state as its button does and returns false when it failed (the batch then
// exits with 1); a warning is no failure. Every operation but loading refuses to run while no
// bitmap is loaded.

// Saving refuses a blank OUTPUT BITMAP box with this.
inline constexpr const char* kNoOutputBitmapMessage =
    " No bitmap name: fill in OUTPUT BITMAP on the Editor panel, then SAVE.";

// load-bitmap: false when the file is missing, badly sized or refused.
bool loadBitmapOperation(EditorState& editor, LineTypeTable& table, const EditorFile& file,
                         const std::string& noVtpColour, Reporter& reporter);
// save-bitmap: false when the file could not be written or the box names no file.
bool saveBitmapOperation(const EditorState& editor, const EditorFile& file, Reporter& reporter);
// check: every error on the diagnostics list and the count on the status line; errors are what
// the check is for, not a failure.
bool checkOperation(const EditorState& editor, LineTypeTable& table, Reporter& reporter);
// repair: breaks it cannot repair are listed and the repair goes on; false only when no LWM
// polygon was found.
bool repairOperation(EditorState& editor, LineTypeTable& table, const RepairSettings& settings, Clock& clock,
                     Reporter& reporter);
bool bitmapEdgesOperation(EditorState& editor, LineTypeTable& table, bool pixelZeroWater,
                          const std::string& noVtpColour, Reporter& reporter);
bool unsolidOperation(EditorState& editor, Reporter& reporter);
// make-roads: false when the width is refused.
bool makeRoadsOperation(EditorState& editor, int halfWidth, Reporter& reporter);
bool roadEdgesOperation(EditorState& editor, int thickness, Reporter& reporter);
// add-nodes: the junction list of the last read-in.
bool addNodesOperation(EditorState& editor, const JunctionList& junctions, Reporter& reporter);
// bridges (list mode) and make-bridges (make mode): false when make mode finds no free index.
bool bridgesOperation(EditorState& editor, LineTypeTable& table, const BridgeTypeRange& range,
                      BridgeScanMode mode, RandomSource& random, Clock& clock, Reporter& reporter);

inline constexpr const char* kNoEditorBitmapMessage = " No bitmap loaded in the editor - load one first.";

} // namespace varnock
