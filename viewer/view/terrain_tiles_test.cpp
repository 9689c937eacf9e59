#include "viewer/view/terrain_tiles.h"

#include "viewer/view/landclass_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnbrook {
namespace {

std::vector<std::int16_t> heights(int (*value)(int, int)) {
    std::vector<std::int16_t> block(kBlockSide * kBlockSide);
    for (int i = 0; i < kBlockSide; ++i)
        for (int j = 0; j < kBlockSide; ++j)
            block[i * kBlockSide + j] = static_cast<std::int16_t>(value(i, j));
    return block;
}

TEST(TerrainTiles, ResolutionFollowsTheTileSizeInPowersOfTwo) {
    const struct {
        int p, n, step;
    } cases[] = {{1000, 257, 1}, {64, 257, 1}, {63, 129, 2}, {20, 65, 4}, {5, 17, 16}, {1, 5, 64}};
    for (const auto& c : cases) {
        EXPECT_EQ(tileSampling(c.p).n, c.n) << c.p;
        EXPECT_EQ(tileSampling(c.p).step, c.step) << c.p;
    }
    EXPECT_TRUE(tileImageStale(129, 200)); // too coarse for the tile
    EXPECT_FALSE(tileImageStale(129, 100));
    EXPECT_TRUE(tileImageStale(257, 64)); // finer than a small tile needs
    EXPECT_FALSE(tileImageStale(257, 65));
}

TEST(TerrainTiles, GreyScalesEachTileByItsOwnRangeAndAFlatTileIsBlack) {
    const auto flat = heights([](int, int) { return 700; });
    for (Pixel555 p : greyTile(flat.data(), tileSampling(100)))
        ASSERT_EQ(p, 0);
    const auto ramp = heights([](int, int j) { return 1000 + j; });
    const TilePixels grey = greyTile(ramp.data(), tileSampling(100));
    EXPECT_EQ(grey[0], rgb555(0, 0, 0));
    EXPECT_EQ(grey[256], rgb555(31, 31, 31));
    EXPECT_EQ(grey[128], rgb555(15, 15, 15)); // 128 x 31 / 256, truncated
}

TEST(TerrainTiles, ColourTileTakesEveryStepthSample) {
    const auto block = heights([](int i, int j) { return i == 0 && j == 2 ? 5000 : 100; });
    const Palette palette{
        {0, rgb555(0, 0, 31)}, {1000, rgb555(0, 31, 0)}, {kPaletteTerminator, rgb555(31, 0, 0)}};
    const TilePixels fine = colourTile(block.data(), tileSampling(64), palette, false);
    EXPECT_EQ(fine[2], rgb555(31, 0, 0));
    EXPECT_EQ(fine[3], rgb555(0, 31, 0));
    const TilePixels coarse = colourTile(block.data(), tileSampling(63), palette, false);
    ASSERT_EQ(coarse.size(), 129u * 129u);
    EXPECT_EQ(coarse[1], rgb555(31, 0, 0)); // pixel 1 is sample 2
}

TEST(TerrainTiles, LightShiftsEveryChannelAndStaysInRange) {
    TilePixels pixels{rgb555(16, 16, 16), rgb555(30, 1, 16), rgb555(16, 16, 16)};
    const std::vector<std::uint16_t> light{200 << 8, 255 << 8, 0};
    // A 3-pixel "tile" is not a real sampling; take one row of samples with step 1.
    std::vector<std::uint16_t> block(kBlockSide * kBlockSide, 128 << 8);
    std::copy(light.begin(), light.end(), block.begin());
    TilePixels row(static_cast<std::size_t>(kBlockSide) * kBlockSide, rgb555(16, 16, 16));
    std::copy(pixels.begin(), pixels.end(), row.begin());
    shadeTile(row, block.data(), TileSampling{kBlockSide, 1});
    EXPECT_EQ(row[0], rgb555(25, 25, 25)); // (200 - 128) >> 3 = 9
    EXPECT_EQ(row[1], rgb555(31, 16, 31)); // +15, kept at 31
    EXPECT_EQ(row[2], rgb555(0, 0, 0));    // -16
    EXPECT_EQ(row[3], rgb555(16, 16, 16)); // neutral
}

// A LOD 5 grid: class = (row + column) % 90, at LOD13 cell (x0, y0) = (14848, 7168).
struct Grid {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kBlockSide * kBlockSide);
    Grid() {
        for (int r = 0; r < kBlockSide; ++r)
            for (int c = 0; c < kBlockSide; ++c)
                bytes[r * kBlockSide + c] = static_cast<std::uint8_t>((r + c) % 90);
    }
    ClassBlock block() const { return ClassBlock{bytes.data(), kBlockSide, kBlockSide, 5, 14848, 7168}; }
};

TEST(TerrainTiles, LandclassSamplesTheGridCellUnderEachTilePixel) {
    const Grid grid;
    // A LOD 10 tile (8 LOD13 cells) at grid cell (16, 24): 32 tile samples to one grid cell,
    // taken from the middle (h = 16).
    const TilePixels tile =
        landclassTile(grid.block(), 14848 + 24, 7168 + 16, 10, TileSampling{kBlockSide, 1}, false);
    EXPECT_EQ(tile[0], landclassColour(16 + 24));
    EXPECT_EQ(tile[15], landclassColour(16 + 24));
    EXPECT_EQ(tile[16], landclassColour(16 + 25)); // (16 + 16) / 32 = 1
    EXPECT_EQ(tile[40 * kBlockSide + 100], landclassColour(17 + 27));
    // A tile west of the grid: outside samples show the no-class pixel.
    const TilePixels outside =
        landclassTile(grid.block(), 14848 - 8, 7168, 10, TileSampling{kBlockSide, 1}, false);
    EXPECT_EQ(outside[0], kNoClassPixel);
    EXPECT_EQ(outside[256], landclassColour(0)); // the tile's east edge is the grid's west edge
}

TEST(TerrainTiles, LandclassBlendAveragesTheNeighbouringClasses) {
    std::vector<std::uint8_t> bytes(kBlockSide * kBlockSide, 100);
    for (int r = 0; r < kBlockSide; ++r)
        bytes[r * kBlockSide + 1] = 8; // column 1 a different class
    const ClassBlock block{bytes.data(), kBlockSide, kBlockSide, 5, 0, 0};
    // LOD 6 over LOD 5: f = 2, h = 1, so pixel j = 1 averages columns (2 + 0..2) / 2 = 1, 1, 2.
    const TilePixels mixed = landclassTile(block, 0, 0, 6, TileSampling{kBlockSide, 1}, true);
    const Pixel555 a = landclassColour(100), b = landclassColour(8);
    EXPECT_EQ(mixed[1], rgb555((red555(a) * 3 + red555(b) * 6) / 9, (green555(a) * 3 + green555(b) * 6) / 9,
                               (blue555(a) * 3 + blue555(b) * 6) / 9));
    EXPECT_EQ(landclassTile(block, 0, 0, 6, TileSampling{kBlockSide, 1}, false)[1], b);
}

TEST(TerrainTiles, CellOriginIsTheCornerOfTheCellHoldingThePoint) {
    EXPECT_EQ(cellOriginX(-0.5, 5), 47 * 256);
    EXPECT_EQ(cellOriginY(51.5, 5), 13 * 256);
    EXPECT_EQ(cellOriginX(-180.0, 5), 0);
}

} // namespace
} // namespace tarnbrook
