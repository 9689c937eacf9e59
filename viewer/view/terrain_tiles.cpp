/*
 * Turns the library's square sample blocks into tile pixel arrays sized for the screen.
 * tileSampling picks the samples per side for a tile of p pixels, and tileImageStale tells when a
 * cached image no longer fits. colourTile or greyTile maps elevation samples to pixels, shadeTile
 * adjusts those pixels by a light block sampled the same way, and landclassTile maps a class block
 * onto a tile. cellOriginX and cellOriginY give a cell's corner in LOD 13 units.
 */
#include "viewer/view/terrain_tiles.h"

#include "viewer/view/landclass_table.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarnbrook {

TileSampling tileSampling(int p) {
    // r halves while it exceeds 4 * p, stopping at 1: p = 128 keeps 257 samples at step 1, p = 16
    // gives 65 samples at step 4, and p = 0 gives 2 samples at step 256, so the last sample always
    // lands on row 256.
    int r = 256;
    while (4 * p < r && r > 1)
        r /= 2;
    return {r + 1, 256 / r};
}

bool tileImageStale(int n, int p) {
    // An image is stale when a reduced one has fewer samples than pixels (65 at p = 128), or when
    // a full one serves a tile small enough for a reduced one (257 at p = 16).
    return (n <= 256 && n < p) || (n == kBlockSide && 4 * p <= 256);
}

namespace {

template <typename Fn> TilePixels eachSample(TileSampling sampling, Fn&& pixelOf) {
    TilePixels pixels(static_cast<std::size_t>(sampling.n) * sampling.n);
    std::size_t k = 0;
    for (int pi = 0; pi < sampling.n; ++pi)
        for (int pj = 0; pj < sampling.n; ++pj)
            pixels[k++] = pixelOf(pi * sampling.step * kBlockSide + pj * sampling.step);
    return pixels;
}

} // namespace

TilePixels colourTile(const std::int16_t* block, TileSampling sampling, const Palette& palette, bool blend) {
    return eachSample(sampling, [&](int at) { return elevationColour(palette, block[at], blend); });
}

TilePixels greyTile(const std::int16_t* block, TileSampling sampling) {
    int lowest = block[0], highest = block[0];
    // This pass only finds the range of the sampled points, and its pixels are discarded.
    eachSample(sampling, [&](int at) {
        lowest = std::min<int>(lowest, block[at]);
        highest = std::max<int>(highest, block[at]);
        return Pixel555{0};
    });
    // A flat tile has no range to spread; it comes out black.
    if (highest == lowest)
        highest = lowest + 1;
    return eachSample(sampling, [&](int at) {
        // With extremes of 100 and 5000, a sample of 2550 gives 2450 * 31 / 4900 = 15.
        const int g = (block[at] - lowest) * 31 / (highest - lowest);
        return rgb555(g, g, g);
    });
}

void shadeTile(TilePixels& pixels, const std::uint16_t* light, TileSampling sampling) {
    const auto shade = [](int channel, int change) { return std::clamp(channel + change, 0, 31); };
    std::size_t k = 0;
    for (int pi = 0; pi < sampling.n; ++pi) {
        for (int pj = 0; pj < sampling.n; ++pj, ++k) {
            // The high byte is the light; the change runs from -16 at 0 to +15 at 255, and pixels
            // must use the same sampling so that k lines up.
            const int value = light[pi * sampling.step * kBlockSide + pj * sampling.step] >> 8;
            const int change = (value - 128) >> 3;
            const Pixel555 p = pixels[k];
            pixels[k] =
                rgb555(shade(red555(p), change), shade(green555(p), change), shade(blue555(p), change));
        }
    }
}

namespace {

// Tile samples against the class block's samples: f tile samples to one class sample.
struct ClassLookup {
    const ClassBlock& block;
    // xo and yo are the tile origin less the block origin, f is tile samples per class sample
    // (2^d), and h is half of f.
    std::int64_t xo = 0;
    std::int64_t yo = 0;
    double f = 1.0;
    int h = 0;

    // The class at tile sample (i, j), or nothing outside the block.
    std::optional<std::uint8_t> at(int i, int j) const {
        const double row = static_cast<double>(yo) + i / f;
        const double column = static_cast<double>(xo) + j / f;
        if (row < 0 || row >= block.height || column < 0 || column >= block.width)
            return std::nullopt;
        // Adding h before dividing rounds to the nearest class sample: with f = 4, i = 1 maps to
        // yo and i = 2 to yo + 1.
        const std::int64_t r = yo + static_cast<std::int64_t>((i + h) / f);
        const std::int64_t c = xo + static_cast<std::int64_t>((j + h) / f);
        // (i + h) may reach past the row the sample itself lies in.
        if (r < 0 || r >= block.height || c < 0 || c >= block.width)
            return std::nullopt;
        return block.bytes[r * block.width + c];
    }
};

} // namespace

TilePixels landclassTile(const ClassBlock& block, std::int64_t tileX, std::int64_t tileY, int tileLod,
                         TileSampling sampling, bool average) {
    const int d = tileLod - block.lod;
    ClassLookup lookup{block, tileX - block.x0, tileY - block.y0, 1.0, 0};
    if (d >= 0) {
        lookup.f = std::ldexp(1.0, d);
        // The shift is capped at 30 so it stays within int.
        lookup.h = (1 << std::min(d, 30)) / 2;
    } else {
        // A tile coarser than its block gets a fractional f and keeps h at 0, so each sample takes
        // a single lookup.
        lookup.f = std::ldexp(1.0, d);
    }
    const int h = lookup.h;
    // The averaging window spans 0 to 2h past the sample in each direction, in strides of h / 2
    // (at least 1): d = 2 and d = 4 both give 5 by 5 lookups, and d = 0 gives one.
    const int stride = std::max(h / 2, 1);
    TilePixels pixels(static_cast<std::size_t>(sampling.n) * sampling.n, kNoClassPixel);
    std::size_t k = 0;
    for (int pi = 0; pi < sampling.n; ++pi) {
        for (int pj = 0; pj < sampling.n; ++pj, ++k) {
            const int i = pi * sampling.step, j = pj * sampling.step;
            if (!average) {
                if (const auto value = lookup.at(i, j))
                    pixels[k] = landclassColour(*value);
                continue;
            }
            int r = 0, g = 0, b = 0, count = 0;
            for (int a = 0; a <= 2 * h; a += stride) {
                for (int c = 0; c <= 2 * h; c += stride) {
                    if (const auto value = lookup.at(i + a, j + c)) {
                        const Pixel555 p = landclassColour(*value);
                        r += red555(p);
                        g += green555(p);
                        b += blue555(p);
                        ++count;
                    }
                }
            }
            // A sample whose window finds no class keeps the no-class pixel, and each channel of
            // the average is truncated.
            if (count > 0)
                pixels[k] = rgb555(r / count, g / count, b / count);
        }
    }
    return pixels;
}

std::int64_t cellOriginX(double longitude, int lod) {
    // Longitude 41.1328125 at LOD 10 truncates to column 1887, which shifts to 1887 << 3 = 15096.
    return static_cast<std::int64_t>((longitude + 180.0) / (120.0 / std::ldexp(1.0, lod))) << (13 - lod);
}

// Rows count south from latitude 90, each 90 / 2^lod degrees high.
std::int64_t cellOriginY(double latitude, int lod) {
    return static_cast<std::int64_t>((90.0 - latitude) / (90.0 / std::ldexp(1.0, lod))) << (13 - lod);
}

} // namespace tarnbrook
