#include "viewer/reader/cell_region.h"

#include "viewer/reader/tarnbrook_doc.h"

namespace tarnbrook {

CellRegion cellRegionOf(const CTarnbrookDoc& doc, double width, double height) {
    return CellRegion{doc.m_minCellX, doc.m_minCellY, doc.m_panX, doc.m_panY, doc.m_pixelsPerCell, width, height};
}

bool cellInRegion(const CellRegion& region, int column, int row, int runLength) {
    // Double precision throughout: a pan far off the map must not overflow into a false "inside".
    const double scale = region.pixelsPerCell / 8192.0;
    const double left = ((static_cast<double>(column) - region.minCellX) * 8192.0 + region.panX) * scale;
    const double right = left + runLength * region.pixelsPerCell;
    const double top = ((static_cast<double>(row) - region.minCellY) * 8192.0 + region.panY) * scale;
    const double bottom = top + region.pixelsPerCell;
    return !(right <= 0.0 || left >= region.width || bottom <= 0.0 || top >= region.height);
}

} // namespace tarnbrook
