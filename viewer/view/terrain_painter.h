#pragma once

#include "viewer/reader/terrain_section.h"
#include "viewer/view/terrain_palette.h"

class QPainter;
class QSize;

namespace tarnbrook {

class CTarnbrookDoc;
struct DrawOptions;

// The western and eastern edge of a TMF section or landclass grid: the document keeps the
// library's TMFMinLong in `east` and TMFMaxLong in `west`.
inline double westEdgeOf(const TerrainSection& section) {
    return section.east;
}
inline double eastEdgeOf(const TerrainSection& section) {
    return section.west;
}

// Draws the checked TMF elevation sections as tiles of one data cell each, under the map data:
// coloured through the palette, grey, or by the landclass of the checked class sections and
// landclass grids, optionally shaded by the library's light values. Tile images are kept in the
// sections' caches until the document drops them or the zoom needs another resolution.
class TerrainPainter {
public:
    // The palette is the main window's; it must outlive the painter or be replaced first.
    explicit TerrainPainter(const Palette* palette = nullptr) : palette_(palette) {}
    void setPalette(const Palette* palette) { palette_ = palette; }

    void paint(QPainter& painter, CTarnbrookDoc& doc, const DrawOptions& options, const QSize& surface);

private:
    const Palette* palette_;
};

} // namespace tarnbrook
