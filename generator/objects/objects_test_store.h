#pragma once

// For tests: a map point store laid out as read-in leaves it for the object pass, and the pass's
// settings over a small project.

#include "generator/model/map_point_store.h"
#include "generator/objects/object_pass.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace varnock::test {

// The placeholder and its six slots, then each line's points followed by a separator that
// carries the line's colour and polygon number.
struct ObjectStore {
    MapPointStore store;
    int polygons = 0;

    explicit ObjectStore(int capacity = 20000) : store(capacity) {
        for (int i = 1; i <= 6; ++i)
            store.appendSeparator(11000, 0);
    }

    // n points from (lon, lat) in steps of (dLon, dLat); returns the index of the first.
    int addLine(int colour, int n, double lon, double lat, double dLon, double dLat) {
        const int first = store.lastIndex + 1;
        for (int k = 0; k < n; ++k)
            store.appendPoint(lon + k * dLon, lat + k * dLat, static_cast<std::int16_t>(colour));
        store.appendSeparator(11000, static_cast<std::int16_t>(colour));
        store.n8y[static_cast<std::size_t>(store.lastIndex)] = static_cast<std::int16_t>(++polygons);
        store.readInCount = store.lastIndex;
        return first;
    }

    // A line running east at the frame's centre latitude, about 35 m between points.
    int addEastLine(int colour, int n, double lon = -1.1) { return addLine(colour, n, lon, 51.5, 0.0005, 0); }
};

// A project of 400 x 300 pixels over 0.5 by 0.3 degrees around 51.5 N, 1 W.
inline BitmapFrame testFrame() {
    return {51.5, -1.0, 0.5, 0.3, 400, 300};
}

inline ObjectPassSettings staticSettings(const std::filesystem::path& workingFolder) {
    ObjectPassSettings s;
    s.staticObjects = true;
    s.frame = testFrame();
    s.output = "demo";
    s.sceneryBglPath = "c:\\fs2004\\addon scenery\\scenery";
    s.workingFolder = workingFolder;
    s.sceneryFolder = workingFolder / "scenery";
    s.densityBitmapFile = workingFolder / "bitmaps" / "demo_obj.bmp";
    return s;
}

using Assignments = std::array<std::string, 301>;

inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The numbers written after each occurrence of `key` (for example "-POSX = ") in an .apt text.
inline std::vector<double> valuesAfter(const std::string& text, const std::string& key) {
    std::vector<double> values;
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
        values.push_back(std::strtod(text.c_str() + at + key.size(), nullptr));
    return values;
}

inline int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace varnock::test
