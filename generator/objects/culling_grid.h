#pragma once

#include "generator/model/bitmap_frame.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace varnock {

class MapPointStore;
struct ReadInStages;

// A grid over the project's whole frame that marks where objects may not go: read-in marks every
// cell that holds a map point, and each placed object marks its own cell. With a grid finer than
// the bitmap (QUALITY above 1) objects keep their distance from the lines and from each other.
class CullingGrid {
public:
    struct Cell {
        int column = 0;
        int row = 0;
        bool operator==(const Cell&) const = default;
    };

    // Limits the grid to as many cells as the largest bitmap has pixels, so a mistyped QUALITY
    // gives a message instead of taking every byte of the machine.
    static constexpr std::int64_t kMaxCells = std::int64_t{1} << 28;

    CullingGrid() = default;
    // Int(quality x W) by Int(quality x H) cells over the frame (W, H: the bitmap's size); an
    // empty grid when either is below 1. Nothing when the grid would exceed kMaxCells.
    static std::optional<CullingGrid> over(const BitmapFrame& frame, double quality);

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // The cell under a position, or nothing outside the grid.
    std::optional<Cell> cellAt(double longitude, double latitude) const;

    bool occupied(Cell c) const { return cells_[index(c)] != 0; }
    void occupy(Cell c) { cells_[index(c)] = 1; }

    // Read-in's part: every point entry of the store (separators left out) marks its cell.
    void markPoints(const MapPointStore& store);

    // An object at the position: skipped (false) when it lies outside the grid or any occupied
    // cell lies in the square of radius amount - 1 around its cell; else its cell is marked.
    bool admit(double longitude, double latitude, int amount);

private:
    std::size_t index(Cell c) const {
        return static_cast<std::size_t>(c.row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(c.column);
    }

    BitmapFrame frame_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> cells_;
};

// What read-in leaves for the object pass: the grid of the last read-in with CULL checked, or
// why there is none.
struct ObjectCulling {
    std::optional<CullingGrid> grid;
    bool tooLarge = false; // the last read-in asked for more than kMaxCells cells
};

// Adds the culling stage to read-in's stages: with CULL checked, each read-in replaces the grid
// in `culling` with a fresh one over the frame, marked with the store's points.
void addObjectCullingStage(ReadInStages& stages, ObjectCulling& culling, double quality);

} // namespace varnock
