/*
 * Builds and queries the culling grid. `over` sizes a grid of one byte per cell from QUALITY and
 * the frame's bitmap size. After read-in, `markPoints` fills it from the store. `admit` then tests
 * and marks each object's cell in placement order, so earlier objects block later ones. `cellAt`
 * maps a position to a cell by measuring longitude east from the frame's west edge and latitude
 * south from its north edge. `addObjectCullingStage` wires the build into read-in through a lambda
 * that holds a reference to the `ObjectCulling`, so that object must outlive the stages.
 */
#include "generator/objects/culling_grid.h"

#include "generator/model/map_point_store.h"
#include "generator/model/number_format.h"
#include "generator/tracing/read_in.h"

#include <algorithm>
#include <cmath>

namespace varnock {

namespace {

// Int(v) as a grid index, or nothing when v is not a finite number inside [0, limit).
std::optional<int> gridIndex(double v, int limit) {
    if (!std::isfinite(v))
        return std::nullopt;
    const double i = Int(v);
    if (i < 0 || i >= limit)
        return std::nullopt;
    return static_cast<int>(i);
}

} // namespace

std::optional<CullingGrid> CullingGrid::over(const BitmapFrame& frame, double quality) {
    // Example: quality 0.5 over 400 pixels gives Int(200) = 200 columns. A negative quality is
    // clamped to an empty grid rather than a negative size.
    const double columns = std::max(0.0, Int(quality * frame.width));
    const double rows = std::max(0.0, Int(quality * frame.height));
    // The size is checked in double before any cast to int. A huge QUALITY is refused instead of
    // overflowing: 1e6 over the test frame asks for 4e8 by 3e8 cells.
    if (!std::isfinite(columns * rows) || columns * rows > static_cast<double>(kMaxCells))
        return std::nullopt;
    CullingGrid grid;
    grid.frame_ = frame;
    grid.columns_ = static_cast<int>(columns);
    grid.rows_ = static_cast<int>(rows);
    grid.cells_.assign(static_cast<std::size_t>(columns * rows), 0);
    return grid;
}

std::optional<CullingGrid::Cell> CullingGrid::cellAt(double longitude, double latitude) const {
    const BitmapFrame& f = frame_;
    const auto column =
        gridIndex((longitude - (f.centreLongitude - f.sizeX / 2)) * columns_ / f.sizeX, columns_);
    const auto row = gridIndex((f.centreLatitude + f.sizeY / 2 - latitude) * rows_ / f.sizeY, rows_);
    if (!column || !row)
        return std::nullopt;
    return Cell{*column, *row};
}

void CullingGrid::markPoints(const MapPointStore& store) {
    // Entries are counted from 1, and the loop stops at the store's capacity even when lastIndex
    // runs past it, so no index beyond capacity is read.
    const int last = std::min(store.lastIndex, store.capacity());
    for (int i = 1; i <= last; ++i) {
        if (store.isSeparator(i))
            continue;
        const std::size_t k = static_cast<std::size_t>(i);
        if (const auto c = cellAt(store.longitude[k], store.latitude[k]))
            occupy(*c);
    }
}

bool CullingGrid::admit(double longitude, double latitude, int amount) {
    const auto cell = cellAt(longitude, latitude);
    if (!cell)
        return false;
    // Cells beyond the grid are never occupied, so the square is cut to the grid.
    const int radius = amount - 1;
    // Example: amount 2 at column 3 checks columns 2 to 4, while amount 1 checks only the cell
    // itself. The min(radius, columns_) bound keeps cell + radius from overflowing int for a huge
    // amount. An amount of 0 or less makes left exceed right, so nothing is checked and the object
    // is admitted.
    const int left = std::max(0, cell->column - radius);
    const int right = std::min(columns_ - 1, cell->column + std::min(radius, columns_));
    const int top = std::max(0, cell->row - radius);
    const int bottom = std::min(rows_ - 1, cell->row + std::min(radius, rows_));
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (occupied({column, row}))
                return false;
        }
    }
    // Only the object's own cell is marked, not its square, so the spacing kept around it depends
    // on the amount of each later object.
    occupy(*cell);
    return true;
}

// The lambda captures `culling` by reference and `quality` by value. Each call replaces the
// previous grid, and tooLarge is cleared again whenever a build succeeds.
void addObjectCullingStage(ReadInStages& stages, ObjectCulling& culling, double quality) {
    stages.buildObjectCullingGrid = [&culling, quality](const MapPointStore& store,
                                                        const BitmapFrame& frame) {
        culling.grid = CullingGrid::over(frame, quality);
        culling.tooLarge = !culling.grid;
        if (culling.grid)
            culling.grid->markPoints(store);
    };
}

} // namespace varnock
