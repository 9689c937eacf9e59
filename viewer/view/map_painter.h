#pragma once

#include "viewer/view/navaid_painter.h"
#include "viewer/view/vtp_cell_summary.h"

#include <QSize>

#include <vector>

class QImage;
class QPainter;

namespace tarnbrook {

class CTarnbrookDoc;
class InfoImage;
class MapHooks;
class TerrainPainter;
struct DrawOptions;
struct PaintContext;

// The map's data and grid, in order: terrain, LWM, VTP, navaids, then the grid. It draws with the
// document's transform on any surface: the view's window, the bitmap export's image, or the
// render command's picture. A zoom below 1.0 is drawn once and then set to 256, before the grid.
class MapPainter {
public:
    MapPainter(CTarnbrookDoc& doc, const DrawOptions& options) : doc_(doc), options_(options) {}

    void setHooks(MapHooks* hooks) { hooks_ = hooks; }
    MapHooks* hooks() const { return hooks_; }
    // The terrain tiles and the point-information image; without them those are not drawn.
    void setTerrain(TerrainPainter* terrain) { terrain_ = terrain; }
    void setInfoImage(InfoImage* info) { info_ = info; }
    // An export's painter draws everything, however small.
    void setExporting(bool exporting) { exporting_ = exporting; }

    // tips, when given, receives the navaid tooltips of this paint.
    void paint(QPainter& painter, const QSize& surface, std::vector<NavaidTip>* tips = nullptr);

    // The same picture as paint() on the whole image, drawn in horizontal bands at once, one
    // thread and one painter each. Paints with terrain, the info image or hooks, and those at a
    // zoom below one pixel per cell, are drawn whole on this thread.
    void paintInBands(QImage& image, int bands);

private:
    // The LWM, VTP and navaid layers.
    void paintData(PaintContext& context, std::vector<NavaidTip>* tips);

    CTarnbrookDoc& doc_;
    const DrawOptions& options_;
    MapHooks* hooks_ = nullptr;
    TerrainPainter* terrain_ = nullptr;
    InfoImage* info_ = nullptr;
    bool exporting_ = false;
    VtpSummaryCache vtpSummaries_;
};

} // namespace tarnbrook
