#pragma once

#include <string>

namespace varnock {

class MapPointStore;
struct BitmapFrame;

// The texts of the main window's point boxes for one entry of the store.
struct PointInformation {
    std::string index;
    std::string polygon; // the separator entry that begins the point's polygon
    std::string n8x, n8y, n13x, n13y, x13, y13;
    std::string latitude;  // cut to 7 decimals
    std::string longitude; // cut to 7 decimals
    std::string longitudeDms;
    std::string bitmapXY; // "x, y" of the project bitmap
    std::string vtpX, vtpY;
    std::string position; // the position box: point count, longitude, latitude
};

// Nothing but the index for an entry outside the store.
PointInformation pointInformation(const MapPointStore& store, int i, const BitmapFrame& frame);

} // namespace varnock
