/*
 * Writes a bridge as a VTP text block: the first and last map points of the line become VTP
 * coordinates. A bridge whose step in either axis exceeds kLongestBridgeStep is reported instead
 * of written. Either way, the current line type's bridge texture is cleared afterwards.
 */
#include "generator/writers/bridge_writer.h"

#include "generator/writers/vtp_text.h"

#include <cstdlib>

namespace varnock {

namespace {

// A bridge end in VTP units from 4080, cut down to whole units.
int bridgeCoordinate(int n13, int p13) {
    // n13 counts blocks of 256 fine units and p13 is the offset within one; for example, n13 1 and
    // p13 10 give 4080 + 0.996093273 * 266, about 4344.96, which becomes 4344.
    return static_cast<int>(Int(4080 + 0.996093273 * (p13 + 256 * n13)));
}

} // namespace

bool BridgeGeometry::tooLong() const {
    return std::abs(dx) > kLongestBridgeStep || std::abs(dy) > kLongestBridgeStep;
}

BridgeGeometry bridgeGeometry(const MapPointStore& store, int firstPoint, int lastPoint) {
    const auto s = static_cast<std::size_t>(firstPoint);
    const auto e = static_cast<std::size_t>(lastPoint);
    BridgeGeometry g;
    g.x1 = bridgeCoordinate(store.n13x[s], store.x13[s]) + 1;
    g.y1 = bridgeCoordinate(store.n13y[s], store.y13[s]) + 1;
    g.x2 = bridgeCoordinate(store.n13x[e], store.x13[e]);
    g.y2 = bridgeCoordinate(store.n13y[e], store.y13[e]) + 2;
    g.dx = g.x2 - g.x1;
    // dy cancels the 2 added to y2, so it is the raw end's y minus the shifted start's y, while dx
    // uses x2 with no offset.
    g.dy = g.y2 - g.y1 - 2;
    return g;
}

void writeBridge(const MapPointStore& store, int firstPoint, int lastPoint, LineType& current,
                 VtpTextureList& textures, TextOut& data, Reporter& reporter) {
    const BridgeGeometry g = bridgeGeometry(store, firstPoint, lastPoint);
    if (g.tooLong()) {
        reporter.diagnostic(" Bridge too long at VTP coordinate " + num(g.x1) + ", " + num(g.y1));
    } else {
        appendLine(data);
        appendLine(data, ";*******************  BRIDGE  *************************");
        appendLine(data, "VTPDataArea 1, 1, 2, 6");
        appendLine(data, "VTPLayer 7, 0");
        appendLine(data, "VTPNumTexturesInLayer 1, 0");
        appendLine(data, "VTPTextureId " + num(textures.indexOf(current.bridge)) + ", 0");
        appendLine(data, "VTPPolyCount 1, 0");
        appendLine(data);
        appendLine(data, " VTPPolyMethod2 4, 1, 0");
        appendLine(data, "VTPWidePoint " + num(g.x1) + ", 1, " + num(g.y1) + ", 3");
        appendLine(data, "VTPWidePointWidth 32");
        appendLine(data, "VTPChildPoint 1, 0, 1, 0");
        appendLine(data, "VTPChildPoint " + num(g.dx) + ", 0," + num(g.dy) + ", 0");
        appendLine(data, "VTPChildPoint   1, 0, 1, 0");
    }
    // Cleared on both paths, so this bridge texture is not applied to a later line.
    current.bridge = 0;
}

// Appends to a string by wrapping it in a StringTextOut for the writer above.
void writeBridge(const MapPointStore& store, int firstPoint, int lastPoint, LineType& current,
                 VtpTextureList& textures, std::string& data, Reporter& reporter) {
    StringTextOut text(data);
    writeBridge(store, firstPoint, lastPoint, current, textures, text, reporter);
}

} // namespace varnock
