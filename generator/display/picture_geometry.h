#pragma once

#include "generator/display/canvas.h"

namespace varnock {

// Fixed places on the picture (logical units, see kPictureWidth and kPictureHeight) that the
// navigation and the clicks move the views to.

// The bitmap view zooms about the picture's centre.
inline constexpr double kZoomCentreX = kPictureWidth / 2;  // 8100
inline constexpr double kZoomCentreY = kPictureHeight / 2; // 5350

// GOTO XY and a diagnostics line bring their pixel to this point, a quarter of the way down.
inline constexpr double kJumpTargetX = 8100;
inline constexpr double kJumpTargetY = 2675;

// Releasing the mouse with Shift held moves the bitmap so the mouse position comes here.
inline constexpr double kDragTargetX = 8100;
inline constexpr double kDragTargetY = 3350;

// FRAME fits the bitmap into this area, its rows drawn 1.45 times as high as its columns are
// wide on the screens the picture was laid out for.
inline constexpr double kFrameWidth = 16000;
inline constexpr double kFrameHeight = 10500;
inline constexpr double kFrameRowStretch = 1.45;

} // namespace varnock
