#include "viewer/view/terrain_painter.h"

#include "viewer/view/draw_options.h"
#include "viewer/view/landclass_table.h"
#include "viewer/view/map_painter.h"
#include "viewer/view/terrain_test_support.h"
#include "viewer/view/terrain_tiles.h"
#include "viewer/view/view_test_support.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

using testing::FakeSection;
using testing::FakeTerrain;
using testing::LoadedDoc;
using testing::pixelAt;

// Two LOD 10 cells side by side, (1887, 896) and (1888, 896), either side of the line between
// the LOD 5 cells 58 and 59: 100 m in the west cell, 5000 m in the east one.
FakeSection twoCells() {
    FakeSection s;
    s.lod = 10;
    s.cells = {{1887, 896}, {1888, 896}};
    s.value = [](int cell, int, int) { return cell == 0 ? 100 : 5000; };
    return s;
}

// The two LOD 5 cells under them: class 100 in the west, 8 in the east.
FakeSection twoClassCells() {
    FakeSection s;
    s.lod = 5;
    s.classes = true;
    s.cells = {{58, 28}, {59, 28}};
    s.value = [](int cell, int, int) { return cell == 0 ? 100 : 8; };
    return s;
}

// The screen colour of a tile pixel, as Qt widens 5-bit channels.
QColor colourOf(Pixel555 p) {
    return QColor(QImage(reinterpret_cast<const uchar*>(&p), 1, 1, 2, QImage::Format_RGB555).pixel(0, 0));
}

struct TerrainScene : LoadedDoc {
    TmfRenderApi api;
    Palette palette = *builtInPalette("Default");
    TerrainPainter terrain{&palette};
    DrawOptions options;

    explicit TerrainScene(std::vector<FakeSection> sections, bool classes) {
        FakeTerrain::reset(std::move(sections));
        api = FakeTerrain::api();
        doc.setTmfRender(&api);
        EXPECT_EQ(open("terrain.bgl", FakeTerrain::bgl(true, classes)), classes ? 2 : 1);
        // 512 pixels a LOD8 cell: a LOD 10 tile is 128 pixels, the west tile's corner at (0, 0).
        doc.m_pixelsPerCell = 512.0;
        doc.m_panX = -(1887 * 8 - doc.m_minCellX * 32) * 256;
        doc.m_panY = -(896 * 8 - doc.m_minCellY * 32) * 256;
        options.drawTerrain = true;
        options.terrainType = DrawOptions::kColour;
        options.lightSource = false;
        options.blend = false;
        options.gridlines = false;
    }
    ~TerrainScene() { doc.setTmfRender(nullptr); }

    QImage render(QSize size = QSize(300, 160)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        MapPainter map(doc, options);
        map.setTerrain(&terrain);
        map.paint(painter, size);
        return image;
    }
};

TEST(TerrainPainter, ColourTilesShowThePaletteColourOfEachCellAtItsPlace) {
    TerrainScene scene({twoCells()}, false);
    const QImage image = scene.render();
    EXPECT_EQ(pixelAt(image, 5, 5), colourOf(rgb555(17, 29, 14))); // 100 m
    EXPECT_EQ(pixelAt(image, 127, 127), colourOf(rgb555(17, 29, 14)));
    EXPECT_EQ(pixelAt(image, 129, 5), colourOf(rgb555(31, 31, 31))); // 5000 m
    EXPECT_EQ(pixelAt(image, 5, 140), QColor(Qt::white));            // no cell south of them
    EXPECT_EQ(pixelAt(image, 290, 5), QColor(Qt::white));            // nor east
}

TEST(TerrainPainter, TilesAreCachedUntilTheDocumentDropsThem) {
    TerrainScene scene({twoCells()}, false);
    scene.render();
    EXPECT_EQ(FakeTerrain::renders, 2);
    scene.render();
    EXPECT_EQ(FakeTerrain::renders, 2); // both tiles from the cache
    const TerrainSection& section = scene.doc.m_tmfElevationSections[0];
    // Tiles are visited from the south-east, so the east one took the first slot.
    EXPECT_EQ(section.tmfCache[0].tileX, 1888 * 8);
    EXPECT_EQ(section.tmfCache[0].tileY, 896 * 8);
    EXPECT_EQ(section.tmfCache[1].tileX, 1887 * 8);
    scene.doc.ResetTerrainCaches();
    scene.render();
    EXPECT_EQ(FakeTerrain::renders, 4);
    // Zoomed out, 16-pixel tiles want 65-pixel images instead of the full ones; zoomed in again,
    // those are too coarse.
    scene.doc.m_pixelsPerCell = 64.0;
    scene.render();
    EXPECT_EQ(FakeTerrain::renders, 6);
    EXPECT_EQ(pixelAt(scene.render(), 17, 1), colourOf(rgb555(31, 31, 31)));
    EXPECT_EQ(FakeTerrain::renders, 6);
    scene.doc.m_pixelsPerCell = 512.0;
    scene.render();
    EXPECT_EQ(FakeTerrain::renders, 8);
}

TEST(TerrainPainter, LightShadesTilesAndGreyWithLightIsPureRelief) {
    FakeSection hill = twoCells();
    hill.light = [](int cell, int, int) { return cell == 0 ? 200 : 0; };
    TerrainScene scene({hill}, false);
    scene.options.lightSource = true;
    QImage image = scene.render();
    EXPECT_EQ(pixelAt(image, 5, 5), colourOf(rgb555(26, 31, 23)));   // (200 - 128) >> 3 = +9
    EXPECT_EQ(pixelAt(image, 129, 5), colourOf(rgb555(15, 15, 15))); // -16
    EXPECT_EQ(FakeTerrain::lastDY, (256 << 3) / 64);
    scene.doc.ResetTerrainCaches();
    scene.options.terrainType = DrawOptions::kGrey;
    image = scene.render();
    EXPECT_EQ(pixelAt(image, 5, 5), colourOf(rgb555(25, 25, 25)));
    EXPECT_EQ(pixelAt(image, 129, 5), colourOf(rgb555(0, 0, 0)));
}

TEST(TerrainPainter, LandclassTilesTakeTheClassBlockOfTheCellUnderThem) {
    TerrainScene scene({twoCells(), twoClassCells()}, true);
    scene.options.terrainType = DrawOptions::kLandclass;
    const QImage image = scene.render();
    EXPECT_EQ(pixelAt(image, 5, 5), colourOf(landclassColour(100)));
    // The east tile lies in the class section's second cell: its block is placed at that cell's
    // corner, not at the section's.
    EXPECT_EQ(pixelAt(image, 129, 5), colourOf(landclassColour(8)));

    // Without a checked class section a landclass tile is the no-class pixel.
    scene.doc.fileList().add("classes.bgl");
    scene.doc.fileList().setChecked(1, false);
    scene.doc.m_tmfClassSections[0].listRow = 1;
    scene.doc.ResetTerrainCaches();
    EXPECT_EQ(pixelAt(scene.render(), 5, 5), colourOf(kNoClassPixel));
}

TEST(TerrainPainter, NothingIsDrawnWithTerrainOffOrTheRowUnchecked) {
    TerrainScene scene({twoCells()}, false);
    scene.options.drawTerrain = false;
    EXPECT_EQ(pixelAt(scene.render(), 5, 5), QColor(Qt::white));
    scene.options.drawTerrain = true;
    scene.doc.fileList().setChecked(0, false);
    EXPECT_EQ(pixelAt(scene.render(), 5, 5), QColor(Qt::white));
    EXPECT_EQ(FakeTerrain::renders, 0);
}

} // namespace
} // namespace tarnbrook
