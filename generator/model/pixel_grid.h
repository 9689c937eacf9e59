#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varnock {

// The project bitmap during read-in: one signed 16-bit value per pixel, the colour index at first
// and the tracing marks (250 to 254, 11000 + elevation, 32000) once traced. Rows 0 to h - 1 run
// from the top, columns 0 to w - 1 from the left; one spare row h and column w are allocated as
// well and read 0 until written. Access outside that area reads 0 (background) and writes
// nothing, so neighbour tests at the edges never leave the grid.
class PixelGrid {
public:
    PixelGrid() { allocate(0, 0); }
    PixelGrid(int width, int height) { allocate(width, height); }

    // A fresh grid of background pixels; negative sizes count as 0. Throws std::bad_alloc, the grid
    // staying as it was, when the machine cannot give the memory.
    void allocate(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Whether (x, y) is a pixel of the bitmap (the spare row and column excluded).
    bool inside(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    std::int16_t at(int x, int y) const { return allocated(x, y) ? cells_[offset(x, y)] : 0; }

    // Returns false, writing nothing, outside the allocated area.
    bool set(int x, int y, std::int16_t value);

    // Row y (0 to height(), the spare row included) as a plain array of width() + 1 values, the
    // spare column last: for the passes that go over every pixel, where a test per access counts.
    std::int16_t* row(int y) { return cells_.data() + offset(0, y); }
    const std::int16_t* row(int y) const { return cells_.data() + offset(0, y); }

private:
    bool allocated(int x, int y) const { return x >= 0 && x <= width_ && y >= 0 && y <= height_; }
    std::size_t offset(int x, int y) const {
        return static_cast<std::size_t>(y) * (static_cast<std::size_t>(width_) + 1) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::int16_t> cells_;
};

} // namespace varnock
