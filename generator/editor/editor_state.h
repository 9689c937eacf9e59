#pragma once

#include "generator/editor/bitmap_placement.h"
#include "generator/editor/editor_bitmap.h"
#include "generator/editor/undo_buffer.h"
#include "generator/tracing/trace_context.h"

#include <optional>
#include <string>
#include <vector>

namespace varnock {

// The tool the mouse works with in the bitmap view.
enum class EditorMode { None, Points, Lines, Polygon, SetColour, PickColour, Background, NoVtp };

// The mode box's text: "points", "lines", "polygon", "set colour", "pick colour", "background",
// "no vtp", or empty for no mode.
std::string modeText(EditorMode mode);

// Where the error search stands between its runs.
struct ErrorSearchState {
    int startRow = 0;        // the first row the next search visits
    int lastErrorColumn = 0; // of the error reported last
    int lastErrorRow = 0;
    bool skipPending = false; // the next search resumes after the reported error
    int errorCount = 0;       // errors reported since SEARCH
    std::optional<BitmapPlacement> viewBeforeSearch;
};

// A crossing the last bridge search listed: the diagnostics line and its pixel.
struct ListedBridge {
    std::string line;
    Pixel pixel;
};

// What the bridge buttons keep from one press to the next.
struct BridgeListState {
    std::vector<ListedBridge> listed; // the lines the last scan added to the diagnostics list
    int shown = -1;                   // the entry NEXT showed last
};

// Everything the editor keeps: the bitmap with its palette and file, the undo buffer, the colours
// and mode of the mouse tools, and the state of the error and bridge searches. The window and the
// batch driver each own one.
struct EditorState {
    EditorBitmap bitmap;
    UndoBuffer undo;
    int workingColour = 0;           // what "points" paints with
    int currentColour = 0;           // what "lines" and "set colour" paint with
    std::optional<Pixel> firstPoint; // pending first point of "lines" and "no vtp"
    EditorMode mode = EditorMode::None;
    bool editing = false;  // mouse tools act only while set
    int walkDirection = 0; // the start direction of the last line walk
    ErrorSearchState search;
    BridgeListState bridges;
};

} // namespace varnock
