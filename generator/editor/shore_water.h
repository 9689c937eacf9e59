#pragma once

#include "generator/editor/editor_bitmap.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/tracing/trace_context.h"

#include <array>

namespace varnock {

// The colour indexes of LWM shorelines: 0 to 251 with a record whose target is "lwm" or "both".
using ShoreIndexes = std::array<bool, 256>;
ShoreIndexes shoreIndexes(const LineTypeTable& table);

// Whether a pixel lies in water, by the even-odd rule along its row: the runs of shore pixels to
// its left are counted where the shoreline crosses the row, that is where shore pixels touch the
// run (its columns and one more on each side) both in the row above and in the row below. A run on
// the top or bottom row never crosses.
class WaterTest {
public:
    WaterTest(const EditorBitmap& bitmap, const ShoreIndexes& shore) : b_(bitmap), shore_(shore) {}

    bool isShore(int x, int y) const {
        return b_.inside(x, y) && shore_[static_cast<std::size_t>(b_.at(x, y))];
    }
    bool inWater(Pixel p) const;
    // Whether one of the eight neighbours is a shore pixel.
    bool besideShore(Pixel p) const;

private:
    bool touches(int firstColumn, int lastColumn, int y) const;

    const EditorBitmap& b_;
    const ShoreIndexes& shore_;
};

} // namespace varnock
