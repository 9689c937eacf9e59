#pragma once

#include <optional>

namespace varnock {

enum class ViewMode { Map, Bitmap };

struct PicturePosition {
    double x = 0;
    double y = 0;
    bool operator==(const PicturePosition&) const = default;
};

// What the picture keeps besides the view values that travel with the project (ViewSettings).
struct DisplayState {
    ViewMode mode = ViewMode::Map;
    bool diagnosticsShown = false;
    PicturePosition mouse;                   // from the last mouse movement over the picture
    std::optional<PicturePosition> lastMark; // where the selected point was last marked

    // The bitmap part of the saved view (SAVE, FRAME); the map part lives in ViewSettings.
    int savedOffsetX = 100;
    int savedOffsetY = 100;
    int savedPixelSize = 10;
    bool framed = false; // FRAME was pressed once; the next press restores
};

} // namespace varnock
