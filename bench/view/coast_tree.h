#pragma once

// Scenery as the generator writes it: a coastline crosses every LOD8 cell of a 160 x 10 cell
// area. Each LOD13 cell the coast passes through holds one land polygon of 50 points that does
// not cross itself (the land below the coast, up to the cell's edges); the LOD13 cells wholly
// inland are covered by land fills merged into the largest squares that fit. Files hold 10 x 10
// cells, an LWM and a VTP file for each block, the VTP cells as the reader benchmark's.

#include "bench/reader/bench_tree.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarnbrook::bench {

constexpr int kCoastColumns = 160;
constexpr int kCoastRows = 10;
constexpr int kCoastBlock = 10;
constexpr int kCoastFirstColumn = 100;
constexpr int kCoastFirstRow = 50;

// The coast's height in sub-cell units from the cell's north edge at x units from its west edge.
inline double coastAt(double x, int seed) {
    const double phase = seed * 0.7;
    return 4096.0 + 1800.0 * std::sin(x / 8192.0 * 6.2832 * 1.5 + phase) + 300.0 * std::sin(x / 8192.0 * 6.2832 * 7 + phase * 3);
}

class CoastCell {
public:
    explicit CoastCell(int seed) : seed_(seed) {
        for (int c = 0; c < 32; ++c) {
            double low = 8192.0;
            double high = 0.0;
            for (int i = 0; i <= 64; ++i) {
                const double y = coastAt(c * 256 + i * 4.0, seed);
                low = std::min(low, y);
                high = std::max(high, y);
            }
            firstLand_[c] = static_cast<int>(high) / 256 + 1; // rows wholly below the coast
            coastRows_[c] = {static_cast<int>(low) / 256, static_cast<int>(high) / 256};
        }
    }

    std::vector<std::uint8_t> block() const {
        fixture::Bytes b;
        fills(b, 0, 0, 5);
        for (int c = 0; c < 32; ++c) {
            for (int r = coastRows_[c].first; r <= coastRows_[c].second; ++r)
                polygon(b, c, r);
        }
        return b.v;
    }

private:
    bool inland(int column, int row) const { return row >= firstLand_[column]; }

    // The largest aligned squares of inland LOD13 cells, as land fill records.
    void fills(fixture::Bytes& b, int column, int row, int level) const {
        const int side = 1 << level;
        bool all = true;
        bool any = false;
        for (int c = column; c < column + side; ++c) {
            for (int r = row; r < row + side; ++r) {
                all = all && inland(c, r);
                any = any || inland(c, r);
            }
        }
        if (all) {
            const int sizeBit = level < 5 ? 1 << (5 + level) : 0;
            b.u16(static_cast<std::uint32_t>((1 << 3) | sizeBit | ((column >> level) << (6 + level)) |
                                             ((row >> level) << (11 + level))));
            return;
        }
        if (!any || level == 0)
            return;
        const int half = side / 2;
        for (int q = 0; q < 4; ++q)
            fills(b, column + (q % 2) * half, row + (q / 2) * half, level - 1);
    }

    // The land of LOD13 cell (column, row) below the coast: 48 points along the coast, held to
    // the cell, then the two southern corners.
    void polygon(fixture::Bytes& b, int column, int row) const {
        b.u16(static_cast<std::uint32_t>(1 | (1 << 3) | (column << 6) | (row << 11)));
        b.u8(0x80 | 50).u16(0).u8(0);
        for (int i = 0; i < 48; ++i) {
            const double x = i * 255.0 / 47.0;
            const double y = coastAt(column * 256 + x * 256.0 / 255.0, seed_) - row * 256.0;
            b.u8(static_cast<std::uint32_t>(std::lround(x)));
            b.u8(static_cast<std::uint32_t>(std::clamp(std::lround(y * 255.0 / 256.0), 0L, 255L)));
        }
        b.u8(255).u8(255).u8(0).u8(255);
    }

    int seed_;
    int firstLand_[32] = {};
    std::pair<int, int> coastRows_[32] = {};
};

inline const ScratchFolder& coastTree() {
    static const std::unique_ptr<ScratchFolder> folder = [] {
        auto built = std::make_unique<ScratchFolder>();
        int file = 0;
        for (int bx = 0; bx < kCoastColumns; bx += kCoastBlock) {
            for (int by = 0; by < kCoastRows; by += kCoastBlock) {
                TerrainSpec lwm;
                lwm.lwm = LwmSpec{};
                TerrainSpec vtp;
                vtp.vtp = VtpSpec{};
                vtp.vtp->textures = {Bytes().str("1211road").v, Bytes().str("stream").u8(0x11).u8(0).str("x").v};
                for (int x = bx; x < bx + kCoastBlock; ++x) {
                    for (int y = by; y < by + kCoastBlock; ++y) {
                        const auto id = (static_cast<std::uint32_t>(kCoastFirstRow + y) << 22) |
                                        (static_cast<std::uint32_t>(kCoastFirstColumn + x) << 12);
                        lwm.lwm->cells.push_back({id, CoastCell(x * 31 + y).block()});
                        vtp.vtp->cells.push_back({id, vtpBlock(x + y)});
                    }
                }
                built->write("coast/" + std::to_string(file) + "_lwm.bgl", terrainBgl(lwm));
                built->write("coast/" + std::to_string(file) + "_vtp.bgl", terrainBgl(vtp));
                ++file;
            }
        }
        return built;
    }();
    return *folder;
}

} // namespace tarnbrook::bench
