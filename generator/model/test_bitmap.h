#pragma once

// For tests: small bitmaps drawn as text, the pixel grid and project files made from them.

#include "generator/model/map_point_store.h"
#include "generator/model/pixel_grid.h"
#include "generator/model/test_files.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace varnock::test {

// '.' is background; other characters stand for the colour indexes of the legend.
inline std::map<char, int> defaultLegend() {
    return {{'.', 0}, {'L', 10}, {'M', 11}, {'R', 20}, {'S', 21}, {'X', 251}, {'N', 253}, {'I', 254}, {'G', 100}};
}

struct TestBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // row 0 at the top
    std::array<PaletteEntry, 256> palette{};
};

// Every entry coloured (not grey) except 0 and 100, which are grey.
inline std::array<PaletteEntry, 256> testPalette() {
    std::array<PaletteEntry, 256> p{};
    for (int k = 1; k < 256; ++k)
        p[k] = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(255 - k), 7};
    p[100] = {90, 90, 90};
    return p;
}

inline TestBitmap drawBitmap(const std::vector<std::string>& rows, std::map<char, int> legend = defaultLegend()) {
    TestBitmap b;
    b.height = static_cast<int>(rows.size());
    b.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    b.palette = testPalette();
    for (const std::string& row : rows) {
        for (char ch : row)
            b.pixels.push_back(static_cast<std::uint8_t>(legend.at(ch)));
    }
    return b;
}

inline PixelGrid gridOf(const TestBitmap& b) {
    PixelGrid g(b.width, b.height);
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x)
            g.set(x, y, b.pixels[static_cast<std::size_t>(y * b.width + x)]);
    }
    return g;
}

enum class BmpLayout {
    Standard,    // as any paint program writes it: rows padded to 4 bytes
    EditorFixed, // 1078-byte header, rows without padding
};

inline void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    put16(out, at, v & 0xffff);
    put16(out, at + 2, v >> 16);
}

// An 8-bit BMP file; `extraGap` bytes between the palette and the pixels move the pixel offset.
inline std::vector<std::uint8_t> encodeBmp(const TestBitmap& b, BmpLayout layout = BmpLayout::Standard,
                                           std::size_t extraGap = 0) {
    const std::size_t stride =
        layout == BmpLayout::Standard ? (static_cast<std::size_t>(b.width) + 3) / 4 * 4 : static_cast<std::size_t>(b.width);
    const std::size_t offset = 1078 + extraGap;
    std::vector<std::uint8_t> out(offset + stride * static_cast<std::size_t>(b.height), 0);
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<std::uint32_t>(out.size()));
    put32(out, 10, static_cast<std::uint32_t>(offset));
    put32(out, 14, 40);
    put32(out, 18, static_cast<std::uint32_t>(b.width));
    put32(out, 22, static_cast<std::uint32_t>(b.height));
    put16(out, 26, 1);
    put16(out, 28, 8);
    put32(out, 34, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(b.height)));
    for (int k = 0; k < 256; ++k) {
        out[54 + 4 * k] = b.palette[k].blue;
        out[55 + 4 * k] = b.palette[k].green;
        out[56 + 4 * k] = b.palette[k].red;
    }
    for (int row = 0; row < b.height; ++row) {
        const int y = b.height - 1 - row;
        for (int x = 0; x < b.width; ++x)
            out[offset + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(x)] =
                b.pixels[static_cast<std::size_t>(y * b.width + x)];
    }
    return out;
}

} // namespace varnock::test
