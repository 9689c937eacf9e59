#include "viewer/view/map_painter.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/grid_lines.h"
#include "viewer/view/info_image.h"
#include "viewer/view/lwm_painter.h"
#include "viewer/view/map_hooks.h"
#include "viewer/view/paint_context.h"
#include "viewer/view/terrain_painter.h"
#include "viewer/view/view_geometry.h"
#include "viewer/view/vtp_painter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

namespace tarnbrook {

namespace {

QPen gridPen(GridPen pen) {
    switch (pen) {
    case GridPen::Lod13: return QPen(toQColor(colour::kLod13Grid), 1, Qt::DotLine);
    case GridPen::Cell: return QPen(toQColor(colour::kBlack), 2);
    default: return QPen(toQColor(colour::kGrid), 1);
    }
}

void paintGrid(QPainter& painter, const CTarnbrookDoc& doc, const QSize& surface, bool lod13) {
    for (const GridPass& pass : gridPasses(doc, surface.width(), surface.height(), lod13)) {
        painter.setPen(gridPen(pass.pen));
        for (const GridLine& line : pass.lines)
            painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
}

} // namespace

void MapPainter::paint(QPainter& painter, const QSize& surface, std::vector<NavaidTip>* tips) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackgroundMode(Qt::TransparentMode);
    if (tips)
        tips->clear();

    PaintContext context{painter, doc_, options_, surface.width(), surface.height(), scaleOf(doc_),
                         cellRegionOf(doc_, surface.width(), surface.height())};
    context.exporting = exporting_;

    std::optional<QPainter> info;
    if (info_ && info_->begin(surface, options_.infoType)) {
        info.emplace(&info_->image());
        if (options_.infoType == DrawOptions::kInfoLandclass)
            paintClassInfo(*info, doc_, surface);
        else if (options_.infoType == DrawOptions::kInfoPolyAltitude)
            context.info = &*info;
    }
    if (doc_.m_tmfElevationSectionCount() > 0 && options_.terrainFlags() != 0) {
        if (terrain_)
            terrain_->paint(painter, doc_, options_, surface);
        if (hooks_)
            hooks_->drawTerrain(painter, doc_, options_, surface);
    }
    paintData(context, tips);

    // A zoom that numeric-pad minus took below one pixel per cell is drawn once, then reset.
    if (!(doc_.m_pixelsPerCell >= 1.0))
        doc_.m_pixelsPerCell = 256.0;
    if (options_.gridlines)
        paintGrid(painter, doc_, surface, options_.lod13Gridlines);
    painter.restore();
}

void MapPainter::paintData(PaintContext& context, std::vector<NavaidTip>* tips) {
    if (doc_.m_lwmSectionCount() > 0 && options_.drawLwm)
        paintLwmSections(context);
    if (doc_.m_vtpSectionCount() > 0 && options_.drawVtp)
        paintVtpSections(context, vtpSummaries_);
    if (doc_.m_navaidSectionCount() > 0 && options_.drawNav)
        paintNavaids(context, tips);
}

void MapPainter::paintInBands(QImage& image, int bands) {
    const QSize surface = image.size();
    const bool terrain = doc_.m_tmfElevationSectionCount() > 0 && options_.terrainFlags() != 0;
    bands = std::clamp(bands, 1, std::max(1, surface.height()));
    // Every band past the first draws on a copy of the picture: at most half a gigabyte of them.
    constexpr qsizetype kCopyBytes = qsizetype(512) << 20;
    if (image.sizeInBytes() > 0)
        bands = static_cast<int>(std::min<qsizetype>(bands, 1 + kCopyBytes / image.sizeInBytes()));
    // The terrain tiles, the info image and the hooks keep state of their own from paint to
    // paint, and a zoom below one pixel per cell is reset in the middle of the paint: those
    // paints stay whole, on this thread.
    if (bands == 1 || terrain || info_ || hooks_ || !(doc_.m_pixelsPerCell >= 1.0)) {
        QPainter painter(&image);
        paint(painter, surface);
        return;
    }
    // Made before the threads start, so that they only read them.
    if (doc_.m_vtpSectionCount() > 0 && options_.drawVtp) {
        for (std::size_t s = 0; s < doc_.m_vtpSections.size(); ++s) {
            if (doc_.fileList().isChecked(doc_.m_vtpSections[s].listRow))
                vtpSummaries_.of(s, doc_.m_vtpSections[s]);
        }
    }
    const CellRegion region = cellRegionOf(doc_, surface.width(), surface.height());
    const double s = scaleOf(doc_);
    // Each band is drawn on a whole picture of its own, a copy of the one given, with the
    // figures that reach its rows in the paint's order; only its rows are kept. A smaller
    // surface would change the picture: Qt cuts a line at the surface's edge before it steps
    // along it, so a line cut at a band's edge can take pixels a row or a column off its path.
    const auto paintBand = [&](QImage& device, int top, int bottom) {
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBackgroundMode(Qt::TransparentMode);
        PaintContext context{painter, doc_, options_, surface.width(), surface.height(), s, region};
        context.exporting = exporting_;
        context.bandTop = top;
        context.bandBottom = bottom;
        paintData(context, nullptr);
        if (options_.gridlines)
            paintGrid(painter, doc_, surface, options_.lod13Gridlines);
    };
    const int height = surface.height();
    std::vector<QImage> copies;
    for (int k = 1; k < bands; ++k)
        copies.push_back(image.copy());
    std::vector<std::thread> threads;
    for (int k = 1; k < bands; ++k)
        threads.emplace_back(paintBand, std::ref(copies[std::size_t(k - 1)]), height * k / bands, height * (k + 1) / bands);
    paintBand(image, 0, height / bands);
    for (std::thread& thread : threads)
        thread.join();
    const auto rowBytes = static_cast<std::size_t>(image.bytesPerLine());
    for (int k = 1; k < bands; ++k) {
        for (int y = height * k / bands; y < height * (k + 1) / bands; ++y)
            std::memcpy(image.scanLine(y), copies[std::size_t(k - 1)].constScanLine(y), rowBytes);
    }
}

} // namespace tarnbrook
