#pragma once

namespace varnock {

// The view values that travel with the project: the map view's zoom and centre, its saved view,
// and where the bitmap view shows the bitmap.
struct ViewSettings {
    double zoom = 1;           // map view zoom factor
    double centreX = 0;        // map view centre, global LOD13 cell units
    double centreY = 0;
    double savedZoom = 1;      // the saved view (SAVE / RECALL), map part
    double savedCentreX = 0;
    double savedCentreY = 0;
    int bitmapOffsetX = 100;   // bitmap view: picture position of pixel (0, 0)
    int bitmapOffsetY = 100;
    int pixelSize = 10;        // bitmap view: picture units per pixel

    bool operator==(const ViewSettings&) const = default;
};

}  // namespace varnock
