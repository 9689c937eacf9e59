#pragma once

#include "generator/editor/editor_state.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/clock.h"
#include "generator/model/random_source.h"
#include "generator/model/reporter.h"

#include <array>
#include <optional>
#include <string>

namespace varnock {

// The Editor panel's bridge type range.
struct BridgeTypeRange {
    int lower = 0;
    int upper = 9;
};

enum class BridgeScanMode {
    List, // bridge SEARCH: lists every crossing, changes nothing
    Make, // MAKE BRIDGES: bridge indexes over the water, node points on the banks
};

// The ten colour indexes a bridge can take: with a lower bound of 0 all are 0 (the line is cut
// over the water). Otherwise each is a new colour index; in make mode index k gets a bridge record
// with the type lower + (upper - lower) * k / 9, whole. Nothing when no index is free.
std::optional<std::array<int, 10>> bridgeIndexes(LineTypeTable& table, const BridgeTypeRange& range,
                                                 BridgeScanMode mode);

// The first colour index 1 to 250 whose line type is a stream line (type 1024 or 1025).
std::optional<int> streamIndex(const LineTypeTable& table);

// Bridge SEARCH and MAKE BRIDGES: every line that is no LWM shoreline is traced from its end; where
// it runs into water the crossing is listed in the diagnostics list (and kept for NEXT), and in
// make mode its pixels over the water take a bridge index picked at random per line, the pixels on
// the banks become node points and stream pixels in the water are removed. The pixels changed are
// recorded for UNDO. False, changing nothing, when make mode finds no free colour index.
bool scanBridges(EditorState& editor, LineTypeTable& table, const BridgeTypeRange& range, BridgeScanMode mode,
                 RandomSource& random, Clock& clock, Reporter& reporter);

// What NEXT shows: the crossing's diagnostics line and the view on it.
struct ShownBridge {
    std::string line;
    BitmapPlacement view;
};

// NEXT: the next crossing the last scan listed, from the first again after the last; with the
// view's pixel size kept. The status line gets the line's numbers. Nothing when none was listed.
std::optional<ShownBridge> nextBridge(EditorState& editor, int pixelSize, Reporter& reporter);

} // namespace varnock
