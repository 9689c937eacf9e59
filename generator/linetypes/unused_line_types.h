#pragma once

#include "generator/linetypes/line_type_table.h"

#include <array>

namespace varnock {

class PixelGrid;
class Reporter;

// Which of the values 0 to 255 occur in the pixel grid. Prints the row every 500 rows and lets
// the window process events after each row.
std::array<bool, 256> colourIndexesInGrid(const PixelGrid& grid, Reporter& reporter);

// CLEAR: empties the records of colour indexes 1 to 250 that do not occur in the grid, lists
// the records left, then empties records 0 and 255.
void clearUnusedLineTypes(LineTypeTable& table, const PixelGrid& grid, Reporter& reporter);

} // namespace varnock
