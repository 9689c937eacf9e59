#pragma once

#include <cstdint>

namespace varnock {

// The simulator's terrain grid. LOD8 columns are counted eastward from 180 degrees west, rows
// southward from the North Pole; each LOD8 cell holds 32 x 32 LOD13 cells, and a position inside
// a LOD13 cell is an 8-bit step of about 1/255 of its side.
inline constexpr int kLod8Columns = 768;
inline constexpr int kLod8Rows = 512;
inline constexpr double kLod8Width = 360.0 / 768;  // 0.46875 degrees
inline constexpr double kLod8Height = 180.0 / 512; // 0.3515625 degrees
inline constexpr int kLod13PerLod8 = 32;

// Where a point lies on the grid, in the widths the map point store keeps.
struct CellPosition {
    std::int16_t n8x = 0;  // LOD8 column, 0 to 767
    std::int16_t n8y = 0;  // LOD8 row from the North Pole
    std::int16_t n13x = 0; // LOD13 column inside the LOD8 cell, 0 to 31
    std::int16_t n13y = 0; // LOD13 row inside the LOD8 cell, 0 to 31
    std::uint8_t x13 = 0;  // position inside the LOD13 cell, west to east, 1 to 254
    std::uint8_t y13 = 0;  // position inside the LOD13 cell, north to south, 1 to 254
    std::int16_t px = 0;   // global LOD13 column = n8x * 32 + n13x
    std::int16_t py = 0;   // global LOD13 row = n8y * 32 + n13y
};

struct LonLat {
    double longitude = 0;
    double latitude = 0;
};

// The cells of a point given in decimal degrees (east and north positive). The position inside
// the LOD13 cell is scaled by 254, not 255, and never 0: 0 in x13 marks an empty slot, so a point
// exactly on a cell border gets 1. A latitude beyond a pole is taken as the pole, a longitude or
// latitude that is not a finite number as 0, so every cell number fits its field.
CellPosition cellsAt(double longitude, double latitude);

// The degrees of a grid position: global LOD13 column and row plus the position inside the cell
// in steps of 1/255. The longitude lies in (-180, 180].
LonLat positionOfCells(int px, int py, int x13, int y13);

// A value cut (downward) to 7 decimals, as positions are shown to the user.
double truncateTo7Decimals(double v);

// A longitude or latitude as degrees, minutes and seconds for display. The parts are those of the
// absolute value and the sign is kept apart, so -1.5 reads as 1 degree 30 minutes west rather
// than "-2 degrees plus 30 minutes".
struct DegreesMinutesSeconds {
    bool negative = false;
    int degrees = 0;
    int minutes = 0;
    double seconds = 0;
};
DegreesMinutesSeconds toDegreesMinutesSeconds(double v);

// VTP coordinates: the simulator's units inside a LOD8 cell (8160 units from 4081.5). `n13` and
// `p13` are n13x and x13 for X, or n13y and y13 for Y. The writers use vtpCoordinate; the point
// information of the main window shows vtpCoordinateForPointInfo, which starts at 4080.
double vtpCoordinate(int n13, int p13);
double vtpCoordinateForPointInfo(int n13, int p13);

} // namespace varnock
