#pragma once

namespace varnock {

// A position inside a LOD13 cell (x13 west to east, y13 north to south).
struct CellPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CellPoint&) const = default;
};

// A point of an outline together with its global LOD13 cell.
struct CellSample {
    int px = 0;
    int py = 0;
    CellPoint at;
};

// Where an outline going from A to B leaves A's cell and enters B's. Crossings through a
// corner get fixed points a step away from the corner, so that the corner itself stays free
// for the corner slots.
struct BorderCrossing {
    CellPoint exitOfA;
    CellPoint entryOfB;
};

BorderCrossing borderCrossing(const CellSample& a, const CellSample& b);

// The corners of a LOD13 cell as border points, clockwise from the north-east one.
inline constexpr CellPoint kNorthEast{255, 1};
inline constexpr CellPoint kSouthEast{255, 255};
inline constexpr CellPoint kSouthWest{1, 255};
inline constexpr CellPoint kNorthWest{1, 1};

// Where a border point lies going clockwise round the cell, in degrees: about 0 at the middle of
// the north border, 90 east, 180 south, 270 west. An empty slot (x 0) gives kNoAngle.
inline constexpr double kNoAngle = 999;
double borderAngle(int x, int y);

// The angles of the four corners, as borderAngle gives them.
inline constexpr double kNorthEastAngle = 44.9953;
inline constexpr double kSouthEastAngle = 135.00014;
inline constexpr double kSouthWestAngle = 225.0043;
inline constexpr double kNorthWestAngle = 315.00014;

} // namespace varnock
