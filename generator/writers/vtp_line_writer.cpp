#include "generator/writers/vtp_line_writer.h"

#include "generator/linetypes/entry_kind.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/tracing/piece_table.h"
#include "generator/model/terrain_grid.h"
#include "generator/writers/bridge_writer.h"

#include <algorithm>
#include <map>

namespace varnock {

namespace {

constexpr int kNoVtp = 251;
constexpr int kStopPoint = 252;
// A bridge field above this makes the line a bridge; lower values are ordinary textures.
constexpr int kBridgeThreshold = 100;
// The share of the VTP points between two progress marks.
constexpr double kProgressStep = 0.00445;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

int lastEntry(const MapPointStore& store) {
    return std::min(store.lastIndex, store.capacity());
}

VtpPoint vtpPointOf(const MapPointStore& store, int i) {
    return {static_cast<int>(vtpCoordinate(store.n13x[at(i)], store.x13[at(i)])),
            static_cast<int>(vtpCoordinate(store.n13y[at(i)], store.y13[at(i)]))};
}

// Strictly inside the cell's VTP range, away from its edges.
bool insideVtpRange(double v) {
    return v > 4082 && v < 12238;
}

} // namespace

std::vector<VtpLine> vtpLines(const MapPointStore& store) {
    const int last = lastEntry(store);
    std::vector<VtpLine> lines;
    int i = 7;
    while (i <= last && store.isSeparator(i))
        ++i;
    while (i <= last) {
        VtpLine line{i, i};
        int j = i;
        while (j <= last && !store.isSeparator(j))
            ++j;
        while (j <= last && store.isSeparator(j))
            ++j;
        line.end = j;
        // Fill squares past the read-in count carry elevations in their type, not colours.
        for (int k = line.start; k < line.end && k <= store.readInCount; ++k) {
            line.noVtp = line.noVtp || store.type[at(k)] == kNoVtp;
            line.stopPoint = line.stopPoint || store.type[at(k)] == kStopPoint;
        }
        lines.push_back(line);
        i = j;
    }
    return lines;
}

std::vector<std::vector<int>> linesByCell(const MapPointStore& store, const std::vector<VtpLine>& lines,
                                          const std::vector<Lod8Cell>& cells) {
    std::map<std::pair<int, int>, std::size_t> cellIndex;
    for (std::size_t c = 0; c < cells.size(); ++c)
        cellIndex.emplace(std::pair{cells[c].n8x, cells[c].n8y}, c);
    std::vector<std::vector<int>> byCell(cells.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        for (int g = lines[l].start; g < lines[l].end; g = groupEnd(store, g)) {
            const auto found = cellIndex.find({store.n8x[at(g)], store.n8y[at(g)]});
            if (found == cellIndex.end())
                continue;
            std::vector<int>& list = byCell[found->second];
            if (list.empty() || list.back() != static_cast<int>(l))
                list.push_back(static_cast<int>(l));
        }
    }
    return byCell;
}

VtpProgress::VtpProgress(int vtpPointCount, Reporter& reporter)
    : total_(vtpPointCount == 0 ? 1000 : vtpPointCount), reporter_(reporter) {}

void VtpProgress::add(int units) {
    counter_ += units;
    while (counter_ / total_ > threshold_) {
        reporter_.printContinued("-");
        threshold_ += kProgressStep;
    }
}

bool VtpLineWriter::inCell(int i) const {
    return c_.store.n8x[at(i)] == cell_.n8x && c_.store.n8y[at(i)] == cell_.n8y;
}

bool VtpLineWriter::isBridge(const VtpLine& line) const {
    // Entries past the read-in count are fill squares, not a traced line, whatever bridge field
    // the line type read last still holds.
    return c_.current.bridge > kBridgeThreshold && line.start < c_.store.readInCount &&
           line.lastPoint() > line.start && inCell(line.start) && inCell(line.lastPoint());
}

bool VtpLineWriter::closesOutline(const VtpLine& line) const {
    if (line.stopPoint)
        return false;
    const EntryKind kind = kindOfEntry(c_.table, c_.store, line.start, c_.current);
    if (kind == LineTarget::Vtp || kind == LineTarget::Area)
        return false;
    // An outline whose entry slot holds a border point came into its first LOD13 cell from the
    // neighbour; the seam lies in this LOD8 cell only when that point is not on the cell's edge.
    // An empty entry slot means the whole outline lies in one LOD13 cell, so it is closed here
    // whichever LOD13 cell that is (the slot's coordinates, the cell corner, say nothing).
    const std::size_t s = at(line.start);
    const MapPointStore& st = c_.store;
    if (st.x13[s] == 0 && st.y13[s] == 0)
        return true;
    return insideVtpRange(vtpCoordinateForPointInfo(st.n13x[s], st.x13[s])) &&
           insideVtpRange(vtpCoordinateForPointInfo(st.n13y[s], st.y13[s]));
}

void VtpLineWriter::write(const VtpLine& line) {
    if (isBridge(line)) {
        writeBridge(c_.store, line.firstPoint(), line.lastPoint(), c_.current, c_.textures, data_,
                    c_.reporter);
        return;
    }
    // A stop point ends a line without a no-VTP section: it is left out of the file.
    if (line.stopPoint && !line.noVtp)
        return;
    walk(line, closesOutline(line));
}

void VtpLineWriter::walk(const VtpLine& line, bool closing) {
    const MapPointStore& st = c_.store;
    const int last = lastEntry(st);
    firstTwo_.reset();
    Segment segment;
    segment.beginsAtFirstGroup = inCell(line.start);
    int previousType = 0;
    for (int g = line.start; g < line.end && !st.isSeparator(g);) {
        const int end = groupEnd(st, g);
        if (inCell(g)) {
            for (int slot = g + 1; slot <= end - 6; ++slot) {
                const int t = st.type[at(slot)];
                if (st.x13[at(slot)] != 0) {
                    if (t == kNoVtp && previousType != kNoVtp) {
                        writeSegment(segment, closing);
                        segment = Segment{};
                    } else if (t != kNoVtp) {
                        segment.points.push_back(vtpPointOf(st, slot));
                    }
                }
                previousType = t;
            }
            c_.dots.push_back({g, c_.dotColour[0], c_.dotColour[1], c_.dotColour[2]});
            if (end > last || st.isSeparator(end)) {
                segment.reachesLastGroup = true;
                writeSegment(segment, closing);
                return;
            }
            if (!inCell(end)) {
                writeSegment(segment, closing);
                segment = Segment{};
            }
        }
        g = end;
    }
}

void VtpLineWriter::writeSegment(Segment& segment, bool closing) {
    std::vector<VtpPoint>& p = segment.points;
    int n = static_cast<int>(p.size()) - 1;
    if (n < 2)
        return;
    if (c_.current.target == LineTarget::Area) {
        writeArea(data_, p, {c_.current.layer, c_.textures.indexOf(c_.current.type), c_.current.width});
        c_.progress.add(n);
        return;
    }
    if (closing) {
        // A closed shoreline ends by running over its first two points again, so the simulator
        // draws no gap at the seam.
        if (segment.beginsAtFirstGroup)
            firstTwo_ = {p[0], p[1]};
        if (segment.reachesLastGroup && firstTwo_) {
            p.push_back(firstTwo_->first);
            p.push_back(firstTwo_->second);
            n += 2;
        }
    }
    writeWideLine(data_, p, {c_.current.layer, c_.textures.indexOf(c_.current.type), c_.current.width});
    // Two for the segment and one for each point between its first two and its last.
    c_.progress.add(n);
}

} // namespace varnock
