// The terrain chain end to end, as the generator runs it and the viewer reads the result: a raw
// height grid and a class grid with their INF files -> resample.exe -> tmfmerge.exe ->
// tmf2bgl.exe -> the viewer's reader, which loads one TMF elevation and one TMF landclass section
// through our libTMFRender.so, and the library renders the known heights back. The tools and the
// library share no code with the viewer.

#include "tests/round_trip.h"

#include "viewer/reader/bgl_fixture.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/reader/tmf_render_library.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/landclass_table.h"
#include "viewer/view/map_painter.h"
#include "viewer/view/terrain_painter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace round_trip {
namespace {

namespace fs = std::filesystem;
using tarnbrook::fixture::ScratchFolder;

// LOD 10 cell (1877, 910) at 10.01953125 N, 39.9609375 E, inside LOD 5 cell (58, 28).
constexpr double kCellWidth10 = 120.0 / 1024, kCellHeight10 = 90.0 / 1024;
constexpr double kNorth10 = 90 - 910 * kCellHeight10, kWest10 = 1877 * kCellWidth10 - 180;
constexpr double kNorth5 = 90 - 28 * 2.8125, kWest5 = 58 * 3.75 - 180;

std::string exact(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

std::vector<std::uint8_t> grid(int columns, int lines, int bytes, int (*value)(int, int)) {
    std::vector<std::uint8_t> raw;
    for (int l = 0; l < lines; ++l) {
        for (int c = 0; c < columns; ++c) {
            const auto v = static_cast<std::uint16_t>(value(c, l));
            raw.push_back(static_cast<std::uint8_t>(v));
            if (bytes == 2)
                raw.push_back(static_cast<std::uint8_t>(v >> 8));
        }
    }
    return raw;
}

std::vector<std::uint8_t> text(const std::string& s) {
    return {s.begin(), s.end()};
}

int height(int column, int line) {
    return 10 * column + 4 * line - 500;
}
int landclass(int column, int line) {
    return (column + line) % 90;
}

struct Freed {
    void operator()(void* p) const { std::free(p); }
};

class TmfChain : public ::testing::Test {
protected:
    void SetUp() override {
        // The generator writes Windows folders; drive C: stands for the scratch folder.
        setenv("VARNOCK_DRIVE_C", folder.path().c_str(), 1);
        // Two source samples to every destination step, 2 x 1 LOD 10 cells of heights.
        folder.write("work/terrain", grid(257, 129, 2, height));
        terrainInf = folder.write(
            "work/terrain.inf",
            text(
                "[Destination]\r\nLOD = 10\r\nDestDir =\"c:\\WORK\"\r\nDestBaseFileName = \"terrain\"\r\n"
                "UseSourceDimensions = 1\r\n\r\n[Source]\r\nType = ElevS16LSB\r\nSourceDir = \"c:\\work\"\r\n"
                "SourceFile = \"terrain\"\r\nLat = " +
                exact(kNorth10) + "\r\nLon = " + exact(kWest10) +
                "\r\nNumOfCellsPerLine = 257\r\nNumOfLines = 129\r\nCellXdimensionDeg = " +
                exact(kCellWidth10 / 128) + "\r\nCellYdimensionDeg = " + exact(kCellHeight10 / 128) +
                "\r\nScaleinMeters = 1.0\r\n\r\n"));
        // One LOD 5 cell of classes, as the viewer writes a landclass grid.
        folder.write("work/LC5828.raw", grid(257, 257, 1, landclass));
        classInf = folder.write(
            "work/textures.inf",
            text("[Destination]\n\tLOD = Auto\n\tDestDir = \".\"\n\tDestBaseFileName = \"textures\"\n"
                 "\tUseSourceDimensions = 1\n\n[Source]\n\tType = ClassU8\n\tSourceDir = \".\"\n"
                 "\tSourceFile = \"LC5828.raw\"\n\tLat = " +
                 exact(kNorth5) + "\n\tLon = " + exact(kWest5) +
                 "\n\tNumOfCellsPerLine = 257\n\tNumOfLines = 257\n"
                 "\tCellXDimensionDeg = 0.0146484375\n\tCellYDimensionDeg = 0.010986328125\n"));
    }
    void TearDown() override { unsetenv("VARNOCK_DRIVE_C"); }

    fs::path work(const std::string& name) const { return fs::path(folder.path()) / "work" / name; }

    ScratchFolder folder;
    std::string terrainInf, classInf;
};

TEST_F(TmfChain, RawGridsBecomeABglTheViewerLoadsAndTheLibraryRendersBack) {
    for (const auto& [program, args] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"standins/resample/resample.exe", {terrainInf}},
             {"standins/resample/resample.exe", {classInf}},
             {"standins/tmfmerge/tmfmerge.exe",
              {work("TerrainAndTextures.tmf"), work("terrain.tmf"), work("textures.tmf")}},
             {"standins/tmf2bgl/tmf2bgl.exe", {work("TerrainAndTextures.tmf"), work("work.bgl")}},
         }) {
        const ProgramRun run = runProgram(program, args);
        ASSERT_EQ(run.status, 0) << program << ": " << run.errors;
    }

    tarnbrook::TmfRenderLibrary library;
    ASSERT_EQ(library.load(std::string(std::getenv("VT_BUILD_DIR")) + "/viewer/shell/libTMFRender.so"),
              tarnbrook::TmfRenderLibrary::Status::Loaded);
    const tarnbrook::TmfRenderApi& tmf = *library.api();
    tarnbrook::CTarnbrookDoc doc;
    doc.setTmfRender(&tmf);
    ASSERT_EQ(doc.OpenTerrainFile(work("work.bgl"), true, false), 2);
    ASSERT_EQ(doc.m_tmfElevationSectionCount(), 1);
    ASSERT_EQ(doc.m_tmfClassSectionCount(), 1);

    const tarnbrook::TerrainSection& elevation = doc.m_tmfElevationSections[0];
    EXPECT_EQ(elevation.north, kNorth10);
    EXPECT_EQ(elevation.south, kNorth10 - kCellHeight10);
    EXPECT_EQ(elevation.east, kWest10); // the document keeps TMFMinLong, the western edge, here
    EXPECT_EQ(elevation.west, kWest10 + 2 * kCellWidth10);
    EXPECT_EQ(elevation.cellCount, 2);
    EXPECT_EQ(elevation.dataSize, 2 * 257 * 257 * 2);
    // The map is placed on the terrain: (39.96 + 180) x 256 / 120 and (90 - 10.02) x 256 / 90.
    EXPECT_EQ(doc.m_minCellX, 469);
    EXPECT_EQ(doc.m_minCellY, 227);

    // Heights at the sample positions, in both cells, exactly as the grid's linear heights.
    tmf.TMFSetContext(elevation.tmfContext);
    EXPECT_EQ(tmf.TMFLOD(), 10);
    for (int cell : {0, 1}) {
        const double west = kWest10 + cell * kCellWidth10;
        ASSERT_EQ(tmf.TMFHitTest(kNorth10, west, kNorth10, west), cell + 1);
        std::unique_ptr<void, Freed> block(tmf.TMFRender(elevation.data.data(), elevation.textures.data(),
                                                         kNorth10, west, kNorth10, west, 0, 0, 0, 0));
        ASSERT_TRUE(block);
        const auto* samples = static_cast<const std::int16_t*>(block.get());
        for (int i : {0, 1, 100, 256}) {
            for (int j : {0, 3, 255, 256})
                EXPECT_EQ(samples[i * 257 + j], 5 * (j + 256 * cell) + 2 * i - 500)
                    << cell << " " << i << " " << j;
        }
    }
    EXPECT_EQ(tmf.TMFHitTest(kNorth10 - kCellHeight10, kWest10, kNorth10, kWest10),
              0);                                                              // the cell south of them
    EXPECT_EQ(tmf.TMFHitTest(kNorth10, kWest10 - 1e-6, kNorth10, kWest10), 0); // west of them

    // Classes by nearest sample: one class per LOD 13 cell, the grid as written.
    const tarnbrook::TerrainSection& classes = doc.m_tmfClassSections[0];
    EXPECT_EQ(classes.north, kNorth5);
    EXPECT_EQ(classes.cellCount, 1);
    tmf.TMFSetContext(classes.tmfContext);
    EXPECT_EQ(tmf.TMFLOD(), 5);
    std::unique_ptr<void, Freed> block(tmf.TMFRender(classes.data.data(), classes.textures.data(), kNorth5,
                                                     kWest5, kNorth5 - 2.8125, kWest5 + 3.75, 1, 0, 0, 0));
    ASSERT_TRUE(block);
    const auto* bytes = static_cast<const std::uint8_t*>(block.get());
    for (int i : {0, 57, 256}) {
        for (int j : {0, 200, 256})
            EXPECT_EQ(bytes[i * 257 + j], landclass(j, i)) << i << " " << j;
    }
}

// The screen colour of a terrain pixel, as Qt widens 5-bit channels.
QColor screenColour(tarnbrook::Pixel555 p) {
    return QColor(QImage(reinterpret_cast<const uchar*>(&p), 1, 1, 2, QImage::Format_RGB555).pixel(0, 0));
}

TEST_F(TmfChain, TheViewerDrawsTheHeightsAndClassesOfTheBglInTheirColours) {
    for (const auto& [program, args] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"standins/resample/resample.exe", {terrainInf}},
             {"standins/resample/resample.exe", {classInf}},
             {"standins/tmfmerge/tmfmerge.exe",
              {work("TerrainAndTextures.tmf"), work("terrain.tmf"), work("textures.tmf")}},
             {"standins/tmf2bgl/tmf2bgl.exe", {work("TerrainAndTextures.tmf"), work("work.bgl")}},
         })
        ASSERT_EQ(runProgram(program, args).status, 0) << program;
    tarnbrook::TmfRenderLibrary library;
    ASSERT_EQ(library.load(std::string(std::getenv("VT_BUILD_DIR")) + "/viewer/shell/libTMFRender.so"),
              tarnbrook::TmfRenderLibrary::Status::Loaded);
    tarnbrook::CTarnbrookDoc doc;
    doc.setTmfRender(library.api());
    ASSERT_EQ(doc.OpenTerrainFile(work("work.bgl"), true, false), 2);
    // 512 pixels a LOD8 cell: each LOD 10 cell is 128 pixels, the first one's corner at (0, 0).
    doc.m_pixelsPerCell = 512.0;
    doc.m_panX = -(1877 * 8 - doc.m_minCellX * 32) * 256;
    doc.m_panY = -(910 * 8 - doc.m_minCellY * 32) * 256;

    const tarnbrook::Palette& palette = *tarnbrook::builtInPalette("Default");
    tarnbrook::TerrainPainter terrain(&palette);
    tarnbrook::DrawOptions options;
    options.drawTerrain = true;
    options.lightSource = false;
    options.blend = false;
    options.gridlines = false;
    const auto draw = [&] {
        QImage image(300, 160, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        tarnbrook::MapPainter map(doc, options);
        map.setTerrain(&terrain);
        map.paint(painter, image.size());
        return image;
    };
    // Heights 5 m a sample eastwards and 2 m southwards from -500 m, 1280 m more in the east cell.
    QImage image = draw();
    EXPECT_EQ(QColor(image.pixel(2, 2)), screenColour(tarnbrook::rgb555(27, 6, 11)));  // about -470 m
    EXPECT_EQ(QColor(image.pixel(120, 64)), screenColour(tarnbrook::rgb555(9, 14, 7))); // about 1000 m
    EXPECT_EQ(QColor(image.pixel(200, 100)), screenColour(tarnbrook::rgb555(20, 22, 20))); // about 1900 m
    EXPECT_EQ(QColor(image.pixel(270, 64)), QColor(Qt::white)); // east of the two cells

    // Classes: one a LOD13 cell, (column + line) % 90 from the LOD 5 cell's corner (14848, 7168);
    // the tile's corner is LOD13 cell (15016, 7280).
    doc.ResetTerrainCaches();
    options.terrainType = tarnbrook::DrawOptions::kLandclass;
    image = draw();
    EXPECT_EQ(QColor(image.pixel(5, 5)), screenColour(tarnbrook::landclassColour((168 + 112) % 90)));
    EXPECT_EQ(QColor(image.pixel(5 + 16, 5 + 32)), screenColour(tarnbrook::landclassColour((169 + 114) % 90)));
    doc.ClearSections();
}

TEST_F(TmfChain, ToolsReportBadInputsAndLeaveNothingBehind) {
    std::string inf = readText(terrainInf);
    inf.erase(inf.find("DestBaseFileName"), inf.find("UseSource") - inf.find("DestBaseFileName"));
    writeText(terrainInf, inf);
    const ProgramRun resample = runProgram("standins/resample/resample.exe", {terrainInf});
    EXPECT_EQ(resample.status, 1);
    EXPECT_EQ(resample.errors, terrainInf + ":1: [Destination] has no DestBaseFileName line\n");
    EXPECT_FALSE(fs::exists(work("terrain.tmf")));

    folder.write("work/broken.tmf", text("TMF1"));
    const ProgramRun merge =
        runProgram("standins/tmfmerge/tmfmerge.exe", {work("out.tmf"), work("broken.tmf"), work("none.tmf")});
    EXPECT_EQ(merge.status, 1);
    EXPECT_NE(merge.errors.find("broken.tmf: not a TMF file of ours"), std::string::npos) << merge.errors;
    const ProgramRun compile =
        runProgram("standins/tmf2bgl/tmf2bgl.exe", {work("none.tmf"), work("out.bgl")});
    EXPECT_EQ(compile.status, 1);
    EXPECT_NE(compile.errors.find("none.tmf: cannot read: No such file or directory"), std::string::npos)
        << compile.errors;
    EXPECT_FALSE(fs::exists(work("out.tmf")));
    EXPECT_FALSE(fs::exists(work("out.bgl")));
}

} // namespace
} // namespace round_trip
