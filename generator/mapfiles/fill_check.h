#pragma once

#include <cstdint>
#include <vector>

namespace varnock {

class MapPointStore;

// Where FILL CHECK puts a mark: the centre of a LOD13 cell in map units (global LOD13 cells).
struct FillCheckMark {
    double x = 0;
    double y = 0;
    bool operator==(const FillCheckMark&) const = default;
};

inline constexpr int kFillCheckPenWidth = 5;
inline constexpr std::uint8_t kFillCheckRed = 0;
inline constexpr std::uint8_t kFillCheckGreen = 0;
inline constexpr std::uint8_t kFillCheckBlue = 255;

// Tools "FILL CHECK": walks the fill points (from the read-in count to N) in groups of equal
// grp13; a group with more than two points that are not empty slots (x13 0) is marked at the
// centre of its last point's LOD13 cell.
std::vector<FillCheckMark> fillCheckMarks(const MapPointStore& store);

} // namespace varnock
