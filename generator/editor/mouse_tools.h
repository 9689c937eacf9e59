#pragma once

#include "generator/editor/editor_state.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/reporter.h"

#include <optional>
#include <string>

namespace varnock {

enum class MouseButton { Left, Right };

// A click on the bitmap view: the pixel under the mouse (already held to the bitmap), the button,
// and whether Shift was held.
struct EditorClick {
    Pixel pixel;
    MouseButton button = MouseButton::Left;
    bool shift = false;
};

// What a click did.
struct ClickResult {
    bool handled = false; // a tool took the click; otherwise it is the view's (pixel information)
    bool edited = false;  // the bitmap changed: redraw, wait DELAY, and with AUTO JUMP search on
    std::string status;   // what the status line now says; empty when it is left alone
};

// The Editor panel's SET ELEVATION box when its check box is set.
struct ClickSettings {
    std::optional<double> setElevation;
};

// A click on background moves onto a neighbouring line pixel: N, NE, E, SE, S, SW, W, NW are each
// tried once, and every step onto a pixel above 0 moves there before the next is tried.
Pixel snappedPixel(const EditorBitmap& bitmap, Pixel pixel);

// The mouse tool of the current mode, while editing is enabled. The status text also goes to the
// reporter.
ClickResult editorClick(EditorState& editor, LineTypeTable& table, const EditorClick& click,
                        const ClickSettings& settings, Reporter& reporter);

} // namespace varnock
