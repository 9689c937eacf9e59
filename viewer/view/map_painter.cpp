#include "viewer/view/map_painter.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/grid_lines.h"
#include "viewer/view/info_image.h"
#include "viewer/view/lwm_painter.h"
#include "viewer/view/map_hooks.h"
#include "viewer/view/paint_context.h"
#include "viewer/view/terrain_painter.h"
#include "viewer/view/vtp_painter.h"

#include <QPainter>

#include <optional>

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
    if (doc_.m_lwmSectionCount() > 0 && options_.drawLwm)
        paintLwmSections(context);
    if (doc_.m_vtpSectionCount() > 0 && options_.drawVtp)
        paintVtpSections(context, vtpSummaries_);
    if (doc_.m_navaidSectionCount() > 0 && options_.drawNav)
        paintNavaids(context, tips);

    // A zoom that numeric-pad minus took below one pixel per cell is drawn once, then reset.
    if (!(doc_.m_pixelsPerCell >= 1.0))
        doc_.m_pixelsPerCell = 256.0;
    if (options_.gridlines)
        paintGrid(painter, doc_, surface, options_.lod13Gridlines);
    painter.restore();
}

} // namespace tarnbrook
