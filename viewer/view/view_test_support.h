#pragma once

// Documents for the view's tests: BGL files assembled in memory, written to a scratch folder and
// opened quietly, as the command line opens them.

#include "viewer/reader/bgl_fixture.h"
#include "viewer/reader/tarnbrook_doc.h"

#include <QColor>
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace tarnbrook::testing {

using fixture::Bytes;

struct LoadedDoc {
    fixture::ScratchFolder folder;
    CTarnbrookDoc doc;

    // Writes the bytes as a file of the folder and opens it; returns the sections read.
    int open(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        return doc.OpenTerrainFile(folder.write(name, bytes), true, false);
    }
};

// A method-2 coordinate at u sub-cell units from the cell's corner (u a multiple of 256 lands
// exactly).
inline std::uint32_t method2(int u) { return static_cast<std::uint32_t>(4080 + u * 255 / 256); }

inline QColor pixelAt(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

} // namespace tarnbrook::testing
