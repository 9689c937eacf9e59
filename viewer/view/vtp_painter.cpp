#include "viewer/view/vtp_painter.h"

#include "viewer/reader/cell_id.h"
#include "viewer/reader/lwm_walker.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/reader/texture_list.h"
#include "viewer/reader/vtp_walker.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/figure_points.h"
#include "viewer/view/paint_context.h"
#include "viewer/view/vtp_cell_summary.h"

#include <QLine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace tarnbrook {

namespace {

Qt::PenStyle qtStyle(LineStyle style) {
    switch (style) {
    case LineStyle::Dashed: return Qt::DashLine;
    case LineStyle::Dotted: return Qt::DotLine;
    default: return Qt::SolidLine;
    }
}

struct PenChoice {
    Rgb colour;
    int width = 1;
    Qt::PenStyle style = Qt::SolidLine;
    bool operator==(const PenChoice&) const = default;
};

class VtpPainter : public VtpVisitor {
public:
    explicit VtpPainter(PaintContext& context)
        : c_(context), p_(context.painter), options_(context.options),
          marks_(markVertices(context.options.points, context.s, context.options.drawAlways)),
          linesShow_(drawVtpSegment(kWidestCode, context.s, context.drawsEverything())),
          pointWidth_(pointPenWidth(context.s)) {
        p_.setBrush(toQColor(colour::kVtpPolygonFill));
    }

    ~VtpPainter() override { endArea(); }

    void beginSection(int specialTexture) { specialTexture_ = specialTexture; }

    // A cell of only lines too thin for this zoom draws nothing, unless its vertices are marked.
    bool leavesNothing(const VtpCellSummary& summary) const {
        return !marks_ && !summary.hasAreas && !drawVtpSegment(summary.widestCode, c_.s, c_.drawsEverything());
    }

    // Whether nothing the cell draws can reach the surface, or the band of it being painted. Its
    // points lie in the summary's box (two units wider takes in the adjusted method-1 points),
    // and no line, round end or vertex mark reaches further than the margin. A skipped cell
    // leaves the painter as it found it; the next cell starts with its own pen, and every later
    // figure with the layer, texture and clip of its own area.
    bool offSurface(const VtpCellId& id, const VtpCellSummary& summary) const {
        if (!summary.hasPoints)
            return false;
        const double x0 = c_.cellX(id.column);
        const double y0 = c_.cellY(id.row);
        PixelBounds bounds;
        bounds.add(c_.pixel(x0 + (summary.west - 2.0), y0 + (summary.north - 2.0)));
        bounds.add(c_.pixel(x0 + (summary.east + 2.0), y0 + (summary.south + 2.0)));
        const int widest = std::max({truncToInt32(kWidestCode * c_.s), 1, pointWidth_});
        return c_.outside(bounds, widest + 3);
    }

    void paintCell(const VtpCellId& id, std::span<const std::uint8_t> block) {
        x0_ = c_.cellX(id.column);
        y0_ = c_.cellY(id.row);
        selectPen({colour::kVtpCellPen, 1, Qt::SolidLine});
        walker_.walk(block, *this);
        endArea();
    }

    void area(const VtpArea& a) override {
        endArea();
        area_ = a;
        if (a.method2) {
            flush();
            const QPoint nw = c_.pixel(x0_, y0_);
            const QPoint se = c_.pixel(x0_ + kUnitsPerCell, y0_ + kUnitsPerCell);
            p_.setClipRect(QRect(nw, se - QPoint(1, 1)));
            clipped_ = true;
        }
    }

    void layer(const VtpLayer& l) override { layerType_ = l.type; }

    void texture(const VtpTexture& t) override { textureId_ = t.id; }

    void polygon(const VtpPolygon& polygon) override {
        if (polygon.points.empty())
            return;
        // Zoomed out so far that not even the widest line reaches a visible width, a line leaves
        // nothing on the surface: its pen changes are undone by the next polygon or cell.
        if (polygon.kind == VtpPolygonKind::Method2Line && !linesShow_ && !marks_)
            return;
        if (polygon.kind == VtpPolygonKind::Method2Line)
            drawLine(polygon);
        else
            drawArea(polygon);
        if (marks_)
            markPolygonVertices(polygon);
    }

private:
    QPoint vertex(const VtpPoint& point) const {
        if (point.kind == VtpPointKind::Method1 && options_.adjustMs)
            return c_.pixel(x0_ + area_.column * 256 + adjustedCoordinate(static_cast<std::uint8_t>(point.x)),
                            y0_ + area_.row * 256 + adjustedCoordinate(static_cast<std::uint8_t>(point.y)));
        return c_.pixel(x0_ + point.sx, y0_ + point.sy);
    }

    // A fan is one closed figure; a strip is its triangles, each a figure of its own.
    void drawArea(const VtpPolygon& polygon) {
        selectPen({colour::kVtpPolygonPen, 1, Qt::SolidLine});
        flush();
        if (options_.outlines) {
            applyPen();
        } else {
            p_.setPen(Qt::NoPen);
            penApplied_ = false;
        }
        figure_.clear();
        for (const VtpPoint& point : polygon.points)
            figure_.add(vertex(point));
        if (polygon.kind != VtpPolygonKind::Method1Strip) {
            figure_.close();
            if (c_.outside(figure_.bounds(), 2))
                return;
            const std::vector<QPoint>& points = figure_.points();
            p_.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
            return;
        }
        if (c_.outside(figure_.bounds(), 2))
            return;
        shape_.resize(polygon.points.size());
        for (std::size_t i = 0; i < polygon.points.size(); ++i)
            shape_[i] = vertex(polygon.points[i]);
        QPainterPath path;
        for (std::size_t k = 2; k < shape_.size(); ++k) {
            path.moveTo(shape_[k - 2]);
            path.lineTo(shape_[k - 1]);
            path.lineTo(shape_[k]);
            path.closeSubpath();
        }
        p_.drawPath(path);
    }

    // A segment wholly off the surface, round ends included, is not handed to Qt.
    bool offSurface(const QPoint& from, const QPoint& to) const {
        PixelBounds bounds;
        bounds.add(from);
        bounds.add(to);
        return c_.outside(bounds, pen_.width + 2);
    }

    // The width a width byte sets holds from its point on; until the line's first width byte a
    // segment counts as zero wide, so it shows only when everything is to be drawn, in the pen
    // left selected before it.
    void drawLine(const VtpPolygon& polygon) {
        const LineLook look = vtpLineLook(layerType_, textureId_ == specialTexture_);
        int widthCode = 0;
        QPoint from = vertex(polygon.points.front());
        for (std::size_t i = 0; i < polygon.points.size(); ++i) {
            const VtpPoint& point = polygon.points[i];
            const QPoint to = vertex(point);
            // A one-pixel line ends short of its end point, so a segment that stays on one pixel
            // draws nothing; zoomed in, most child points lie within a pixel of the point before.
            if (i > 0 && drawVtpSegment(widthCode, c_.s, c_.drawsEverything()) && (to != from || pen_.width > 1) &&
                !offSurface(from, to))
                lines_.emplace_back(from, to);
            if (point.hasWidth) {
                widthCode = point.width >> 3;
                const int width = point.kind == VtpPointKind::Child ? childPointPenWidth(widthCode, c_.s)
                                                                    : widePointPenWidth(widthCode, c_.s);
                // Patterned pens exist only one pixel wide; wider ones draw solid.
                selectPen({look.colour, width, width <= 1 ? qtStyle(look.style) : Qt::SolidLine});
            }
            from = to;
        }
    }

    void markPolygonVertices(const VtpPolygon& polygon) {
        flush();
        const QPen dot(toQColor(colour::kBlack), pointWidth_, Qt::SolidLine, Qt::RoundCap);
        const QPen corner(toQColor(colour::kCornerPoint), pointWidth_, Qt::SolidLine, Qt::RoundCap);
        for (const VtpPoint& point : polygon.points) {
            const bool isCorner = point.kind == VtpPointKind::Method1 &&
                                  isCornerVertex(static_cast<std::uint8_t>(point.x), static_cast<std::uint8_t>(point.y));
            p_.setPen(isCorner ? corner : dot);
            p_.drawPoint(vertex(point));
        }
        penApplied_ = false;
        selectPen({colour::kBlack, 1, Qt::SolidLine});
    }

    void endArea() {
        flush();
        if (clipped_)
            p_.setClipping(false);
        clipped_ = false;
    }

    // Segments drawn with one pen go to the surface together.
    void flush() {
        if (lines_.empty())
            return;
        applyPen();
        p_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
        lines_.clear();
    }

    void selectPen(const PenChoice& pen) {
        if (pen == pen_)
            return;
        flush();
        pen_ = pen;
        penApplied_ = false;
    }

    void applyPen() {
        if (penApplied_)
            return;
        p_.setPen(QPen(toQColor(pen_.colour), pen_.width, pen_.style, Qt::RoundCap, Qt::RoundJoin));
        penApplied_ = true;
    }

    PaintContext& c_;
    QPainter& p_;
    const DrawOptions& options_;
    static constexpr int kWidestCode = 255 >> 3;

    const bool marks_;
    const bool linesShow_;
    const int pointWidth_;
    VtpWalker walker_;
    int specialTexture_ = -1;
    double x0_ = 0.0;
    double y0_ = 0.0;
    VtpArea area_;
    bool clipped_ = false;
    int layerType_ = 0;
    int textureId_ = -1;
    PenChoice pen_{{-1, -1, -1}, 0, Qt::NoPen};
    bool penApplied_ = false;
    FigurePoints figure_;
    std::vector<QPoint> shape_;
    std::vector<QLine> lines_;
};

} // namespace

void paintVtpSections(PaintContext& context, VtpSummaryCache& summaries) {
    const CTarnbrookDoc& doc = context.doc;
    VtpPainter painter(context);
    for (std::size_t s = 0; s < doc.m_vtpSections.size(); ++s) {
        const TerrainSection& section = doc.m_vtpSections[s];
        if (!doc.fileList().isChecked(section.listRow))
            continue;
        painter.beginSection(specialTextureId(section.textures, section.textureCount));
        const std::vector<VtpCellSummary>& summary = summaries.of(s, section);
        const std::span<const std::uint8_t> data(section.data);
        for (std::size_t k = 0; k < section.cells.size(); ++k) {
            const CellIndexEntry& entry = section.cells[k];
            const VtpCellId id = decodeVtpCellId(entry.cellId);
            if (cellInRegion(context.region, id.column, id.row) && !painter.leavesNothing(summary[k]) &&
                !painter.offSurface(id, summary[k]))
                painter.paintCell(id, cellBlock(data, entry));
        }
    }
}

} // namespace tarnbrook
