#pragma once

#include "viewer/reader/cell_region.h"
#include "viewer/view/map_style.h"
#include "viewer/view/view_geometry.h"

#include <QColor>
#include <QPoint>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

class QPainter;

namespace tarnbrook {

class CTarnbrookDoc;
struct CellIndexEntry;
struct DrawOptions;

// The pixel box of a figure's points, grown point by point.
struct PixelBounds {
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::min();
    void add(const QPoint& p) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
};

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
    // The point-information image that LWM polygon heights are drawn into, when asked for.
    QPainter* info = nullptr;
    // An export draws every polygon and line whatever its size, as "Always Draw" does on the map:
    // a small picture written to a file is still meant to hold the data.
    bool exporting = false;
    // The rows of the surface this paint puts on its device, when the picture is drawn in bands
    // (row bandTop is the device's first): figures wholly above or below them are not handed to
    // Qt, which would only clip them away.
    int bandTop = 0;
    int bandBottom = std::numeric_limits<int>::max();

    // Whether the size rules that thin out a zoomed-out map are off for this paint.
    bool drawsEverything() const;

    // Plane position in units of the north-west corner of LOD8 cell (column, row), pan included.
    double cellX(int column) const;
    double cellY(int row) const;
    // Pixel of a plane position in units, cut toward zero.
    QPoint pixel(double ux, double uy) const { return QPoint(truncToInt32(ux * s), truncToInt32(uy * s)); }
    // Whether a figure within these pixel bounds, stroked no wider than margin pixels, leaves the
    // surface untouched. Zoomed in, most of a cell's figures lie outside the window, and Qt would
    // still walk every edge of them.
    bool outside(const PixelBounds& bounds, int margin) const {
        return bounds.right < -margin || bounds.bottom < std::max(0, bandTop) - margin ||
               bounds.left > width + margin || bounds.top > std::min(height, bandBottom) + margin;
    }
};

// The pixels QPainter::drawPolygon leaves for the axis-aligned square with corners a and b
// (b.x - a.x and b.y - a.y at least 2), filled in the brush and, with outlines, stroked with a
// one-pixel pen: as two rectangles, the outline's pixels first and the inside over them, which
// costs Qt a fraction of the polygon. Without outlines the fill takes the pixels whose centres
// lie inside the square.
void fillSquareAsRects(QPainter& painter, const QPoint& a, const QPoint& b, const QColor& pen, const QColor& brush,
                       bool outlines);

// The block of a cell within its section's data; empty when the entry points outside it.
std::span<const std::uint8_t> cellBlock(std::span<const std::uint8_t> data, const CellIndexEntry& entry);

} // namespace tarnbrook
