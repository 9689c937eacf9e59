/*
 * Helpers shared by the drawing passes: cell-to-plane positions, the thinning switch, a
 * two-rectangle square fill and a bounds-checked cell slice.
 */
#include "viewer/view/paint_context.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/draw_options.h"

#include <QPainter>
#include <QRect>

namespace tarnbrook {

double PaintContext::cellX(int column) const {
    return (static_cast<double>(column) - doc.m_minCellX) * kUnitsPerCell + doc.m_panX;
}

double PaintContext::cellY(int row) const {
    return (static_cast<double>(row) - doc.m_minCellY) * kUnitsPerCell + doc.m_panY;
}

bool PaintContext::drawsEverything() const {
    return options.drawAlways || exporting;
}

void fillSquareAsRects(QPainter& painter, const QPoint& a, const QPoint& b, const QColor& pen, const QColor& brush,
                       bool outlines) {
    if (!outlines) {
        // A QRect built from two points includes both corners, so pulling b in by one keeps the
        // fill b.x - a.x pixels wide.
        painter.fillRect(QRect(a, b - QPoint(1, 1)), brush);
        return;
    }
    painter.fillRect(QRect(a, b), pen);
    painter.fillRect(QRect(a + QPoint(1, 1), b - QPoint(1, 1)), brush);
}

std::span<const std::uint8_t> cellBlock(std::span<const std::uint8_t> data, const CellIndexEntry& entry) {
    // Size is compared with what remains after offset rather than added to it, so nothing
    // overflows: 100 bytes, offset 90, size 20 gives an empty span.
    if (entry.offset < 0 || entry.size < 0 || static_cast<std::size_t>(entry.offset) > data.size() ||
        static_cast<std::size_t>(entry.size) > data.size() - static_cast<std::size_t>(entry.offset))
        return {};
    return data.subspan(static_cast<std::size_t>(entry.offset), static_cast<std::size_t>(entry.size));
}

} // namespace tarnbrook
