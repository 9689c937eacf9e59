/*
 * Converts between the document's sub-cell plane and screen pixels, and changes the document's pan
 * and zoom for clicks, fits, wheel turns, resizes and keys. A position in sub-cell units, measured
 * from the minimum cell's corner, maps to pixel (u + pan) x scale, where scale = pixels per cell /
 * 8192. Every pan written here goes through panOf, so extreme zooms saturate rather than overflow.
 * applyKey dispatches to fitAll and zoomAbout, which read and write the same pan and zoom fields.
 */
#include "viewer/view/view_geometry.h"

#include "viewer/reader/tarnbrook_doc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnbrook {

ViewTransform transformOf(const CTarnbrookDoc& doc) { return {doc.m_panX, doc.m_panY, doc.m_pixelsPerCell}; }

double scaleOf(const CTarnbrookDoc& doc) { return doc.m_pixelsPerCell / kUnitsPerCell; }

bool hasMapData(const CTarnbrookDoc& doc) {
    return doc.m_lwmSectionCount() > 0 || doc.m_vtpSectionCount() > 0 || doc.m_tmfElevationSectionCount() > 0;
}

PixelPoint unitsToPixel(const CTarnbrookDoc& doc, double ux, double uy) {
    const double s = scaleOf(doc);
    return {truncToInt32((ux + doc.m_panX) * s), truncToInt32((uy + doc.m_panY) * s)};
}

PixelPoint cellPointToPixel(const CTarnbrookDoc& doc, int column, int row, double sx, double sy) {
    return unitsToPixel(doc, (static_cast<double>(column) - doc.m_minCellX) * kUnitsPerCell + sx,
                        (static_cast<double>(row) - doc.m_minCellY) * kUnitsPerCell + sy);
}

// The plane has 768 LOD8 columns over 360 degrees of longitude and 512 rows over 180 degrees of
// latitude, with rows counting south from 90 N. Longitude -180 is column 0, and latitude 90 is row
// 0.
PixelPoint earthToPixel(const CTarnbrookDoc& doc, double latitude, double longitude) {
    const double column = (longitude + 180.0) * 768.0 / 360.0;
    const double row = (90.0 - latitude) * 512.0 / 180.0;
    return unitsToPixel(doc, (column - doc.m_minCellX) * kUnitsPerCell, (row - doc.m_minCellY) * kUnitsPerCell);
}

namespace {

// Every pan result goes through here: a sum of an int32 pan and a step may not fit.
std::int32_t panOf(double v) { return truncToInt32(v); }

} // namespace

void centreOn(CTarnbrookDoc& doc, int x, int y, int width, int height) {
    const double s = scaleOf(doc);
    if (!(s > 0.0))
        return;
    // Moves the ground under (x, y) to the centre. At 256 pixels per cell (32 units a pixel), a
    // click at x = 300 in a width of 400 is 100 pixels right, so the pan drops by 3200.
    doc.m_panX = panOf(doc.m_panX - (x - width / 2) / s);
    doc.m_panY = panOf(doc.m_panY - (y - height / 2) / s);
}

void fitAll(CTarnbrookDoc& doc, int width, int height) {
    const int n = std::min(width, height);
    if (n <= 0)
        return;
    const double columns = static_cast<double>(doc.m_maxCellX) - doc.m_minCellX + 1;
    const double rows = static_cast<double>(doc.m_maxCellY) - doc.m_minCellY + 1;
    // The larger of the column and row counts fills the smaller client side, so the whole loaded
    // area fits.
    const double d = std::max({columns, rows, 1.0});
    doc.m_pixelsPerCell = n / d;
    const double s = scaleOf(doc);
    // 4096 is half a cell, so the loaded area's middle goes to the client centre. For 3 columns
    // and 2 rows in 400 x 300: 100 pixels per cell, and a pan of 16384 - 12288 = 4096 on x and
    // 12288 - 8192 = 4096 on y.
    doc.m_panX = panOf((width / 2) / s - columns * 4096);
    doc.m_panY = panOf((height / 2) / s - rows * 4096);
}

void zoomAbout(CTarnbrookDoc& doc, double pixelsPerCell, int width, int height) {
    const double s0 = scaleOf(doc);
    const double s1 = pixelsPerCell / kUnitsPerCell;
    // The zoom is stored before the check, so even a zero zoom is kept.
    doc.m_pixelsPerCell = pixelsPerCell;
    if (!(s0 > 0.0) || !(s1 > 0.0))
        return; // no centre to keep at a zero scale; the pan stays
    // (width / 2) / s0 - pan is the unit position under the client centre; the new pan puts that
    // same position under the centre at scale s1.
    doc.m_panX = panOf((width / 2) / s1 - ((width / 2) / s0 - doc.m_panX));
    doc.m_panY = panOf((height / 2) / s1 - ((height / 2) / s0 - doc.m_panY));
}

double wheelZoom(double pixelsPerCell, int delta) {
    // Integer division counts whole notches toward zero, so a delta of 60 or -60 gives k = 0 and
    // leaves the zoom unchanged. Zooming in, each notch adds half the zoom; zooming out, the zoom
    // is divided by 1 + half the notches (240 out: 256 / 2 = 128).
    const int k = delta / 120;
    double zoom = k > 0 ? pixelsPerCell * (1 + k * 0.5) : pixelsPerCell / (1 - k * 0.5);
    return zoom < 1.0 ? 1.0 : zoom;
}

double resizedZoom(double pixelsPerCell, std::optional<ViewSize> previous, ViewSize next) {
    if (!previous || next.width <= 0 || next.height <= 0)
        return pixelsPerCell;
    // The zoom is divided by the product of the two ratios, so it follows the area: 400 x 300 to
    // 800 x 600 gives 0.5 x 0.5 and four times the zoom. A previous zero width or height gives a
    // zero ratio and leaves the zoom.
    const double rx = static_cast<double>(previous->width) / next.width;
    const double ry = static_cast<double>(previous->height) / next.height;
    if (rx == 0.0 || ry == 0.0)
        return pixelsPerCell;
    return pixelsPerCell / (rx * ry);
}

std::int32_t panStep(double pixelsPerCell) {
    if (!(pixelsPerCell > 0.0))
        return 0;
    // 491520 is 60 x 8192, so the step is 60 pixels at pixelsPerCell / 8192 pixels a unit: 1920
    // units at 256. A tiny zoom saturates at the int32 maximum.
    return truncToInt32(491520.0 / pixelsPerCell);
}

KeyAction applyKey(CTarnbrookDoc& doc, ViewKey key, int width, int height) {
    // Home is answered before the map-data check, so following the aircraft works with nothing
    // loaded.
    if (key == ViewKey::Home)
        return KeyAction::Follow;
    if (!hasMapData(doc))
        return KeyAction::None;
    const double step = panStep(doc.m_pixelsPerCell);
    // A positive pan moves the drawn ground right and down, so Up shows ground further north and
    // Left shows ground further west.
    const auto pan = [&](int dx, int dy) {
        doc.m_panX = panOf(doc.m_panX + dx * step);
        doc.m_panY = panOf(doc.m_panY + dy * step);
    };
    switch (key) {
    case ViewKey::Up:
    case ViewKey::Pad8: pan(0, 1); break;
    case ViewKey::Down:
    case ViewKey::Pad2: pan(0, -1); break;
    case ViewKey::Left:
    case ViewKey::Pad4: pan(1, 0); break;
    case ViewKey::Right:
    case ViewKey::Pad6: pan(-1, 0); break;
    // The diagonals combine the two arrows beside them on the pad, so 7 goes north-west like 8
    // and 4 together.
    case ViewKey::Pad7: pan(1, 1); break;
    case ViewKey::Pad9: pan(-1, 1); break;
    case ViewKey::Pad1: pan(1, -1); break;
    case ViewKey::Pad3: pan(-1, -1); break;
    case ViewKey::Pad5: fitAll(doc, width, height); break;
    case ViewKey::PadPlus: zoomAbout(doc, doc.m_pixelsPerCell * 1.5, width, height); break;
    case ViewKey::PadMinus: zoomAbout(doc, doc.m_pixelsPerCell * 2.0 / 3.0, width, height); break;
    // End and Insert leave the pan and zoom alone and hand the action to the caller.
    case ViewKey::End: return KeyAction::FlyTo;
    case ViewKey::Insert: return KeyAction::Heading;
    case ViewKey::Home: return KeyAction::Follow;
    }
    return KeyAction::Redraw;
}

} // namespace tarnbrook
