#include "generator/display/navigation.h"

#include "generator/display/view_settings.h"
#include "generator/model/decimal_text.h"
#include "generator/model/number_format.h"

#include <algorithm>
#include <optional>
#include <string>

namespace varnock {

namespace {

constexpr double kZoomCentreX = 8100;
constexpr double kZoomCentreY = 5350;

void moveMap(ViewSettings& v, NavigationButton b) {
    const double scale = v.zoom * 100;
    switch (b) {
    case NavigationButton::UpFast:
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
        v.bitmapOffsetY += 7500;
        break;
    case NavigationButton::Up:
        v.bitmapOffsetY += 1000;
        break;
    case NavigationButton::Down:
        v.bitmapOffsetY -= 1000;
        break;
    case NavigationButton::DownFast:
        v.bitmapOffsetY -= 7500;
        break;
    case NavigationButton::LeftFast:
        v.bitmapOffsetX += 7500;
        break;
    case NavigationButton::Left:
        v.bitmapOffsetX += 1000;
        break;
    case NavigationButton::Right:
        v.bitmapOffsetX -= 1000;
        break;
    case NavigationButton::RightFast:
        v.bitmapOffsetX -= 7500;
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
    if (f == 3) {
        v.bitmapOffsetX = 3 * v.bitmapOffsetX - 16200;
        v.bitmapOffsetY = 3 * v.bitmapOffsetY - 10700;
        v.pixelSize = 3 * v.pixelSize;
        return;
    }
    v.bitmapOffsetX = int(R(kZoomCentreX - (kZoomCentreX - v.bitmapOffsetX) * f));
    v.bitmapOffsetY = int(R(kZoomCentreY - (kZoomCentreY - v.bitmapOffsetY) * f));
    v.pixelSize = int(R(v.pixelSize * f));
}

void saveView(ViewSettings& view, DisplayState& display) {
    view.savedZoom = view.zoom;
    view.savedCentreX = view.centreX;
    view.savedCentreY = view.centreY;
    display.savedOffsetX = view.bitmapOffsetX;
    display.savedOffsetY = view.bitmapOffsetY;
    display.savedPixelSize = view.pixelSize;
}

void recallView(ViewMode mode, ViewSettings& view, const DisplayState& display) {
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
    if (display.framed) {
        view.bitmapOffsetX = display.savedOffsetX;
        view.bitmapOffsetY = display.savedOffsetY;
        view.pixelSize = display.savedPixelSize;
        display.framed = false;
        return;
    }
    display.savedOffsetX = view.bitmapOffsetX;
    display.savedOffsetY = view.bitmapOffsetY;
    display.savedPixelSize = view.pixelSize;
    view.pixelSize = int(R(std::min(16000.0 / width, 10500.0 / height / 1.45)));
    view.bitmapOffsetX = 100;
    view.bitmapOffsetY = 100;
    display.framed = true;
}

bool gotoXY(std::string_view xText, std::string_view yText, ViewSettings& view) {
    const std::optional<double> x = parseDecimal(xText);
    const std::optional<double> y = parseDecimal(yText);
    if (!x || !y)
        return false;
    const double p = view.pixelSize;
    view.bitmapOffsetX = int(8100 - R(*x) * p);
    view.bitmapOffsetY = int(R(2675 - R(*y) * p));
    return true;
}

} // namespace varnock
