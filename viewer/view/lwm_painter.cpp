#include "viewer/view/lwm_painter.h"

#include "viewer/reader/cell_id.h"
#include "viewer/reader/lwm_walker.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/figure_points.h"
#include "viewer/view/info_image.h"
#include "viewer/view/paint_context.h"
#include "viewer/view/tiny_polygons.h"

#include <QPainter>

#include <vector>

namespace tarnbrook {

namespace {

class LwmPainter : public LwmVisitor {
public:
    explicit LwmPainter(PaintContext& context)
        : c_(context), p_(context.painter), options_(context.options),
          detail_(drawLwmDetail(context.doc.m_pixelsPerCell, context.drawsEverything())),
          marks_(markVertices(context.options.points, context.s, context.options.drawAlways)),
          pointWidth_(pointPenWidth(context.s)) {
        // Pen and brush stay selected from record to record: a transparent fill takes whatever
        // brush the record before it left, and the edge pen stays until vertices are marked.
        // The drawing starts with the surface's default white brush.
        selectBrush(colour::kWhite);
        selectPen(colour::kBlack);
    }

    void beginSection(std::uint16_t version) { version_ = version; }

    void paintCell(const LwmCellId& id, int column, std::span<const std::uint8_t> block, bool background) {
        x0_ = c_.cellX(column);
        y0_ = c_.cellY(id.row);
        if (background && (id.cellClass == kWaterClass || id.cellClass == kLandClass))
            paintBackground(id.cellClass == kWaterClass ? colour::kWaterCell : colour::kLandCell);
        walkLwmCell(version_, block, *this);
    }

    void fill(const LwmFill& f) override {
        if (!drawLwmFill(f.level, c_.doc.m_pixelsPerCell, c_.drawsEverything()))
            return;
        switch (f.cellClass) {
        case kWaterClass:
            selectBrush(version_ == kLwmVersion100
                            ? colour::kWaterCell
                            : transparentWaterColour(version_, options_.outlines, {f.height, f.height, f.value, f.value}));
            break;
        case kLandClass: selectBrush(colour::kLandCell); break;
        case kFlattenClass: selectBrush(colour::kFlatten); break;
        default: break;
        }
        const double side = 256.0 * (1 << f.level);
        const double left = x0_ + f.column * 256.0;
        const double top = y0_ + f.row * 256.0;
        // Overlapping files put thousands of fill squares on a picture: one two pixels or more
        // on a side and wholly on the surface is filled as rectangles, with the pixels the
        // polygon would have. (Where the surface's edge cuts it, Qt cuts the outline short.)
        const QPoint a = c_.pixel(left, top);
        const QPoint b = c_.pixel(left + side, top + side);
        if (b.x() - a.x() >= 2 && b.y() - a.y() >= 2 && a.x() >= 0 && a.y() >= 0 && b.x() < c_.width &&
            b.y() < c_.height) {
            PixelBounds bounds;
            bounds.add(a);
            bounds.add(b);
            if (!c_.outside(bounds, 2))
                fillSquareAsRects(p_, a, b, toQColor(pen_), toQColor(brush_), options_.outlines);
            return;
        }
        shape_.clear();
        shape_.add(c_.pixel(left, top));
        shape_.add(c_.pixel(left + side, top));
        shape_.add(c_.pixel(left + side, top + side));
        shape_.add(c_.pixel(left, top + side));
        fillAndStroke();
    }

    void polygon(const LwmGroup& group, const LwmPolygon& polygon) override {
        if (!detail_ || polygon.pointCount == 0)
            return;
        const WaterHeights heights = version_ == kLwmVersion300
                                         ? WaterHeights{polygon.heightA, polygon.heightB, polygon.valueA, polygon.valueB}
                                         : WaterHeights{polygon.heightA, polygon.heightA, polygon.valueA, polygon.valueA};
        selectBrush(lwmPolygonColour(group.groupClass, polygon.polygonClass, version_, options_.outlines, heights));
        // Zoomed in, or drawn in bands, most polygons lie off the surface. A polygon's points lie
        // in its LOD13 cell, so a cell off the surface spares placing them: only the edge pen an
        // edge point selects is kept, as the next polygon may be drawn with it.
        if (!marks_ && !c_.info && c_.outside(lod13CellBounds(polygon), 2)) {
            for (int i = 0; version_ == kLwmVersion300 && i < polygon.pointCount; ++i) {
                if (polygon.point(i).flag != 0) {
                    selectPen(colour::kEdge);
                    break;
                }
            }
            return;
        }
        shape_.clear();
        for (int i = 0; i < polygon.pointCount; ++i) {
            const LwmPoint point = polygon.point(i);
            if (point.flag != 0 && version_ == kLwmVersion300)
                selectPen(colour::kEdge);
            shape_.add(vertex(polygon, point));
        }
        fillAndStroke();
        if (c_.info && version_ != kLwmVersion100)
            fillHeightInfo(version_ == kLwmVersion300 ? polygon.heightA + (polygon.heightB - polygon.heightA) / 2
                                                      : polygon.heightA);
        if (marks_)
            markPolygonVertices(polygon);
    }

private:
    // The square's far edges reach half a unit past the cell, so neighbouring backgrounds leave
    // no gap between them. Zoomed out there are tens of thousands of these squares, so they are
    // filled as plain rectangles: the outline's pixels first, then the inside over them, as
    // stroking the square would leave them.
    void paintBackground(const Rgb& rgb) {
        selectBrush(rgb);
        const QPoint a = c_.pixel(x0_, y0_);
        const QPoint b = c_.pixel(x0_ + kUnitsPerCell + 0.5, y0_ + kUnitsPerCell + 0.5);
        if (!options_.outlines) {
            p_.fillRect(QRect(a, b - QPoint(1, 1)), toQColor(rgb));
            return;
        }
        p_.fillRect(QRect(a, b), toQColor(pen_));
        p_.fillRect(QRect(a + QPoint(1, 1), b - QPoint(1, 1)), toQColor(rgb));
    }

    // The polygon's height as a colour in the info image; later polygons cover earlier ones.
    void fillHeightInfo(int height) {
        if (c_.outside(shape_.bounds(), 2))
            return;
        const QColor colour = heightInfoColour(height);
        c_.info->setPen(QPen(colour, 1));
        c_.info->setBrush(colour);
        const std::vector<QPoint>& points = shape_.points();
        c_.info->drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
    }

    // The pixels every vertex of the polygon falls within: a point's byte places it from 1.01
    // units before its LOD13 cell's west (north) edge, adjusted, to its east (south) edge; two
    // units on either side keep the box wide of any rounding.
    PixelBounds lod13CellBounds(const LwmPolygon& polygon) const {
        const double west = x0_ + polygon.groupColumn * 256;
        const double north = y0_ + polygon.groupRow * 256;
        PixelBounds bounds;
        bounds.add(c_.pixel(west - 2.0, north - 2.0));
        bounds.add(c_.pixel(west + 258.0, north + 258.0));
        return bounds;
    }

    QPoint vertex(const LwmPolygon& polygon, const LwmPoint& point) const {
        if (!options_.adjustMs)
            return c_.pixel(x0_ + point.sx, y0_ + point.sy);
        return c_.pixel(x0_ + polygon.groupColumn * 256 + adjustedCoordinate(point.x),
                        y0_ + polygon.groupRow * 256 + adjustedCoordinate(point.y));
    }

    void markPolygonVertices(const LwmPolygon& polygon) {
        const QPen dot(toQColor(colour::kBlack), pointWidth_, Qt::SolidLine, Qt::RoundCap);
        const QPen corner(toQColor(colour::kCornerPoint), pointWidth_, Qt::SolidLine, Qt::RoundCap);
        for (int i = 0; i < polygon.pointCount; ++i) {
            const LwmPoint point = polygon.point(i);
            p_.setPen(isCornerVertex(point.x, point.y) ? corner : dot);
            p_.drawPoint(vertex(polygon, point));
        }
        penApplied_ = false;
        selectPen(colour::kBlack);
    }

    // A figure wholly off the surface still takes its pen and brush, as later records rely on
    // them, but is not handed to Qt. The outline pen is one pixel wide.
    void fillAndStroke() {
        shape_.close();
        if (c_.outside(shape_.bounds(), 2))
            return;
        const std::vector<QPoint>& points = shape_.points();
        if (tiny_.draw(p_, points, toQColor(pen_).rgb(), toQColor(brush_).rgb(), options_.outlines))
            return;
        applyPen();
        p_.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
    }

    // Outlines are stroked with the selected pen; without them only the fill shows.
    void applyPen() {
        if (penApplied_)
            return;
        p_.setPen(options_.outlines ? QPen(toQColor(pen_), 1) : QPen(Qt::NoPen));
        penApplied_ = true;
    }

    void selectBrush(const Rgb& rgb) {
        if (brush_ == rgb)
            return;
        brush_ = rgb;
        p_.setBrush(toQColor(rgb));
    }

    void selectPen(const Rgb& rgb) {
        if (pen_ == rgb)
            return;
        pen_ = rgb;
        penApplied_ = false;
    }

    PaintContext& c_;
    QPainter& p_;
    const DrawOptions& options_;
    const bool detail_;
    const bool marks_;
    const int pointWidth_;
    std::uint16_t version_ = kLwmVersion100;
    double x0_ = 0.0;
    double y0_ = 0.0;
    Rgb brush_{-1, -1, -1};
    Rgb pen_{-1, -1, -1};
    bool penApplied_ = false;
    FigurePoints shape_;
    TinyPolygons tiny_;
};

} // namespace

void paintLwmSections(PaintContext& context) {
    const CTarnbrookDoc& doc = context.doc;
    const bool background = !(doc.m_tmfElevationSectionCount() > 0 && context.options.terrainFlags() != 0);
    LwmPainter painter(context);
    for (const TerrainSection& section : doc.m_lwmSections) {
        if (!doc.fileList().isChecked(section.listRow))
            continue;
        painter.beginSection(section.version);
        const std::span<const std::uint8_t> data(section.data);
        for (const CellIndexEntry& entry : section.cells) {
            const LwmCellId id = decodeLwmCellId(entry.cellId);
            const auto block = cellBlock(data, entry);
            for (int column = id.lastColumn(); column >= id.column; --column) {
                if (cellInRegion(context.region, column, id.row))
                    painter.paintCell(id, column, block, background);
            }
        }
    }
}

} // namespace tarnbrook
