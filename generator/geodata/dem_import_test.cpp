/*
 * Checks terrainBitmapFromDem against a GeoTIFF slope that writeDem stores in a scratch folder.
 * Because slope() is known everywhere, the first test can use GDAL's own WGS 84 to UTM
 * transformation to work out the grey each grid point should get. It reads the result back through
 * greyAt and also checks the zeros and the diagnostic where the model ends. The second test checks
 * that each unusable request is refused with its status message.
 */
#include "generator/geodata/dem_import.h"

#include "generator/geodata/gdal_session.h"
#include "generator/model/reporter.h"
#include "generator/model/test_files.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace varnock {
namespace {

// A model in UTM zone 37 N, 30 m cells, rising 2 m every 100 m east and 1 m every 100 m south,
// from 100 m at its north-west corner, which lies a little north-west of the frame's (39.95 E,
// 10.05 N: 604 104 m E, 1 111 091 m N). It covers the western half of the frame only.
constexpr double kEast0 = 603500, kNorth0 = 1111500, kCell = 30;
constexpr int kColumns = 200, kRows = 400;

// A plane through 100 m at (kEast0, kNorth0). At the frame's north-west grid point, 604 104 m E
// and 1 111 091 m N, it gives 100 + 0.02 · 604 + 0.01 · 409 = 116.17 m.
double slope(double east, double north) { return 100 + 0.02 * (east - kEast0) + 0.01 * (kNorth0 - north); }

void writeDem(const std::filesystem::path& file) {
    registerGdalDrivers();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDatasetUniquePtr data(driver->Create(file.string().c_str(), kColumns, kRows, 1, GDT_Float32, nullptr));
    // The north-up transform: column i starts at kEast0 + i · kCell and row j at kNorth0 - j ·
    // kCell. The model therefore spans 603 500 ... 609 500 m E and 1 099 500 ... 1 111 500 m N.
    double geo[6] = {kEast0, kCell, 0, kNorth0, 0, -kCell};
    data->SetGeoTransform(geo);
    OGRSpatialReference utm;
    utm.importFromEPSG(32637);
    data->SetSpatialRef(&utm);
    std::vector<float> heights(std::size_t(kColumns) * kRows);
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kColumns; ++i)
            heights[std::size_t(j) * kColumns + std::size_t(i)] =
                float(slope(kEast0 + (i + 0.5) * kCell, kNorth0 - (j + 0.5) * kCell));
    ASSERT_EQ(data->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, kColumns, kRows, heights.data(), kColumns, kRows,
                                               GDT_Float32, 0, 0, nullptr),
              CE_None);
}

// After the first 1078 bytes the rows are stored bottom-up, so grid row y, counted from the north,
// is stored as row height - 1 - y.
int greyAt(const std::vector<std::uint8_t>& bmp, int width, int height, int x, int y) {
    return bmp[1078 + std::size_t(height - 1 - y) * std::size_t(width) + std::size_t(x)];
}

TEST(DemImport, AProjectedSlopeLandsOnTheTerrainGridWithThePanelsScale) {
    test::TempFolder folder;
    writeDem(folder.path() / "slope.tif");
    DemRequest r;
    r.file = folder.path() / "slope.tif";
    r.frame = {10, 40, 0.1, 0.1};
    r.width = 40;
    r.height = 20;
    r.scale = 2;
    RecordingReporter reporter;
    const auto bmp = terrainBitmapFromDem(r, reporter);
    ASSERT_TRUE(bmp) << reporter.lastStatus();
    ASSERT_EQ(bmp->size(), 1078u + 40 * 20);
    // The bytes at 18 and 22 are checked against the requested width 40 and height 20.
    EXPECT_EQ((*bmp)[18], 40);
    EXPECT_EQ((*bmp)[22], 20);

    OGRSpatialReference wgs, utm;
    wgs.SetWellKnownGeogCS("WGS84");
    utm.importFromEPSG(32637);
    wgs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const std::unique_ptr<OGRCoordinateTransformation> toUtm(OGRCreateCoordinateTransformation(&wgs, &utm));
    const struct {
        int x, y;
    } inside[] = {{0, 0}, {5, 3}, {10, 10}, {17, 19}, {0, 19}};
    for (const auto& p : inside) {
        // For point (0, 0) this gives 604 104 m E and 1 111 091 m N, so slope is 116.17 m and the
        // expected grey at scale 2 is 58.085.
        double east = 39.95 + p.x * 0.1 / 40, north = 10.05 - p.y * 0.1 / 20;
        toUtm->Transform(1, &east, &north);
        const double expected = slope(east, north) / r.scale;
        // R rounds to a whole grey, so a grey may lie up to half a step from height / scale.
        EXPECT_NEAR(greyAt(*bmp, 40, 20, p.x, p.y), expected, 0.5 + 1e-6) << p.x << "," << p.y;
    }
    // (17, 19) lies east and south of (0, 0), so a higher grey there shows that neither axis is
    // flipped.
    EXPECT_LT(greyAt(*bmp, 40, 20, 0, 0), greyAt(*bmp, 40, 20, 17, 19)) << "the ground rises east and south";
    // The model ends at 609 500 m E, about 40.0 E: the eastern grid points lie outside it.
    EXPECT_EQ(greyAt(*bmp, 40, 20, 30, 10), 0);
    EXPECT_EQ(greyAt(*bmp, 40, 20, 39, 0), 0);
    ASSERT_FALSE(reporter.diagnostics.empty());
    EXPECT_NE(reporter.diagnostics.back().find("outside the data"), std::string::npos);
}

TEST(DemImport, RefusesWhatCannotMakeATerrainBitmap) {
    test::TempFolder folder;
    writeDem(folder.path() / "slope.tif");
    folder.write("junk.tif", "not a tiff");
    // Each case breaks one condition: a file that is not a raster, a file that does not exist, a
    // frame moved from 10 to 20 and so clear of the model, a width of 42, or a zero scale.
    const struct {
        const char* name;
        const char* file;
        GeoBounds frame;
        int width, height;
        double scale;
        const char* message;
    } cases[] = {
        {"not a raster", "junk.tif", {10, 40, 0.1, 0.1}, 40, 20, 2, "Cannot open "},
        {"missing", "none.tif", {10, 40, 0.1, 0.1}, 40, 20, 2, "Cannot open "},
        {"frame beside the data", "slope.tif", {20, 40, 0.1, 0.1}, 40, 20, 2, "does not reach the terrain mesh area"},
        {"width not a multiple of 4", "slope.tif", {10, 40, 0.1, 0.1}, 42, 20, 2, "Bitmap size error"},
        {"no scale", "slope.tif", {10, 40, 0.1, 0.1}, 40, 20, 0, "SCALE must be above 0"},
    };
    for (const auto& c : cases) {
        RecordingReporter reporter;
        DemRequest r{folder.path() / c.file, c.frame, c.width, c.height, c.scale};
        EXPECT_FALSE(terrainBitmapFromDem(r, reporter)) << c.name;
        EXPECT_NE(reporter.lastStatus().find(c.message), std::string::npos) << c.name << ": " << reporter.lastStatus();
    }
}

} // namespace
} // namespace varnock
