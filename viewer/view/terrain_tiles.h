#pragma once

#include "viewer/view/terrain_palette.h"

#include <cstdint>
#include <vector>

namespace tarnbrook {

// Samples across one render block of the terrain library, both edges included.
inline constexpr int kBlockSide = 257;
// Where a landclass tile has no class data.
inline constexpr Pixel555 kNoClassPixel = 0x4218;
// The base a grey tile is shaded on when the light source is on.
inline constexpr Pixel555 kShadedGreyBase = 0x4210;

// The image of one tile: n x n pixels taking every step-th sample of a render block.
struct TileSampling {
    int n = kBlockSide;
    int step = 1;
};
// The sampling for a tile drawn p pixels wide: the resolution halves from 256 while 4 x p is
// below it, so far views make small images.
TileSampling tileSampling(int p);
// Whether a cached image of side n is to be made again for a tile drawn p pixels wide.
bool tileImageStale(int n, int p);

using TilePixels = std::vector<Pixel555>;

// Elevation samples through the palette.
TilePixels colourTile(const std::int16_t* block, TileSampling sampling, const Palette& palette, bool blend);
// Elevation samples as grey levels from the tile's own lowest (black) to its highest (white).
TilePixels greyTile(const std::int16_t* block, TileSampling sampling);
// Brightens or darkens each channel by the light value of the shading block (high byte, 128
// neutral).
void shadeTile(TilePixels& pixels, const std::uint16_t* light, TileSampling sampling);

// Class bytes covering a tile: a render block of the library or a landclass grid of the viewer.
struct ClassBlock {
    const std::uint8_t* bytes = nullptr; // row-major, rows of width bytes
    int width = kBlockSide;
    int height = kBlockSide;
    int lod = 5;
    // The block's north-west corner in LOD13 cells.
    std::int64_t x0 = 0;
    std::int64_t y0 = 0;
};

// The landclass tile of a tile at LOD tileLod whose north-west LOD13 cell is (tileX, tileY).
// average mixes the classes of the samples a tile pixel stands for (blend, zoomed in).
TilePixels landclassTile(const ClassBlock& block, std::int64_t tileX, std::int64_t tileY, int tileLod,
                         TileSampling sampling, bool average);

// The origin in LOD13 cells of the LOD-lod cell holding a longitude and latitude.
std::int64_t cellOriginX(double longitude, int lod);
std::int64_t cellOriginY(double latitude, int lod);

} // namespace tarnbrook
