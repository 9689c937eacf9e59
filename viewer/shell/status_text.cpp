/*
 * Turns a point of the view into the status bar's texts. The point is mapped back through the
 * document's zoom and pan into sub-cell units, and the LOD8 cell and the LOD13 cell inside it are
 * taken from those units. Latitude, longitude and the area file pattern come from the document's
 * own pixel conversions. infoLabel names the info pane for each info choice.
 */
#include "viewer/shell/status_text.h"

#include "viewer/export/position_text.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/shell/area_pattern.h"

#include <cstdint>
#include <cstdio>

namespace tarnbrook {

namespace {

std::string pairText(long long a, long long b) {
    char text[64];
    std::snprintf(text, sizeof text, "%lld x %lld", a, b);
    return text;
}

// trunc(u) >> 8 & 31: the LOD13 cell of a sub-cell offset. The shift of a negative value rounds
// toward minus infinity, as the original's arithmetic shift did.
long long lod13Of(double units) {
    return (static_cast<long long>(units) >> 8) & 31;
}

} // namespace

std::optional<StatusTexts> statusTextsAt(const CTarnbrookDoc& doc, double x, double y, bool minutes) {
    if (doc.m_lwmSections.empty() && doc.m_vtpSections.empty() && doc.m_tmfElevationSections.empty() &&
        doc.m_tmfClassSections.empty())
        return std::nullopt;
    // s is pixels per sub-cell unit, with 8192 units to a cell, and the pan is subtracted after
    // dividing by it; at 256 pixels a cell and no pan, x = 100 gives ux = 3200, cell offset 0 and
    // LOD13 cell 3200 >> 8 = 12.
    const double s = doc.m_pixelsPerCell / 8192.0;
    const double ux = x / s - doc.m_panX;
    const double uy = y / s - doc.m_panY;
    StatusTexts texts;
    texts.cell = pairText(static_cast<long long>(ux / 8192.0 + doc.m_minCellX),
                          static_cast<long long>(uy / 8192.0 + doc.m_minCellY));
    texts.area = pairText(lod13Of(ux), lod13Of(uy));
    const double latitude = doc.PixelToLatitude(y);
    const double longitude = doc.PixelToLongitude(x);
    texts.latitude = latitudeText(latitude, minutes);
    texts.longitude = longitudeText(longitude, minutes);
    texts.file = areaFilePattern(latitude, longitude);
    return texts;
}

std::string infoLabel(int infoType) {
    switch (infoType) {
    case 0:
        return "Info:";
    case 1:
        return "Altitude:";
    case 2:
        return "Landclass:";
    default:
        return "Confused:";
    }
}

} // namespace tarnbrook
