/*
 * Marks the aircraft on the map while the viewer follows the simulator. place stores a fractional
 * LOD8 column and row with a heading. planeUnits turns them into sub-cell units measured from the
 * document's minimum cell, and position maps those units through the document's current pan and
 * zoom. drawOverlay runs only while following and after the first place: it draws the trail first,
 * then drawMarker on top, inside a save/restore of the painter.
 */
#include "viewer/view/aircraft_marker.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/draw_options.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace tarnbrook {

namespace {

const QColor kCross(224, 32, 32);
const QColor kArrow(160, 32, 32);
const QColor kTrail(192, 64, 64);

// x uses sin and y uses -cos, so 0 radians points up the screen and angles turn clockwise. For
// example, at pi/2 with length 16 the result is (from.x + 16, from.y), due east.
QPointF along(QPointF from, double radians, double length) {
    return from + QPointF(length * std::sin(radians), -length * std::cos(radians));
}

} // namespace

void AircraftMarker::place(double column, double row, double heading) {
    column_ = column;
    row_ = row;
    heading_ = heading;
    placed_ = true;
}

PixelPoint AircraftMarker::planeUnits(const CTarnbrookDoc& doc) const {
    // The offset from the minimum cell is scaled and cut toward zero. With the test's numbers,
    // column 100.5 against a minimum of 100 gives 4096.
    return {truncToInt32((column_ - doc.m_minCellX) * kUnitsPerCell),
            truncToInt32((row_ - doc.m_minCellY) * kUnitsPerCell)};
}

std::optional<PixelPoint> AircraftMarker::position(const CTarnbrookDoc& doc) const {
    // Returns none until place has been called at least once.
    if (!placed_)
        return std::nullopt;
    const PixelPoint units = planeUnits(doc);
    return unitsToPixel(doc, units.x, units.y);
}

void AircraftMarker::drawTrail(QPainter& painter, const CTarnbrookDoc& doc, PixelPoint from) const {
    QPolygon line;
    line << QPoint(from.x, from.y);
    const int size = static_cast<int>(doc.m_trail.size());
    // The double modulo keeps the index within 0..size-1 even for a negative count. The newest
    // point lies one slot before this index.
    const int newest = size > 0 ? ((doc.m_trailCount % size) + size) % size : 0;
    // The loop visits every slot once, going backwards. For example, with size 3 and a count of 2
    // it visits slots 1, 0 and then 2.
    for (int i = 1; i <= size; ++i) {
        const TrailPoint& p = doc.m_trail[static_cast<std::size_t>((newest - i + size) % size)];
        // Any point at exactly (0, 0) is skipped, so an empty slot adds no line back to the
        // corner.
        if (p.x == 0 && p.y == 0)
            continue; // a slot not yet filled
        const PixelPoint at = unitsToPixel(doc, p.x, p.y);
        line << QPoint(at.x, at.y);
    }
    painter.setPen(QPen(kTrail, 2, Qt::SolidLine));
    painter.drawPolyline(line);
}

void AircraftMarker::drawOverlay(QPainter& painter, CTarnbrookDoc& doc, const DrawOptions& options,
                                 const QSize&, const ViewTransform&) {
    // The marker is kept as ground, not pixels, so the pan and zoom of this paint place it
    // directly; the previous paint's transform is not needed.
    const auto at = position(doc);
    // Both conditions must hold: following must be on and a position must exist.
    if (!following_ || !at)
        return;
    // The painter is saved because the pens set below must not leak into later drawing.
    painter.save();
    // The trail is drawn before the marker so that the marker lies over the trail's first point.
    if (options.trails && !doc.m_trail.empty())
        drawTrail(painter, doc, *at);
    drawMarker(painter, QPoint(at->x, at->y), heading_);
    painter.restore();
}

void drawMarker(QPainter& painter, QPoint centre, double heading) {
    const QPointF middle(centre);
    // The heading is converted from degrees to radians; the arrow is 16 pixels long from the
    // centre.
    const double h = heading * std::numbers::pi / 180.0;
    const QPointF tip = along(middle, h, 16.0);
    painter.setPen(QPen(kArrow, 2, Qt::SolidLine));
    painter.drawLine(middle, tip);
    // The barbs point back from the tip, 45 degrees either side of the heading.
    painter.drawLine(tip, along(tip, h + std::numbers::pi * 0.75, 8.0));
    // Each barb is 8 pixels long and turned 135 degrees from the heading, which points it back
    // from the tip.
    painter.drawLine(tip, along(tip, h - std::numbers::pi * 0.75, 8.0));
    // The cross spans 16 pixels each way and is drawn last, so it covers the arrow at the centre.
    painter.setPen(QPen(kCross, 2, Qt::SolidLine));
    painter.drawLine(middle + QPointF(0, -8), middle + QPointF(0, 8));
    painter.drawLine(middle + QPointF(-8, 0), middle + QPointF(8, 0));
}

} // namespace tarnbrook
