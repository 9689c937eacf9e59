#pragma once

#include "viewer/reader/cell_region.h"
#include "viewer/view/map_style.h"
#include "viewer/view/view_geometry.h"

#include <QColor>
#include <QPoint>

#include <cstdint>
#include <span>

class QPainter;

namespace tarnbrook {

class CTarnbrookDoc;
struct CellIndexEntry;
struct DrawOptions;

inline QColor toQColor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// What every drawing pass of one paint shares: the surface, the document's transform, the
// options, and the test that decides which cells are drawn.
struct PaintContext {
    QPainter& painter;
    const CTarnbrookDoc& doc;
    const DrawOptions& options;
    int width = 0;
    int height = 0;
    double s = 0.0; // pixels per sub-cell unit
    CellRegion region;

    // Plane position in units of the north-west corner of LOD8 cell (column, row), pan included.
    double cellX(int column) const;
    double cellY(int row) const;
    // Pixel of a plane position in units, cut toward zero.
    QPoint pixel(double ux, double uy) const { return QPoint(truncToInt32(ux * s), truncToInt32(uy * s)); }
};

// The block of a cell within its section's data; empty when the entry points outside it.
std::span<const std::uint8_t> cellBlock(std::span<const std::uint8_t> data, const CellIndexEntry& entry);

} // namespace tarnbrook
