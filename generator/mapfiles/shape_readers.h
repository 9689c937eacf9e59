#pragma once

#include <string_view>

namespace varnock {

class ImportDrawer;
class ShapeIndexes;

// The readers of the import formats. Each hands the shapes of the file's text to the drawer and
// returns false when a malformed number ended a shape early (the rest of that shape is lost;
// reading goes on with the next shape).

// ".mp", the Polish GPS map text format: "[RGN40]" lines, "[RGN80]" polygons, "Type=" and one
// shape per "Data0" line of latitude, longitude pairs. Lines take boxes P7 to P12, polygons P1 to
// P6; a polygon is closed back to its first point.
bool readMpShapes(std::string_view text, ShapeIndexes& indexes, ImportDrawer& drawer);

// ".bln" and ".ung": a line with fewer than two numbers starts a shape and is its type, matched
// against P1 to P6; the lines after it are longitude, latitude points.
bool readOutlineShapes(std::string_view text, ShapeIndexes& indexes, ImportDrawer& drawer);

// ".dat": a line with a single number starts a line; lines with two numbers are longitude,
// latitude points, drawn with index 100.
bool readDatShapes(std::string_view text, ImportDrawer& drawer);

inline constexpr int kDatIndex = 100;

} // namespace varnock
