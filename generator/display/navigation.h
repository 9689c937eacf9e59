#pragma once

#include "generator/display/display_state.h"

#include <string_view>

namespace varnock {

struct ViewSettings;

// The navigation buttons beside the picture: the vertical arrow ("++", "+", "-", "- -" from the
// top), the horizontal arrow ("- -", "-", "+", "++" from the left) and ZOOM.
enum class NavigationButton {
    UpFast,
    Up,
    Down,
    DownFast,
    LeftFast,
    Left,
    Right,
    RightFast,
    ZoomInFast,
    ZoomIn,
    ZoomOut,
    ZoomOutFast,
};

// Moves or zooms the view shown: the map view's centre and zoom, or the bitmap view's offset and
// pixel size.
void navigate(ViewMode mode, ViewSettings& view, NavigationButton button);

// The bitmap view zoomed by f about the picture centre (kZoomCentreX, kZoomCentreY).
void zoomBitmap(ViewSettings& view, double f);

// SAVE and RECALL: RECALL restores the part of the saved view that belongs to the view shown.
void saveView(ViewSettings& view, DisplayState& display);
void recallView(ViewMode mode, ViewSettings& view, const DisplayState& display);

// FRAME: the first press fits a width x height bitmap to the picture (the previous offset and
// pixel size go into the saved view), the next press restores them. Nothing without a bitmap.
void frameBitmap(int width, int height, ViewSettings& view, DisplayState& display);

// GOTO XY: the bitmap view moves so that pixel (x, y) comes near the picture centre. Returns false,
// changing nothing, when a box does not hold a finite number from 0 to the largest bitmap side.
bool gotoXY(std::string_view xText, std::string_view yText, ViewSettings& view);

} // namespace varnock
