/*
 * Converts the Main panel's text boxes into a BitmapFrame. positionFrame parses the centre and
 * size with decimalOr0, and bitmapFrame adds the image size through truncatedInt.
 */
#include "generator/shell/project_settings.h"

#include "generator/model/decimal_text.h"

#include <algorithm>
#include <climits>

namespace varnock {

namespace {

// A box's number truncated toward zero and held to the int range.
int truncatedInt(const std::string& box) {
    // The clamp keeps the double to int conversion in range. Examples: "1600.9" gives 1600, "-2.5"
    // gives -2, "abc" gives 0 and 1e12 gives INT_MAX.
    return static_cast<int>(
        std::clamp(decimalOr0(box), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

} // namespace

BitmapFrame positionFrame(const MainPanel& m) {
    BitmapFrame f;
    f.centreLatitude = decimalOr0(m.centreLatitude);
    f.centreLongitude = decimalOr0(m.centreLongitude);
    f.sizeX = decimalOr0(m.sizeX);
    f.sizeY = decimalOr0(m.sizeY);
    return f;
}

BitmapFrame bitmapFrame(const MainPanel& m) {
    BitmapFrame f = positionFrame(m);
    f.width = truncatedInt(m.imageWidth);
    f.height = truncatedInt(m.imageHeight);
    return f;
}

} // namespace varnock
