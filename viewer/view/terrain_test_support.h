/*
 * Implements a TmfRenderApi as captureless lambdas over static state, so the fake serves one test
 * at a time. Each TMFCreateContext hands out the next number from 1 as a pointer, and
 * TMFSetContext makes the matching entry of sections current; sections must therefore be listed in
 * the order the document loads them, and reset must run before loading. Bounds come from the
 * bounding box of the current section's cells, each 120 / 2^lod degrees wide and 90 / 2^lod high,
 * and TMFRender fills a fresh 257 by 257 block from the section's functions.
 */
#pragma once

// A terrain library for the view's tests: sections of whole LOD-grid cells whose samples come
// from a function, answering the entry points as our TMFRender does, and counting its renders.

#include "viewer/reader/bgl_fixture.h"
#include "viewer/reader/tmf_render_api.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace tarnbrook::testing {

struct FakeSection {
    int lod = 10;
    bool classes = false;
    std::vector<std::pair<int, int>> cells; // LOD-grid column and row
    std::function<int(int cell, int i, int j)> value;
    // 128 is neutral light: shadeTile's change, (128 - 128) >> 3, is 0.
    std::function<int(int cell, int i, int j)> light = [](int, int, int) { return 128; };
};

class FakeTerrain {
public:
    // The contexts the library hands out, in order: one per section loaded.
    static inline std::vector<FakeSection> sections;
    // 0 means that no context has been set, so section() is null.
    static inline int current = 0;
    // Counts only the renders that return a block.
    static inline int renders = 0;
    // The last value passed to TMFSetDY; reset leaves it as it is.
    static inline std::int32_t lastDY = 0;

    static void reset(std::vector<FakeSection> s) {
        sections = std::move(s);
        current = 0;
        renders = 0;
        created = 0;
    }

    static TmfRenderApi api() {
        TmfRenderApi a;
        // Numbering starts at 1, so no context is a null pointer.
        a.TMFCreateContext = [] { return reinterpret_cast<void*>(static_cast<std::intptr_t>(++created)); };
        a.TMFSetContext = [](void* c) { current = static_cast<int>(reinterpret_cast<std::intptr_t>(c)); };
        a.TMFDeleteContext = [](void*) {};
        a.TMFScanIndex = [](const std::uint8_t*, std::int32_t) {};
        a.TMFTotalCells = [] { return section() ? static_cast<std::int32_t>(section()->cells.size()) : 0; };
        // Counts the columns of the bounding box, not the listed cells: cells 1887 and 1888 give
        // 2.
        a.TMFCellsX = [] { return extent(true, false) - extent(true, true) + 1; };
        a.TMFCellsY = [] { return extent(false, false) - extent(false, true) + 1; };
        a.TMFDataSize = [] { return 4; };
        // Latitude falls as rows rise, so TMFMinLat is the north edge of the top row and TMFMaxLat
        // is the south edge of the bottom row.
        a.TMFMinLat = [] { return 90.0 - extent(false, true) * height(); };
        a.TMFMaxLat = [] { return 90.0 - (extent(false, false) + 1) * height(); };
        a.TMFMinLong = [] { return extent(true, true) * width() - 180.0; };
        a.TMFMaxLong = [] { return (extent(true, false) + 1) * width() - 180.0; };
        a.TMFLOD = [] { return section() ? section()->lod : 0; };
        a.TMFPWidth = [] { return 257; };
        a.TMFPHeight = [] { return 257; };
        // 1 plus the index of the listed cell, or 0 when the point lies in no listed cell.
        a.TMFHitTest = [](double north, double west, double, double) { return cellAt(north, west) + 1; };
        a.TMFSetDY = [](std::int32_t dy) { lastDY = dy; };
        a.TMFRender = [](const std::uint8_t*, const std::uint8_t*, double north, double west, double, double,
                         std::int32_t classFlag, std::int32_t shadingFlag, std::int32_t,
                         std::int32_t) -> void* {
            const int cell = cellAt(north, west);
            // A point outside the listed cells, or a class flag that does not match the section's
            // kind, gives no block and is not counted.
            if (cell < 0 || classFlag != (section()->classes ? 1 : 0))
                return nullptr;
            ++renders;
            const int bytes = classFlag ? 1 : 2;
            // The block comes from malloc, so whoever takes it releases it with free; samples are
            // stored row i by column j.
            auto* block = static_cast<std::uint8_t*>(std::malloc(257 * 257 * bytes));
            for (int i = 0; i < 257; ++i) {
                for (int j = 0; j < 257; ++j) {
                    const int v =
                        shadingFlag ? section()->light(cell, i, j) << 8 : section()->value(cell, i, j);
                    if (bytes == 1)
                        block[i * 257 + j] = static_cast<std::uint8_t>(v);
                    else
                        std::memcpy(block + 2 * (i * 257 + j), &v, 2);
                }
            }
            return block;
        };
        return a;
    }

    // A BGL file holding a TMF elevation and/or class section; the fake ignores their bytes.
    static std::vector<std::uint8_t> bgl(bool elevation, bool landclass) {
        fixture::TerrainSpec spec;
        if (elevation)
            spec.elevation =
                fixture::TmfSpec{0, std::vector<std::uint8_t>(8, 1), std::vector<std::uint8_t>(4, 0)};
        if (landclass)
            spec.landclass =
                fixture::TmfSpec{0, std::vector<std::uint8_t>(8, 1), std::vector<std::uint8_t>(4, 0)};
        return fixture::terrainBgl(spec);
    }

private:
    static inline int created = 0;

    static const FakeSection* section() {
        return current >= 1 && current <= static_cast<int>(sections.size()) ? &sections[current - 1]
                                                                            : nullptr;
    }
    static double width() { return 120.0 / (1 << section()->lod); }
    static double height() { return 90.0 / (1 << section()->lod); }
    static int extent(bool column, bool least) {
        if (!section())
            return 0;
        int v = least ? 1 << 30 : -1;
        for (const auto& [c, r] : section()->cells)
            v = least ? std::min(v, column ? c : r) : std::max(v, column ? c : r);
        return v;
    }
    // The listed cell holding the point, a point on a west or north edge belonging to it.
    static int cellAt(double north, double west) {
        if (!section())
            return -1;
        // At LOD 10 a cell is 0.1171875 degrees wide, so west 41.1328125 gives 221.1328125 /
        // 0.1171875 = column 1887.
        const int c = static_cast<int>(std::floor((west + 180.0) / width()));
        const int r = static_cast<int>(std::floor((90.0 - north) / height()));
        for (std::size_t k = 0; k < section()->cells.size(); ++k)
            if (section()->cells[k] == std::make_pair(c, r))
                return static_cast<int>(k);
        return -1;
    }
};

} // namespace tarnbrook::testing
