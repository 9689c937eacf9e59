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

// The LWM cell id of LOD8 cell (column, row) of a class, without a run.
inline std::uint32_t lwmCellId(int column, int row, int cellClass) {
    return (static_cast<std::uint32_t>(row) << 22) | (static_cast<std::uint32_t>(column) << 12) |
           (static_cast<std::uint32_t>(cellClass) << 10);
}

inline std::uint32_t vtpCellId(int column, int row) {
    return (static_cast<std::uint32_t>(row) << 22) | (static_cast<std::uint32_t>(column) << 12);
}

inline std::vector<std::uint8_t> lwmBgl(std::uint32_t version, std::vector<fixture::CellBlock> cells) {
    fixture::LwmSpec lwm;
    lwm.version = version;
    lwm.cells = std::move(cells);
    return fixture::lwmFile(lwm);
}

inline std::vector<std::uint8_t> vtpBgl(std::vector<fixture::CellBlock> cells,
                                        std::vector<std::vector<std::uint8_t>> textures = {}) {
    fixture::TerrainSpec spec;
    spec.vtp = fixture::VtpSpec{};
    spec.vtp->cells = std::move(cells);
    spec.vtp->textures = std::move(textures);
    return fixture::terrainBgl(spec);
}

// A method-2 coordinate at u sub-cell units from the cell's corner (u a multiple of 256 lands
// exactly).
inline std::uint32_t method2(int u) { return static_cast<std::uint32_t>(4080 + u * 255 / 256); }

inline QColor pixelAt(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

} // namespace tarnbrook::testing
