/*
 * Builds the point boxes' texts for store entry i. Its stored numbers are trimmed. A position is
 * derived from its cells and cut to 7 decimals. From it come that longitude in degrees, minutes
 * and seconds, the bitmap pixel when a frame is set, and the VTP coordinates.
 */
#include "generator/display/point_information.h"

#include "generator/linetypes/polygon_records.h"
#include "generator/model/bitmap_frame.h"
#include "generator/model/map_point_store.h"
#include "generator/model/number_format.h"
#include "generator/model/terrain_grid.h"

namespace varnock {

PointInformation pointInformation(const MapPointStore& store, int i, const BitmapFrame& frame) {
    PointInformation info;
    info.index = formatNumberTrimmed(i);
    // Outside the store every box but the index stays empty.
    if (!store.holds(i))
        return info;
    const auto k = std::size_t(i);
    info.polygon = formatNumberTrimmed(polygonStartOf(store, i));
    info.n8x = formatNumberTrimmed(store.n8x[k]);
    info.n8y = formatNumberTrimmed(store.n8y[k]);
    info.n13x = formatNumberTrimmed(store.n13x[k]);
    info.n13y = formatNumberTrimmed(store.n13y[k]);
    info.x13 = formatNumberTrimmed(store.x13[k]);
    info.y13 = formatNumberTrimmed(store.y13[k]);
    const LonLat at = positionOfCells(store.px[k], store.py[k], store.x13[k], store.y13[k]);
    // The position boxes and the degrees, minutes and seconds use the cut values; the bitmap pixel
    // uses the uncut position.
    const double lon = truncateTo7Decimals(at.longitude);
    const double lat = truncateTo7Decimals(at.latitude);
    info.longitude = formatNumber(lon);
    info.latitude = formatNumber(lat);
    const DegreesMinutesSeconds dms = toDegreesMinutesSeconds(lon);
    // Seconds are kept to two decimals: scaled by 100, passed through R, divided back.
    info.longitudeDms = std::string(dms.negative ? "-" : "") + std::to_string(dms.degrees) + "d " +
                        std::to_string(dms.minutes) + "' " + formatNumberTrimmed(R(dms.seconds * 100) / 100) +
                        "\"";
    // Without a frame size and nonzero pixel sizes the bitmap box stays empty.
    if (frame.width > 0 && frame.height > 0 && frame.sizeX != 0 && frame.sizeY != 0) {
        const BitmapFrame::Pixel p = frame.pixelAt(at.longitude, at.latitude);
        info.bitmapXY = formatNumberTrimmed(Int(p.x)) + ", " + formatNumberTrimmed(Int(p.y));
    }
    info.vtpX = formatNumberTrimmed(vtpCoordinateForPointInfo(store.n13x[k], store.x13[k]));
    info.vtpY = formatNumberTrimmed(vtpCoordinateForPointInfo(store.n13y[k], store.y13[k]));
    // Shows lastIndex, not i, untrimmed.
    info.position = formatNumber(store.lastIndex) + "   " + info.longitude + "   " + info.latitude;
    return info;
}

} // namespace varnock
