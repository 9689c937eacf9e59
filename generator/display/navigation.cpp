/*
 * Carries out the picture's navigation buttons and its SAVE, recall, FRAME and GOTO actions by
 * changing ViewSettings and DisplayState. navigate sends a button to moveMap or moveBitmap by view
 * mode: the map moves its centre in cells and multiplies zoom, while the bitmap shifts its integer
 * offsets and rescales through zoomBitmap. Integer results go through saturated, so overflow stops
 * at the int range instead of wrapping.
 */
#include "generator/display/navigation.h"

#include "generator/display/picture_geometry.h"
#include "generator/display/view_settings.h"
#include "generator/model/bmp_file.h"
#include "generator/model/decimal_text.h"
#include "generator/model/number_format.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

namespace varnock {

namespace {

// Offsets and pixel sizes are ints; sums and products that leave their range stop at its ends
// rather than wrapping round.
int saturated(double v) { return saturatedInt(v); }

// The sum is taken in double so it can leave the int range before saturated clips it.
void shift(int& offset, int by) { offset = saturated(static_cast<double>(offset) + by); }

void moveMap(ViewSettings& v, NavigationButton b) {
    const double scale = v.zoom * 100;
    switch (b) {
    case NavigationButton::UpFast:
        // Moves are fixed picture distances, 900 or 4500 units, turned into cells by the scale: at
        // scale 200, Up moves the centre 4.5 cells.
        v.centreY -= 4500 / scale;
        break;
    case NavigationButton::Up:
        v.centreY -= 900 / scale;
        break;
    case NavigationButton::Down:
        v.centreY += 900 / scale;
        break;
    case NavigationButton::DownFast:
        v.centreY += 4500 / scale;
        break;
    case NavigationButton::LeftFast:
        v.centreX -= 4500 / scale;
        break;
    case NavigationButton::Left:
        v.centreX -= 900 / scale;
        break;
    case NavigationButton::Right:
        v.centreX += 900 / scale;
        break;
    case NavigationButton::RightFast:
        v.centreX += 4500 / scale;
        break;
    case NavigationButton::ZoomInFast:
        v.zoom *= 4;
        break;
    case NavigationButton::ZoomIn:
        v.zoom *= 2;
        break;
    case NavigationButton::ZoomOut:
        v.zoom /= 2;
        break;
    case NavigationButton::ZoomOutFast:
        v.zoom /= 4;
        break;
    }
}

void moveBitmap(ViewSettings& v, NavigationButton b) {
    switch (b) {
    case NavigationButton::UpFast:
        // The bitmap shifts its offsets by 1000 or 7500 picture units, with the sign opposite to
        // the map's centre moves.
        shift(v.bitmapOffsetY, 7500);
        break;
    case NavigationButton::Up:
        shift(v.bitmapOffsetY, 1000);
        break;
    case NavigationButton::Down:
        shift(v.bitmapOffsetY, -1000);
        break;
    case NavigationButton::DownFast:
        shift(v.bitmapOffsetY, -7500);
        break;
    case NavigationButton::LeftFast:
        shift(v.bitmapOffsetX, 7500);
        break;
    case NavigationButton::Left:
        shift(v.bitmapOffsetX, 1000);
        break;
    case NavigationButton::Right:
        shift(v.bitmapOffsetX, -1000);
        break;
    case NavigationButton::RightFast:
        shift(v.bitmapOffsetX, -7500);
        break;
    case NavigationButton::ZoomInFast:
        zoomBitmap(v, 3);
        break;
    case NavigationButton::ZoomIn:
        zoomBitmap(v, 1.5);
        break;
    case NavigationButton::ZoomOut:
        zoomBitmap(v, 1 / 1.5);
        break;
    case NavigationButton::ZoomOutFast:
        zoomBitmap(v, 1.0 / 3);
        break;
    }
}

} // namespace

void navigate(ViewMode mode, ViewSettings& view, NavigationButton button) {
    if (mode == ViewMode::Bitmap)
        moveBitmap(view, button);
    else
        moveMap(view, button);
}

void zoomBitmap(ViewSettings& v, double f) {
    // Only ZoomInFast passes exactly 3; each offset becomes 3 times itself minus the picture
    // extent, so x offset 100 becomes 300 - 16200 = -15900. Every other factor, 1/3 included,
    // takes the general branch.
    if (f == 3) {
        v.bitmapOffsetX = saturated(3.0 * v.bitmapOffsetX - int(kPictureWidth));
        v.bitmapOffsetY = saturated(3.0 * v.bitmapOffsetY - int(kPictureHeight));
        v.pixelSize = saturated(3.0 * v.pixelSize);
        return;
    }
    // Each offset's distance from kZoomCentreX and kZoomCentreY is scaled by f, so a bitmap point
    // drawn at the zoom centre stays there.
    v.bitmapOffsetX = saturated(R(kZoomCentreX - (kZoomCentreX - v.bitmapOffsetX) * f));
    v.bitmapOffsetY = saturated(R(kZoomCentreY - (kZoomCentreY - v.bitmapOffsetY) * f));
    v.pixelSize = saturated(R(v.pixelSize * f));
}

void saveView(ViewSettings& view, DisplayState& display) {
    // The map half of the saved view goes into ViewSettings and the bitmap half into DisplayState.
    view.savedZoom = view.zoom;
    view.savedCentreX = view.centreX;
    view.savedCentreY = view.centreY;
    display.savedOffsetX = view.bitmapOffsetX;
    display.savedOffsetY = view.bitmapOffsetY;
    display.savedPixelSize = view.pixelSize;
}

void recallView(ViewMode mode, ViewSettings& view, const DisplayState& display) {
    // Only the half for the current mode is restored; the other keeps its present values.
    if (mode == ViewMode::Bitmap) {
        view.bitmapOffsetX = display.savedOffsetX;
        view.bitmapOffsetY = display.savedOffsetY;
        view.pixelSize = display.savedPixelSize;
    } else {
        view.zoom = view.savedZoom;
        view.centreX = view.savedCentreX;
        view.centreY = view.savedCentreY;
    }
}

void frameBitmap(int width, int height, ViewSettings& view, DisplayState& display) {
    if (width <= 0 || height <= 0)
        return;
    // FRAME toggles: the second press restores the view saved by the first and clears framed.
    if (display.framed) {
        view.bitmapOffsetX = display.savedOffsetX;
        view.bitmapOffsetY = display.savedOffsetY;
        view.pixelSize = display.savedPixelSize;
        display.framed = false;
        return;
    }
    // These are the same fields SAVE writes, so framing replaces a bitmap view saved by SAVE.
    display.savedOffsetX = view.bitmapOffsetX;
    display.savedOffsetY = view.bitmapOffsetY;
    display.savedPixelSize = view.pixelSize;
    // The smaller of the horizontal and vertical quotient is taken, so the tighter direction
    // decides the pixel size.
    view.pixelSize = saturated(R(std::min(kFrameWidth / width, kFrameHeight / height / kFrameRowStretch)));
    view.bitmapOffsetX = 100;
    view.bitmapOffsetY = 100;
    display.framed = true;
}

bool gotoXY(std::string_view xText, std::string_view yText, ViewSettings& view) {
    const std::optional<double> x = parseDecimal(xText);
    const std::optional<double> y = parseDecimal(yText);
    // A pixel position lies on the largest bitmap the generator takes; anything else is no place
    // to go to.
    const auto onABitmap = [](double v) { return std::isfinite(v) && v >= 0 && R(v) <= kMaxBitmapSide; };
    // A rejected position returns false and leaves the view unchanged.
    if (!x || !y || !onABitmap(*x) || !onABitmap(*y))
        return false;
    const double p = view.pixelSize;
    // The offset is chosen so that the rounded pixel x, at the current pixel size, lands on
    // kJumpTargetX.
    view.bitmapOffsetX = saturated(kJumpTargetX - R(*x) * p);
    view.bitmapOffsetY = saturated(R(kJumpTargetY - R(*y) * p));
    return true;
}

} // namespace varnock
