/*
 * Finds the rows and columns spanned by the store's points and turns them into degrees for the BGL
 * header. It then writes that header with the bounds widened by two degrees.
 */
#include "generator/writers/vtp_bounds.h"

#include "generator/writers/vtp_text.h"

#include <algorithm>

namespace varnock {

namespace {

double longitudeOfColumn(int px) {
    // The 24576 columns (768 times 32) span 360 degrees starting at 180, and values above 180
    // wrap. Before wrapping, column 12288 gives 180 + 180.
    const double lon = R(180 + px * 360.0 / 768 / 32);
    return lon > 180 ? lon - 360 : lon;
}

double latitudeOfRow(int py) {
    // The 16384 rows span 180 degrees from 90 downwards, so row 8192 gives 90 - 90.
    return R(90 - py * 180.0 / 512 / 32);
}

} // namespace

std::optional<VtpBounds> vtpBounds(const MapPointStore& store) {
    // Entries past the store's capacity are never read, whatever lastIndex says.
    const int last = std::min(store.lastIndex, store.capacity());
    std::optional<int> minX, maxX, minY, maxY;
    for (int i = 7; i <= last; ++i) {
        if (store.isSeparator(i))
            continue;
        const int x = store.px[static_cast<std::size_t>(i)];
        const int y = store.py[static_cast<std::size_t>(i)];
        minX = std::min(minX.value_or(x), x);
        maxX = std::max(maxX.value_or(x), x);
        minY = std::min(minY.value_or(y), y);
        maxY = std::max(maxY.value_or(y), y);
    }
    if (!minX)
        return std::nullopt;
    // Rows grow southward, so the smallest row gives the north edge, and the largest column gives
    // the east edge.
    return VtpBounds{latitudeOfRow(*minY), latitudeOfRow(*maxY), longitudeOfColumn(*maxX),
                     longitudeOfColumn(*minX)};
}

std::string vtpHeaderPart(const std::optional<VtpBounds>& bounds) {
    // Widened by two, the whole world reads 89, -89, 179, -179.
    const VtpBounds b = bounds.value_or(VtpBounds{87, -87, 177, -177});
    std::string out;
    appendLine(out, "include TDFHeaders.inc");
    appendLine(out, "include TDFMacros.inc");
    appendLine(out);
    appendLine(out, "BGLHeader " + num(b.north + 2) + "," + num(b.south - 2) + "," + num(b.east + 2) + "," +
                        num(b.west - 2) + ", TerrainHeaderStart, VTPHeader");
    appendLine(out, "VTPHeader label word");
    appendLine(out, "VTPFileHeader  256, VTPIndexStart, TextureStart, VTPEnd");
    appendLine(out);
    appendLine(out, "VTPStart label word");
    return out;
}

} // namespace varnock
