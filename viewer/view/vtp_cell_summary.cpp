/*
 * Builds one summary per VTP cell by walking each cell block once with a visitor that widens a
 * point box, notes fans or strips, and keeps the widest line width code. The cache holds one entry
 * per section index and rebuilds it only when that section's key or cell count changes.
 */
#include "viewer/view/vtp_cell_summary.h"

#include "viewer/reader/terrain_section.h"
#include "viewer/reader/vtp_walker.h"
#include "viewer/view/paint_context.h"

#include <algorithm>

namespace tarnbrook {

namespace {

struct Summariser : VtpVisitor {
    VtpCellSummary summary;
    void polygon(const VtpPolygon& polygon) override {
        if (polygon.points.empty())
            return;
        for (const VtpPoint& point : polygon.points) {
            // The first point seeds all four edges, so the box never stretches to include zero.
            if (!summary.hasPoints) {
                summary.west = summary.east = point.sx;
                summary.north = summary.south = point.sy;
                summary.hasPoints = true;
            }
            summary.west = std::min(summary.west, point.sx);
            summary.east = std::max(summary.east, point.sx);
            summary.north = std::min(summary.north, point.sy);
            summary.south = std::max(summary.south, point.sy);
        }
        // Every figure except a method-2 line counts as an area, and only lines add width codes.
        if (polygon.kind != VtpPolygonKind::Method2Line) {
            summary.hasAreas = true;
            return;
        }
        for (const VtpPoint& point : polygon.points) {
            // The width code is the byte's top five bits, so 255 gives 255 >> 3 = 31.
            if (point.hasWidth)
                summary.widestCode = std::max(summary.widestCode, point.width >> 3);
        }
    }
};

} // namespace

const std::vector<VtpCellSummary>& VtpSummaryCache::of(std::size_t sectionIndex, const TerrainSection& section) {
    if (entries_.size() <= sectionIndex)
        entries_.resize(sectionIndex + 1);
    Entry& entry = entries_[sectionIndex];
    const Key key{section.fileName, section.fileTime, section.data.data(), section.data.size(),
                  section.cells.data(), section.cells.size()};
    if (entry.key == key && entry.cells.size() == section.cells.size())
        return entry.cells;
    entry.key = key;
    entry.cells.clear();
    entry.cells.reserve(section.cells.size());
    VtpWalker walker;
    for (const CellIndexEntry& cell : section.cells) {
        // Each cell gets a fresh visitor, so no box or code carries over from the cell before.
        Summariser summariser;
        walker.walk(cellBlock(section.data, cell), summariser);
        // Summaries stay in index order, so the k-th summary belongs to the k-th cell entry.
        entry.cells.push_back(summariser.summary);
    }
    return entry.cells;
}

} // namespace tarnbrook
