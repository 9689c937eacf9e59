#pragma once

// The benchmark tree of the reader and the export: 2,000 BGL files of LWM and VTP data, about
// 500 MB in all (VT_BENCH_READER_MB sets another total), generated once per process in a scratch
// folder under "scenery".

#include "viewer/reader/bgl_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tarnbrook::bench {

using namespace tarnbrook::fixture;

constexpr int kFiles = 2000;
constexpr int kCellsPerFile = 100;

// An LWM block of about 2.4 KB: two fills and six groups of one 200-point polygon.
inline std::vector<std::uint8_t> lwmBlock(int seed) {
    Bytes b;
    b.u16(0x0020).u16(static_cast<std::uint32_t>(seed)).u8(0);
    b.u16(0x0048);
    for (int g = 0; g < 6; ++g) {
        b.u16(1 | (1 << 3) | ((g * 5) << 6) | ((seed % 32) << 11));
        b.u8(63).u16(static_cast<std::uint32_t>(-9999 & 0xFFFF)).u8(0).u8(200 - 63);
        for (int p = 0; p < 200; ++p)
            b.u8((p * 7 + seed) & 0xFF).u8((p * 13) & 0xFF);
    }
    return b.v;
}

// A VTP block of about 2.5 KB: one method-2 area with lines of wide points and children.
inline std::vector<std::uint8_t> vtpBlock(int seed) {
    Bytes b;
    b.u16(1 | (1 << 5)).u8(5).u8(1).u8(static_cast<std::uint32_t>(seed % 100)).u8(12);
    for (int poly = 0; poly < 12; ++poly) {
        const int wides = 8;
        b.u8(0x20 | 31).u16(wides * 8 - 31);
        for (int w = 0; w < wides; ++w) {
            b.u32((4080 + w * 100) | (1u << 14) | ((4080u + poly * 300) << 15) | (7u << 29)).u8(0x28);
            for (int c = 0; c < 7; ++c)
                b.u24(((3u & 0x7FF) << 1) | ((2u & 0x7FF) << 13));
        }
    }
    return b.v;
}

// Each file covers its own block of LOD8 cells, ten columns wide, one cell block per cell as real
// scenery has it; the files lie side by side, 64 to a row of files.
inline std::uint32_t benchCellId(int index, int cell, int cells) {
    const int rowsPerFile = (cells + 9) / 10;
    const int column = 100 + (index % 64) * 10 + cell % 10;
    const int row = 50 + (index / 64) * rowsPerFile + cell / 10;
    return (static_cast<std::uint32_t>(row) << 22) | (static_cast<std::uint32_t>(column) << 12);
}

inline std::vector<std::uint8_t> bglFile(int index, int cells) {
    TerrainSpec spec;
    if (index % 2 == 0) {
        spec.lwm = LwmSpec{};
        for (int c = 0; c < cells; ++c)
            spec.lwm->cells.push_back({benchCellId(index, c, cells), lwmBlock(c)});
    } else {
        spec.vtp = VtpSpec{};
        spec.vtp->textures = {Bytes().str("1211road").v, Bytes().str("stream").u8(0x11).u8(0).str("x").v};
        for (int c = 0; c < cells; ++c)
            spec.vtp->cells.push_back({benchCellId(index, c, cells), vtpBlock(c)});
    }
    return terrainBgl(spec);
}

struct Tree {
    ScratchFolder folder;
    std::uint64_t bytes = 0;
};

inline const Tree& tree() {
    static const std::unique_ptr<Tree> t = [] {
        auto built = std::make_unique<Tree>();
        const char* mb = std::getenv("VT_BENCH_READER_MB");
        const double scale = (mb ? std::atof(mb) : 500.0) / 500.0;
        const int cells = std::max(1, static_cast<int>(kCellsPerFile * scale));
        for (int i = 0; i < kFiles; ++i) {
            const auto bytes = bglFile(i, cells);
            built->bytes += bytes.size();
            built->folder.write("scenery/" + std::to_string(i / 100) + "/f" + std::to_string(i) + ".bgl", bytes);
        }
        return built;
    }();
    return *t;
}

} // namespace tarnbrook::bench
