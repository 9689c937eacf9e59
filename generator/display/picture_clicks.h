#pragma once

#include "generator/display/display_state.h"

#include <array>
#include <optional>

namespace varnock {

class MapPointStore;
struct ViewSettings;

// The line-type row a click on map point i shows on the status line: the row of its polygon's
// own record when the polygon has one, else the type of the entry after it. Nothing when that
// row lies outside 0 to 300.
std::optional<int> clickedLineTypeRow(const MapPointStore& store, int i);

// Shift held while the mouse is released over the bitmap view: the view moves so that the mouse
// position comes to (kDragTargetX, kDragTargetY).
void dragBitmapTo(ViewSettings& view, PicturePosition mouse);

// A double click on a diagnostics line: the view moves so that the bitmap pixel given by the
// line's first two numbers comes to (kJumpTargetX, kJumpTargetY).
void jumpToDiagnosticsTarget(ViewSettings& view, const std::array<double, 4>& target);

} // namespace varnock
