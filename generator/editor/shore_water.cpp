/*
 * Finds the shoreline colour indexes in the line type table, then answers for a pixel of the
 * editor bitmap whether it touches a shore pixel or lies in water, counting crossings along its
 * row.
 */
#include "generator/editor/shore_water.h"

#include "generator/linetypes/line_type.h"

namespace varnock {

ShoreIndexes shoreIndexes(const LineTypeTable& table) {
    ShoreIndexes shore{};
    for (int k = 0; k <= kNoVtpIndex; ++k) {
        const std::string& record = table.records[static_cast<std::size_t>(k)];
        // A record of ten characters or fewer is skipped, and its index stays false.
        if (record.size() <= 10)
            continue;
        const RecordFields fields = splitRecord(record);
        const auto& target = fields.field(3);
        shore[static_cast<std::size_t>(k)] = target && (*target == "lwm" || *target == "both");
    }
    return shore;
}

bool WaterTest::touches(int firstColumn, int lastColumn, int y) const {
    for (int x = firstColumn - 1; x <= lastColumn + 1; ++x) {
        if (isShore(x, y))
            return true;
    }
    return false;
}

bool WaterTest::inWater(Pixel p) const {
    const bool hasAbove = p.y > 0;
    const bool hasBelow = p.y < b_.height() - 1;
    int crossings = 0;
    int x = 0;
    while (x < p.x) {
        if (!isShore(x, p.y)) {
            ++x;
            continue;
        }
        const int first = x;
        // A run is cut before p.x, so shore pixels at or right of the pixel never count. Example:
        // a one-pixel shoreline at column 5 that reaches rows y - 1 and y + 1 gives one crossing
        // for (10, y), so that pixel is in water.
        while (x + 1 < p.x && isShore(x + 1, p.y))
            ++x;
        if (hasAbove && hasBelow && touches(first, x, p.y - 1) && touches(first, x, p.y + 1))
            ++crossings;
        ++x;
    }
    return crossings % 2 == 1;
}

bool WaterTest::besideShore(Pixel p) const {
    for (int d = 0; d < 8; ++d) {
        const Pixel q = p.step(d);
        if (isShore(q.x, q.y))
            return true;
    }
    return false;
}

} // namespace varnock
