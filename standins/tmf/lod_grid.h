#pragma once

#include <cstdint>

namespace tmf {

inline constexpr int kMaxLod = 13;

// The terrain grid at one level of detail: 3 x 2^lod columns of 120 / 2^lod degrees from 180 W and
// 2^lod rows of 90 / 2^lod degrees from the North Pole, rows counting southwards. LOD 8 is the
// grid of 768 x 512 cells; at LOD 13 a cell is one LOD13 cell.
class LodGrid {
public:
    explicit LodGrid(int lod);

    int lod() const { return lod_; }
    double cellWidth() const { return width_; }   // degrees of longitude
    double cellHeight() const { return height_; } // degrees of latitude
    std::int64_t columns() const { return 3ll << lod_; }
    std::int64_t rows() const { return 1ll << lod_; }

    double westOf(std::int64_t column) const { return static_cast<double>(column) * width_ - 180.0; }
    double northOf(std::int64_t row) const { return 90.0 - static_cast<double>(row) * height_; }

    // The cell holding a point; a point on a cell's west or north edge belongs to that cell. A
    // hair's breadth of rounding is forgiven, so an edge computed from whole LOD13 cells stays on
    // its cell. The result is not clamped to the grid; a position that is no number gives -1.
    std::int64_t columnAt(double longitude) const;
    std::int64_t rowAt(double latitude) const;
    // The cells a span touches with more than its edge: the last column of a span whose east
    // edge lies on a cell boundary is the one west of that boundary.
    std::int64_t lastColumnOf(double eastLongitude) const;
    std::int64_t lastRowOf(double southLatitude) const;

private:
    int lod_;
    double width_;
    double height_;
};

} // namespace tmf
