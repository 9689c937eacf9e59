/*
 * Implements CLEAR: it scans the pixel grid for the colour indexes in use and empties the records
 * of indexes 1 to 250 that do not occur.
 */
#include "generator/linetypes/unused_line_types.h"

#include "generator/model/number_format.h"
#include "generator/model/pixel_grid.h"
#include "generator/model/reporter.h"

namespace varnock {

std::array<bool, 256> colourIndexesInGrid(const PixelGrid& grid, Reporter& reporter) {
    std::array<bool, 256> found{};
    for (int y = 0; y < grid.height(); ++y) {
        if (y % 500 == 0)
            reporter.print("            Scanning line " + formatNumber(y));
        for (int x = 0; x < grid.width(); ++x) {
            const int v = grid.at(x, y);
            // Values outside 0 to 255, such as traced polygon marks, are ignored.
            if (v >= 0 && v <= 255)
                found[static_cast<std::size_t>(v)] = true;
        }
        reporter.pumpEvents();
    }
    return found;
}

void clearUnusedLineTypes(LineTypeTable& table, const PixelGrid& grid, Reporter& reporter) {
    const auto found = colourIndexesInGrid(grid, reporter);
    // Only 1 to 250 are cleared, so the inserted records 251 to 254 and the polygon rows 256 to
    // 300 survive.
    for (int k = 1; k <= 250; ++k) {
        if (!found[static_cast<std::size_t>(k)])
            table.records[static_cast<std::size_t>(k)].clear();
    }
    // The list is taken before rows 0 and 255 are emptied, so it still shows them.
    listRecords(table, reporter);
    reporter.diagnostic("");
    table.records[0].clear();
    table.records[255].clear();
    reporter.print("      Finished.");
    reporter.status(" Unused settings deleted.");
}

} // namespace varnock
