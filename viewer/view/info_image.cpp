/*
 * Keeps an off-screen image in which painting writes each point's value as a colour, and turns the
 * pixel under a point back into status text. begin runs before each paint so the image matches the
 * surface and starts white. heightInfoColour and heightFromInfo pack heights into colours and
 * back, and paintClassInfo renders landclass blocks from the terrain library as greys whose red
 * channel infoText looks up in the landclass table.
 */
#include "viewer/view/info_image.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/landclass_table.h"
#include "viewer/view/terrain_painter.h"
#include "viewer/view/view_geometry.h"

#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tarnbrook {

bool InfoImage::begin(const QSize& surface, int infoType) {
    if (infoType == DrawOptions::kInfoNone || surface.isEmpty()) {
        image_ = QImage();
        infoType_ = infoType;
        return false;
    }
    // The image is reallocated only when the size or the choice changes; otherwise it is reused
    // and just repainted white.
    if (image_.size() != surface || infoType_ != infoType)
        image_ = QImage(surface, QImage::Format_RGB32);
    infoType_ = infoType;
    image_.fill(Qt::white);
    return true;
}

std::string InfoImage::readout(int x, int y) const {
    // A null image, after begin returned false, or a point off the image gives empty text.
    if (image_.isNull() || !image_.valid(x, y))
        return {};
    return infoText(infoType_, image_.pixel(x, y));
}

QColor heightInfoColour(int height) {
    // E.g. height -1 gives 248 in each channel, which reads back the same as white.
    return QColor((height * 8) & 0xF8, (height >> 2) & 0xF8, (height >> 7) & 0xF8);
}

int heightFromInfo(QRgb pixel) {
    const int v = qRed(pixel) / 8 + (qGreen(pixel) / 8) * 32 + (qBlue(pixel) / 8) * 1024;
    // Bit 14 is the sign: white sums to 0x7FFF and reads -1, and 16384 wraps to -16384.
    return (v & 0x4000) ? v - 0x8000 : v;
}

std::string infoText(int infoType, QRgb pixel) {
    char text[128];
    if (infoType == DrawOptions::kInfoPolyAltitude) {
        std::snprintf(text, sizeof text, "%d m", heightFromInfo(pixel));
        return text;
    }
    if (infoType == DrawOptions::kInfoLandclass) {
        // The class is the red channel, 0 to 255, so it always indexes within the 256-entry table.
        const int c = qRed(pixel);
        std::snprintf(text, sizeof text, "%d (%s)", c,
                      landclassTable()[static_cast<std::size_t>(c)].name.c_str());
        return text;
    }
    return {};
}

namespace {

struct Freed {
    // Frees the block TMFRender returned when the next render replaces it or the section's loop
    // ends.
    void operator()(void* p) const { std::free(p); }
};

constexpr double kUnitsPerDegreeX = 768.0 / 360.0 * kUnitsPerCell;
constexpr double kUnitsPerDegreeY = 512.0 / 180.0 * kUnitsPerCell;

// Lays the class block of one library cell into the info image at that cell's own corner.
void drawClassBlock(QPainter& info, const CTarnbrookDoc& doc, const TmfRenderApi& tmf,
                    const std::uint8_t* bytes, std::int64_t unitX, std::int64_t unitY, double cellUnits) {
    const int width = tmf.TMFPWidth(), height = tmf.TMFPHeight();
    // Blocks outside 1 to 257 samples a side are not drawn.
    if (width < 1 || height < 1 || width > 257 || height > 257)
        return;
    // Rounds the width up to even, e.g. 257 to 258; the extra column stays white from the fill.
    const int paddedWidth = (width + 1) / 2 * 2;
    QImage block(paddedWidth, height, QImage::Format_RGB32);
    block.fill(Qt::white);
    for (int i = 0; i < height; ++i) {
        auto* row = reinterpret_cast<QRgb*>(block.scanLine(i));
        for (int j = 0; j < width; ++j) {
            // The class bytes are read row by row at the unpadded width.
            const int c = bytes[i * width + j];
            row[j] = qRgb(c, c, c);
        }
    }
    const double s = scaleOf(doc);
    const double sampleUnits = cellUnits / 256.0;
    // The cell's corner in units relative to the area's corner, plus the pan, scaled to pixels and
    // shifted back by 128 units.
    const int x = truncToInt32(((unitX - doc.m_minCellX * kUnitsPerCell) + doc.m_panX) * s - 128.0 * s);
    const int y = truncToInt32(((unitY - doc.m_minCellY * kUnitsPerCell) + doc.m_panY) * s - 128.0 * s);
    info.drawImage(
        QRect(x, y, truncToInt32(paddedWidth * sampleUnits * s), truncToInt32(height * sampleUnits * s)),
        block);
}

} // namespace

void paintClassInfo(QPainter& info, const CTarnbrookDoc& doc, const QSize& surface) {
    const TmfRenderApi* tmf = doc.tmfRender();
    const double s = scaleOf(doc);
    if (!tmf || !(s > 0.0))
        return;
    info.save();
    // Without smoothing the scaled block keeps exact class values; blended greys would read back
    // as other classes.
    info.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const double left = doc.m_minCellX * kUnitsPerCell - doc.m_panX;
    const double top = doc.m_minCellY * kUnitsPerCell - doc.m_panY;
    const double right = left + surface.width() / s, bottom = top + surface.height() / s;
    for (const TerrainSection& section : doc.m_tmfClassSections) {
        // A landclass grid of the viewer's own has no context: the library knows nothing of it.
        if (!section.tmfContext || !doc.fileList().isChecked(section.listRow))
            continue;
        // Selects this section for the TMFLOD, TMFHitTest and TMFRender calls that follow.
        tmf->TMFSetContext(section.tmfContext);
        const int lod = tmf->TMFLOD();
        // The range keeps the shift below valid: LOD 13 cells are 256 units, LOD 8 cells 8192 and
        // LOD 5 cells 65536.
        if (lod < 0 || lod > 13)
            continue;
        const auto cellUnits = static_cast<std::int64_t>(256) << (13 - lod);
        // Eight LOD8 cells a step, but never more than one data cell, so finer cells are all seen.
        const std::int64_t step = std::min<std::int64_t>(65536, cellUnits);
        const double x0 = std::max(left, (westEdgeOf(section) + 180.0) * kUnitsPerDegreeX);
        const double x1 = std::min(right, (eastEdgeOf(section) + 180.0) * kUnitsPerDegreeX);
        const double y0 = std::max(top, (90.0 - section.north) * kUnitsPerDegreeY);
        const double y1 = std::min(bottom, (90.0 - section.south) * kUnitsPerDegreeY);
        std::int32_t previous = 0;
        std::unique_ptr<void, Freed> block;
        const auto first = [step](double v) {
            return static_cast<std::int64_t>(std::floor(v / step)) * step;
        };
        // Walks from the south-east corner toward the north-west in whole steps, each bound
        // rounded down to a multiple of step.
        for (std::int64_t uy = first(y1); uy >= first(y0); uy -= step) {
            for (std::int64_t ux = first(x1); ux >= first(x0); ux -= step) {
                // The data cell holding this step, rounded down to its corner; last is its sample
                // count minus one, in 256-unit steps, e.g. 255 at LOD 5.
                const std::int64_t cx = ux / cellUnits * cellUnits, cy = uy / cellUnits * cellUnits;
                const std::int64_t last = cellUnits / 256 - 1;
                const double north = 90.0 - (cy / 256) * 0.010986328125;
                const double west = (cx / 256) * 0.0146484375 - 180.0;
                const double south = 90.0 - (cy / 256 + last) * 0.010986328125;
                const double east = (cx / 256 + last) * 0.0146484375 - 180.0;
                const std::int32_t id = tmf->TMFHitTest(north, west, south, east);
                // No hit, or the same id as the last block rendered in this section, skips the
                // render; several steps fall in one cell when cells exceed 65536 units.
                if (id == 0 || id == previous)
                    continue;
                previous = id;
                block.reset(tmf->TMFRender(section.data.data(), section.textures.data(), north, west, south,
                                           east, 1, 0, 0, 0));
                if (block)
                    drawClassBlock(info, doc, *tmf, static_cast<const std::uint8_t*>(block.get()), cx, cy,
                                   static_cast<double>(cellUnits));
            }
        }
    }
    info.restore();
}

} // namespace tarnbrook
