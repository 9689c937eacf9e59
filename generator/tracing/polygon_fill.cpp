#include "generator/tracing/polygon_fill.h"

#include "generator/tracing/lod13_corners.h"
#include "generator/tracing/lod13_kinds.h"
#include "generator/tracing/piece_table.h"
#include "generator/model/number_format.h"
#include "generator/model/reporter.h"
#include "generator/model/terrain_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

namespace varnock {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

struct Box {
    int west = std::numeric_limits<int>::max();
    int east = std::numeric_limits<int>::min();
    int north = std::numeric_limits<int>::max();
    int south = std::numeric_limits<int>::min();

    bool empty() const { return west > east; }
};

Box dataBox(const MapPointStore& store) {
    Box b;
    for (int i = 7; i <= store.lastIndex; ++i) {
        if (store.isSeparator(i))
            continue;
        b.west = std::min<int>(b.west, store.px[at(i)]);
        b.east = std::max<int>(b.east, store.px[at(i)]);
        b.north = std::min<int>(b.north, store.py[at(i)]);
        b.south = std::max<int>(b.south, store.py[at(i)]);
    }
    return b;
}

void appendSquareCorner(MapPointStore& store, int px, int py, int group, int elevation, int x13, int y13) {
    const int i = ++store.lastIndex;
    store.clearEntry(i);
    store.n8x[at(i)] = static_cast<std::int16_t>(Int(px / 32.0));
    store.n8y[at(i)] = static_cast<std::int16_t>(Int(py / 32.0));
    store.n13x[at(i)] = static_cast<std::int16_t>(px - 32 * store.n8x[at(i)]);
    store.n13y[at(i)] = static_cast<std::int16_t>(py - 32 * store.n8y[at(i)]);
    store.px[at(i)] = static_cast<std::int16_t>(px);
    store.py[at(i)] = static_cast<std::int16_t>(py);
    store.x13[at(i)] = static_cast<std::uint8_t>(x13);
    store.y13[at(i)] = static_cast<std::uint8_t>(y13);
    store.grp13[at(i)] = group;
    store.type[at(i)] = static_cast<std::int16_t>(elevation);
    // Alone in its cell: the writers take the square for a chain of its own.
    store.tag[at(i)] = 1.0;
    const LonLat where = positionOfCells(px, py, x13, y13);
    store.longitude[at(i)] = where.longitude;
    store.latitude[at(i)] = where.latitude;
}

// The LOD13 columns and rows of the cells that lie wholly inside the bitmap's frame.
Box cellsInsideFrame(const BitmapFrame& frame) {
    constexpr double kCellWidth = 360.0 / 768 / 32;
    constexpr double kCellHeight = 180.0 / 512 / 32;
    Box b;
    b.west = static_cast<int>(std::ceil((frame.leftBorderLongitude() + 180) / kCellWidth));
    b.east = static_cast<int>(std::floor((frame.rightBorderLongitude() + 180) / kCellWidth)) - 1;
    b.north = static_cast<int>(std::ceil((90 - frame.topBorderLatitude()) / kCellHeight));
    b.south = static_cast<int>(std::floor((90 - frame.bottomBorderLatitude()) / kCellHeight)) - 1;
    return b;
}

bool appendSquare(MapPointStore& store, int px, int py, int elevation, Reporter& reporter) {
    if (store.lastIndex + 4 > store.capacity()) {
        reporter.status(kLod13MemoryMessage);
        return false;
    }
    const int group = store.grp13[at(store.lastIndex)] + 1;
    appendSquareCorner(store, px, py, group, elevation, 1, 1);
    appendSquareCorner(store, px, py, group, elevation, 255, 1);
    appendSquareCorner(store, px, py, group, elevation, 255, 255);
    appendSquareCorner(store, px, py, group, elevation, 1, 255);
    return true;
}

} // namespace

bool polygonFill(MapPointStore& store, const LineTypeTable& table, const LineType& current, Reporter& reporter,
                 const FillSides* sides) {
    // The squares of a FILL that already ran on this read-in are dropped first: the run after
    // read-in's own (AUTO FILL) must not write every water square twice.
    if (store.fillStart > store.readInCount && store.fillStart <= store.lastIndex + 1)
        store.lastIndex = store.fillStart - 1;
    if (store.lastIndex > store.capacity() - 10000) {
        reporter.status(kLod13MemoryMessage);
        return false;
    }
    store.fillStart = store.lastIndex + 1;
    const Box box = dataBox(store);
    store.fill_right[0] = 0.0;
    if (box.empty())
        return true;

    // The first group start of the mask in each cell, row by row and west to east. Only cells
    // that hold a group change the running fill value, so the scan visits those and fills the
    // runs between them; no grid over the whole box is needed.
    struct Holder {
        int py;
        int px;
        int index;
    };
    std::vector<Holder> holders;
    const KindContext kinds{table, current, store.readInCount};
    const int lastTraced = std::min(store.readInCount, store.lastIndex);
    for (int i = 7; i <= lastTraced; ++i) {
        if (store.grp13[at(i)] == store.grp13[at(i - 1)] || store.isSeparator(i) || !kinds.isLwmOrBoth(store, i))
            continue;
        holders.push_back({store.py[at(i)], store.px[at(i)], i});
    }
    std::sort(holders.begin(), holders.end(), [](const Holder& a, const Holder& b) {
        return std::tie(a.py, a.px, a.index) < std::tie(b.py, b.px, b.index);
    });

    if (sides && sides->sides.width() > 0) {
        Box cells = box;
        if (const Box frame = cellsInsideFrame(sides->frame); !frame.empty() && frame.north <= frame.south) {
            cells.west = std::min(cells.west, frame.west);
            cells.east = std::max(cells.east, frame.east);
            cells.north = std::min(cells.north, frame.north);
            cells.south = std::max(cells.south, frame.south);
        }
        // Water elevations: the chains' fill values as the rows go, the last one met standing
        // for the squares after it.
        double elevationValue = 0;
        std::size_t h = 0;
        for (int py = cells.north; py <= cells.south; ++py) {
            while (h < holders.size() && holders[h].py < py)
                ++h;
            for (int px = cells.west; px <= cells.east; ++px) {
                bool holds = false;
                for (; h < holders.size() && holders[h].py == py && holders[h].px == px; ++h) {
                    holds = true;
                    const double v = store.fill_right[at(holders[h].index)].value_or(0.0);
                    if (v != 0)
                        elevationValue = v;
                }
                if (holds)
                    continue;
                const LonLat centre = positionOfCells(px, py, 128, 128);
                const auto water = sides->sides.waterAtPosition(sides->frame, centre.longitude, centre.latitude);
                if (water && *water &&
                    !appendSquare(store, px, py, elevationValue != 0 ? static_cast<int>(elevationValue - 1) : 0,
                                  reporter))
                    return false;
            }
        }
        return true;
    }

    for (std::size_t h = 0; h < holders.size(); ++h) {
        const Holder& cell = holders[h];
        const bool sameCellAsBefore = h > 0 && holders[h - 1].py == cell.py && holders[h - 1].px == cell.px;
        if (sameCellAsBefore)
            continue;
        const double v = store.fill_right[at(cell.index)].value_or(0.0);
        if (v == 0)
            continue;
        // Water reaches east up to the next cell of this row that holds a group. The squares
        // between are water only when that cell agrees: an outline that never closed leaves water
        // on one side with nothing to end it, and the run would flood the rest of the row. Where
        // the two ends disagree, or nothing ends the run, the squares are left to the cell's
        // background.
        std::size_t next = h + 1;
        while (next < holders.size() && holders[next].py == cell.py && holders[next].px == cell.px)
            ++next;
        if (next >= holders.size() || holders[next].py != cell.py)
            continue;
        if (!chainWestInWater(store, buildPieceTable(store, kinds, holders[next].index, PieceSelection::EveryGroup)))
            continue;
        const int stop = holders[next].px;
        for (int px = cell.px + 1; px < stop; ++px)
            if (!appendSquare(store, px, cell.py, static_cast<int>(v - 1), reporter))
                return false;
    }
    return true;
}

} // namespace varnock
