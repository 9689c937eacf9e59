/*
 * Tests importVector end to end. Each test writes a small data set with test::writeLayer into a
 * temporary folder and runs the import through ImportFixture on a 101 x 101 frame. It then checks
 * the editor image's pixels, the last status line and the returned result. pixelOf turns a
 * geographic point into the pixel it should land on, so drawn pixels can be compared with known
 * positions; errors() runs read-in's ErrorRule over the result to see whether every outline can be
 * traced. The refusal and stop tests seed the image with a 4 x 2 grid, one pixel of 9 and a
 * three-byte file image, and check that all three survive.
 */
#include "generator/geodata/vector_import.h"

#include "generator/editor/error_rule.h"
#include "generator/geodata/geodata_test_data.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/reporter.h"
#include "generator/model/test_bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace varnock {
namespace {

// A frame of 0.1 x 0.1 degrees round 10 N, 40 E on 101 x 101 pixels: pixel centres 0.001
// degrees apart, column 0 on 39.95 E and row 0 on 10.05 N.
constexpr double kLat = 10, kLon = 40, kSize = 0.1;
// Odd, so the middle pixel 50 sits exactly on 10 N, 40 E; (kSide - 1) / kSize gives 1000 pixels
// per degree, the scale the tests below count in.
constexpr int kSide = 101;

// A pixel position, used both for expected landing pixels and for the pixels errors() reports.
struct Expected {
    int x, y;
};
// Where read-in puts the centre of pixel (x, y), turned round.
Expected pixelOf(double lon, double lat) {
    // Rounds to the nearest pixel, with rows growing southward; e.g. (40.02 E, 10.02 N) gives x =
    // 50 + 0.02 * 1000 = 70 and y = 50 - 0.02 * 1000 = 30.
    return {static_cast<int>(std::lround((kSide - 1) / 2.0 + (lon - kLon) * (kSide - 1) / kSize)),
            static_cast<int>(std::lround((kSide - 1) / 2.0 + (kLat - lat) * (kSide - 1) / kSize))};
}

// Built fresh on each call, so the fixture's defaults and errors() each work on their own copy.
LineTypeTable lineTypes() {
    LineTypeTable t;
    t.records[3] = "1050, land, both, 35, 0, 3, 3, 0, 0, shore of land";
    t.records[4] = "1158, water, vtp, 35, 0, 3, 8, 0, 0, road";
    t.records[5] = "1050, water, both, 35, 0, 3, 3, 0, 0, lake";
    t.records[7] = "1158, water, vtp, 35, 0, 3, 8, 0, 0, major road";
    t.records[8] = "1158, water, vtp, 35, 0, 3, 8, 0, 0, minor road";
    // Records 3 to 8 are set before the defaults go in, so defaultIndexes finds 5 as the first
    // water line type going to both files and 4 as the first going to vtp alone.
    insertReadInDefaults(t); // 251, no VTP, and 254, islands: both lakes, which the defaults pass over
    return t;
}

struct ImportFixture {
    test::TempFolder folder;
    RecordingReporter reporter;
    EditorImage image;

    // The four-pixel template supplies only the header and palette; an 8-bit BMP's 14 + 40 + 256 *
    // 4 = 1078 header bytes are what the first drawing test counts on.
    ImportFixture() { folder.write("blank.bmp", test::encodeBmp(test::drawBitmap({"...."}))); }

    VectorImportRequest request(const std::string& file, ImportMode mode = ImportMode::Load) {
        VectorImportRequest r;
        r.mode = mode;
        r.file = folder.path() / file;
        r.blankTemplate = folder.path() / "blank.bmp";
        r.area = {kLat, kLon, kSize, kSize, kSide, kSide};
        // With no mapping set, polygons are drawn in index 5 and lines in index 4.
        r.defaults = defaultIndexes(lineTypes());
        return r;
    }

    ImportResult run(const VectorImportRequest& r) { return importVector(r, image, reporter); }

    // The errors read-in's rule finds in the imported bitmap, with a coloured palette.
    std::vector<Expected> errors() {
        // Copies the imported indexes pixel by pixel into a fresh bitmap with test::testPalette(),
        // leaving the editor image itself untouched.
        EditorBitmap b(image.pixels.width(), image.pixels.height(), test::testPalette());
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                b.set(x, y, image.pixels.at(x, y));
        LineTypeTable table = lineTypes();
        ErrorRule rule(b, table);
        // Only pixels that onLine accepts are put to the rule, so blank pixels never show up as
        // errors.
        std::vector<Expected> found;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.onLine(b.at(x, y)) && rule.errorAt(x, y))
                    found.push_back({x, y});
        return found;
    }
};

TEST(VectorImport, DefaultLineTypesAreTheFirstLakeAndTheFirstRoad) {
    const DefaultIndexes d = defaultIndexes(lineTypes());
    // Record 3 is skipped for its kind, and record 4 is skipped for polygons because it does not
    // go to both files.
    EXPECT_EQ(d.polygon, 5) << "3 is land, 4 goes to the VTP file only";
    EXPECT_EQ(d.line, 4);
}

TEST(VectorImport, GeoJsonLakeWithIslandGivesCleanOutlinesOnTheRegisteredPixels) {
    ImportFixture f;
    // At 1000 pixels a degree the lake is a circle of radius 30 round pixel (50, 50) and the
    // island one of radius 8 round (60, 50), the figures the distance check below uses; both rings
    // belong to the one feature.
    const double lakeRadius = 0.03, islandRadius = 0.008;
    test::writeLayer(f.folder.path() / "lake.geojson", "GeoJSON", "lakes", wkbPolygon, 4326,
                     {{{test::circle(kLon, kLat, lakeRadius), test::circle(kLon + 0.01, kLat, islandRadius, 16)}, {}, "lake"}});
    const ImportResult result = f.run(f.request("lake.geojson"));
    ASSERT_EQ(result.outcome, ImportOutcome::Completed) << f.reporter.lastStatus();
    EXPECT_EQ(f.reporter.lastStatus(), "Import completed.");

    // Polygon vertices land on the pixels whose centres read-in gives their position.
    for (const auto& [lon, lat] : {std::pair{kLon + lakeRadius, kLat}, {kLon, kLat + lakeRadius}, {kLon - lakeRadius, kLat},
                                   {kLon + 0.01 - islandRadius, kLat}}) {
        // These are the lake's east, north and west points and the island's west point, each on a
        // pixel centre at this scale.
        const Expected p = pixelOf(lon, lat);
        EXPECT_EQ(f.image.pixels.at(p.x, p.y), 5) << lon << " " << lat;
    }
    // Every drawn pixel lies within a pixel of one of the two circles, and nothing else is drawn.
    int drawn = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (f.image.pixels.at(x, y) == 0)
                continue;
            ++drawn;
            EXPECT_EQ(f.image.pixels.at(x, y), 5);
            // The distance from a pixel to each circle's line, in pixels, is its distance from
            // that circle's centre minus the radius.
            const double lake = std::hypot(x - 50.0, y - 50.0) - 30, island = std::hypot(x - 60.0, y - 50.0) - 8;
            EXPECT_LT(std::min(std::abs(lake), std::abs(island)), 1.0) << x << "," << y;
        }
    // The bound sits below what the two closed circles give together, so a ring drawn only in part
    // falls short.
    EXPECT_GT(drawn, 150) << "both rings drawn closed";
    // gtest builds the failure message only when the check fails, so errors()[0] is read only when
    // the list has an entry; each call rebuilds the bitmap.
    EXPECT_TRUE(f.errors().empty()) << f.errors().size() << " pixels read-in cannot trace, first at "
                                    << f.errors()[0].x << "," << f.errors()[0].y;
    // The bitmap took the template's header, so the editor's SAVE can write it.
    EXPECT_EQ(f.image.fileImage.size(), 1078u + kSide * kSide);
}

TEST(VectorImport, MergeIntoASmallerBitmapDrawsOnlyOnItsPixels) {
    ImportFixture f;
    test::writeLayer(f.folder.path() / "lake.geojson", "GeoJSON", "lakes", wkbPolygon, 4326,
                     {{{test::circle(kLon, kLat, 0.03)}, {}, ""}});
    // A 50 x 50 bitmap holds only columns and rows 0 to 49 of the 101-pixel frame, so the lake's
    // northernmost point, (50, 20) at 10.03 N, falls just outside it.
    f.image.pixels = PixelGrid(50, 50);
    ASSERT_EQ(f.run(f.request("lake.geojson", ImportMode::Merge)).outcome, ImportOutcome::Completed)
        << f.reporter.lastStatus();
    // The lake's north shore passes (49, 20) on the bitmap and (50, 20) just beyond it.
    EXPECT_EQ(f.image.pixels.at(49, 20), 5);
    EXPECT_EQ(f.image.pixels.at(50, 20), 0) << "nothing in the spare column beyond the bitmap";
}

TEST(VectorImport, ShapefileCoastlineIsCutAtTheFrameAndClosedAlongIt) {
    ImportFixture f;
    // Land reaching far west out of the frame: its east side runs down 40.02 E, its north and
    // south sides leave the frame at the west edge.
    const test::Ring land{{39.5, 10.02}, {40.02, 10.02}, {40.02, 9.98}, {39.5, 9.98}, {39.5, 10.02}};
    test::writeLayer(f.folder.path() / "coast.shp", "ESRI Shapefile", "coast", wkbPolygon, 4326, {{{land}, {}, "land"}});
    ASSERT_EQ(f.run(f.request("coast.shp")).outcome, ImportOutcome::Completed) << f.reporter.lastStatus();

    // 40.02 E and 10.02 N give (70, 30) and 9.98 N gives row 70, so the east side fills rows 31 to
    // 69 and the north and south sides run from column 1 to 69.
    const Expected ne = pixelOf(40.02, 10.02), se = pixelOf(40.02, 9.98);
    EXPECT_EQ(ne.x, 70);
    EXPECT_EQ(ne.y, 30);
    // The square corners are cut to a diagonal step: a corner pixel would have three neighbours.
    EXPECT_EQ(f.image.pixels.at(ne.x, ne.y), 0);
    for (int y = ne.y + 1; y < se.y; ++y)
        EXPECT_EQ(f.image.pixels.at(ne.x, y), 5) << "east side, row " << y;
    for (int x = 1; x < ne.x; ++x) {
        EXPECT_EQ(f.image.pixels.at(x, ne.y), 5) << "north side, column " << x;
        EXPECT_EQ(f.image.pixels.at(x, se.y), 5) << "south side, column " << x;
    }
    // Along the frame's west edge the land is closed with the no-VTP index: no shore there.
    for (int y = ne.y + 1; y < se.y; ++y)
        EXPECT_EQ(f.image.pixels.at(0, y), kNoVtpIndex) << "west edge, row " << y;
    // Rows 29 and 71 of the west edge stay blank, so the closing run along the frame reaches no
    // further than the land does.
    EXPECT_EQ(f.image.pixels.at(0, ne.y - 1), 0);
    EXPECT_EQ(f.image.pixels.at(0, se.y + 1), 0);
    const std::vector<Expected> errors = f.errors();
    EXPECT_TRUE(errors.empty()) << errors.size() << " pixels read-in cannot trace, first at " << errors[0].x << ","
                                << errors[0].y;
}

TEST(VectorImport, MappingFileGivesEachAttributeValueItsIndexInAProjectedLayer) {
    ImportFixture f;
    // The lines are given in metres of UTM zone 37 N.
    OGRSpatialReference utm, wgs;
    // EPSG 32637 is WGS 84 / UTM zone 37 N, which holds 40 E.
    utm.importFromEPSG(32637);
    wgs.SetWellKnownGeogCS("WGS84");
    // With traditional GIS order both systems take x first, so utmOf can pass longitude as x and
    // latitude as y; otherwise GDAL takes the geographic axes latitude first.
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    wgs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toUtm(OGRCreateCoordinateTransformation(&wgs, &utm));
    auto utmOf = [&](double lon, double lat) {
        toUtm->Transform(1, &lon, &lat);
        return std::pair{lon, lat};
    };
    const std::pair<double, double> majorEnds[] = {utmOf(39.96, 10.03), utmOf(40.04, 10.03)};
    const std::pair<double, double> minorEnds[] = {utmOf(39.97, 9.97), utmOf(40.03, 9.99)};
    const std::pair<double, double> trackEnds[] = {utmOf(40.0, 9.96), utmOf(40.0, 10.04)};
    test::writeLayer(f.folder.path() / "roads.gpkg", "GPKG", "roads", wkbLineString, 32637,
                     {{{}, {majorEnds[0], majorEnds[1]}, "major"},
                      {{}, {minorEnds[0], minorEnds[1]}, "minor"},
                      {{}, {trackEnds[0], trackEnds[1]}, "track"}});
    // The rules mix a comment, a blank line, a CRLF ending and loose spaces round '|', '=' and
    // '->', and give major a second rule of 9 that must lose to the first.
    f.folder.write("roads.map", "# road classes\n\nroads|kind=major -> 7\r\n  roads | kind = minor ->8\n"
                                  "roads|kind=major -> 9\n");
    VectorImportRequest r = f.request("roads.gpkg");
    r.mapping = f.folder.path() / "roads.map";
    ASSERT_EQ(f.run(r).outcome, ImportOutcome::Completed) << f.reporter.lastStatus();

    // Each point is a line's end or midpoint, which the projected data must bring back to the same
    // pixels after the import's own transform to WGS 84.
    for (const auto& [lon, lat, index] : {std::tuple{39.96, 10.03, 7}, {40.0, 10.03, 7}, {40.04, 10.03, 7},
                                          {39.97, 9.97, 8}, {40.03, 9.99, 8}}) {
        const Expected p = pixelOf(lon, lat);
        EXPECT_EQ(f.image.pixels.at(p.x, p.y), index) << lon << " " << lat;
    }
    int major = 0, minor = 0, other = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int v = f.image.pixels.at(x, y);
            major += v == 7;
            minor += v == 8;
            other += v != 0 && v != 7 && v != 8;
        }
    // Major runs along row 20 from column 10 to 90, 81 pixels; minor runs from (20, 80) to (80,
    // 60), more across than down, giving one pixel a column from 20 to 80, 61 in all.
    EXPECT_EQ(major, 81) << "one pixel a column from 39.96 to 40.04 E";
    EXPECT_EQ(minor, 61);
    EXPECT_EQ(other, 0) << "the track has no rule and is left out; the first rule for major wins";
    // (50, 50) lies only on the track's north-south line, since major crosses column 50 at row 20
    // and minor at row 70.
    EXPECT_EQ(f.image.pixels.at(pixelOf(40.0, 10.0).x, pixelOf(40.0, 10.0).y), 0);
}

TEST(VectorImport, SetBoundsTakesTheExtentInWgs84) {
    ImportFixture f;
    // The triangle spans 39 to 41 E and 9 to 12 N, so its centre is (10.5 N, 40 E) and its sizes
    // are 2 and 3 degrees.
    test::writeLayer(f.folder.path() / "lake.geojson", "GeoJSON", "lakes", wkbPolygon, 4326,
                     {{{{{39.0, 9.0}, {41.0, 9.0}, {41.0, 12.0}, {39.0, 9.0}}}, {}, ""}});
    f.image.pixels = PixelGrid(3, 3);
    const ImportResult result = f.run(f.request("lake.geojson", ImportMode::SetBounds));
    ASSERT_TRUE(result.bounds);
    EXPECT_DOUBLE_EQ(result.bounds->centreLatitude, 10.5);
    EXPECT_DOUBLE_EQ(result.bounds->centreLongitude, 40);
    EXPECT_DOUBLE_EQ(result.bounds->sizeX, 2);
    EXPECT_DOUBLE_EQ(result.bounds->sizeY, 3);
    EXPECT_EQ(f.image.pixels.width(), 3) << "SET BOUNDS draws nothing";
    EXPECT_EQ(f.reporter.lastStatus(), " Bounds set.");
}

TEST(VectorImport, ProgressRisesThroughReadingAndDrawingAndAStopLeavesTheBitmap) {
    // Six detailed lakes of 8000 points each, so both halves of the work report several times.
    std::vector<test::TestFeature> lakes;
    for (int k = 0; k < 6; ++k)
        lakes.push_back({{test::circle(kLon - 0.04 + 0.016 * k, kLat, 0.007, 8000)}, {}, "lake"});
    const auto write = [&](ImportFixture& f) {
        test::writeLayer(f.folder.path() / "lakes.shp", "ESRI Shapefile", "lakes", wkbPolygon, 4326, lakes);
    };
    {
        ImportFixture f;
        write(f);
        std::vector<double> told;
        VectorImportRequest r = f.request("lakes.shp");
        r.progress = [&](double done) {
            told.push_back(done);
            return true;
        };
        ASSERT_EQ(f.run(r).outcome, ImportOutcome::Completed) << f.reporter.lastStatus();
        ASSERT_GE(told.size(), 6u);
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        EXPECT_GT(told.front(), 0.0);
        EXPECT_LT(told.front(), 0.2) << "the first report comes early in the reading";
        EXPECT_GT(std::count_if(told.begin(), told.end(), [](double d) { return d < 0.5; }), 2) << "reading";
        EXPECT_GT(std::count_if(told.begin(), told.end(), [](double d) { return d > 0.5; }), 2) << "drawing";
        EXPECT_DOUBLE_EQ(told.back(), 1.0);
        // pumps counts the reporter's event passes; each progress report is expected to give at
        // least one.
        EXPECT_GE(f.reporter.pumps, int(told.size())) << "the window's events go through at every report";
    }
    // Stopped while reading, and while drawing: refused, the bitmap untouched.
    for (const double stopAt : {0.1, 0.6}) {
        ImportFixture f;
        write(f);
        f.image.pixels = PixelGrid(4, 2);
        f.image.pixels.set(1, 1, 9);
        f.image.fileImage = {1, 2, 3};
        VectorImportRequest r = f.request("lakes.shp");
        double last = 0;
        r.progress = [&](double done) {
            last = done;
            // Answers false at the first report that reaches stopAt, and last keeps that report's
            // value.
            return done < stopAt;
        };
        EXPECT_EQ(f.run(r).outcome, ImportOutcome::Refused) << stopAt;
        EXPECT_EQ(f.reporter.lastStatus(), "Import stopped: the editor bitmap is left as it was.");
        EXPECT_GE(last, stopAt);
        EXPECT_LT(last, stopAt + 0.2) << "the import ends at the first answer to stop";
        EXPECT_EQ(f.image.pixels.width(), 4) << stopAt;
        EXPECT_EQ(f.image.pixels.at(1, 1), 9) << stopAt;
        EXPECT_EQ(f.image.fileImage, (std::vector<std::uint8_t>{1, 2, 3})) << stopAt;
    }
}

TEST(VectorImport, BadInputIsRefusedAndLeavesTheBitmapAsItWas) {
    struct Case {
        const char* name;
        const char* file;
        const char* mapping; // nullptr: none
        ImportOutcome outcome;
        std::string message; // part of the last status
    };
    const Case cases[] = {
        {"not a data set", "junk.geojson", nullptr, ImportOutcome::FileNotFound, "Cannot open "},
        {"empty file", "empty.geojson", nullptr, ImportOutcome::FileNotFound, "Cannot open "},
        {"missing file", "nowhere.shp", nullptr, ImportOutcome::FileNotFound, "Cannot open "},
        {"data set without features", "none.geojson", nullptr, ImportOutcome::Refused, "No lines or polygons to import"},
        {"everything outside the frame", "far.geojson", nullptr, ImportOutcome::Refused, "lies inside the import area"},
        {"layer the data set lacks", "roads.geojson", "roads|kind=major -> 7\nrivers -> 9\n", ImportOutcome::Refused,
         "map.txt:2: no layer \"rivers\" in "},
        {"attribute the layer lacks", "roads.geojson", "\n# classes\nroads|class=major -> 7\n", ImportOutcome::Refused,
         "map.txt:3: layer \"roads\" has no attribute \"class\""},
        {"line that is no rule", "roads.geojson", "roads kind major 7\n", ImportOutcome::Refused, "map.txt:1: expected "},
        {"index out of range", "roads.geojson", "roads -> 256\n", ImportOutcome::Refused,
         "map.txt:1: colour index \"256\" is not a whole number from 1 to 255"},
        {"rules that take nothing", "roads.geojson", "roads|kind=ferry -> 7\n", ImportOutcome::Refused,
         "no mapping rule takes any of its features"},
    };
    for (const Case& c : cases) {
        // Load and Merge are both checked, since each is to leave the image alone when it refuses.
        for (const ImportMode mode : {ImportMode::Load, ImportMode::Merge}) {
            ImportFixture f;
            f.folder.write("junk.geojson", "{ this is not json at all");
            f.folder.write("empty.geojson", "");
            f.folder.write("none.geojson", R"({"type": "FeatureCollection", "features": []})");
            test::writeLayer(f.folder.path() / "far.geojson", "GeoJSON", "far", wkbPolygon, 4326,
                             {{{test::circle(20, 20, 0.1)}, {}, ""}});
            test::writeLayer(f.folder.path() / "roads.geojson", "GeoJSON", "roads", wkbLineString, 4326,
                             {{{}, {{39.96, 10.0}, {40.04, 10.0}}, "major"}});
            // Fresh for each case and mode, so a change left behind by an earlier run cannot hide
            // a failure here.
            f.image.pixels = PixelGrid(4, 2);
            f.image.pixels.set(1, 1, 9);
            f.image.fileImage = {1, 2, 3};
            VectorImportRequest r = f.request(c.file, mode);
            if (c.mapping)
                r.mapping = f.folder.write("map.txt", c.mapping);
            const ImportResult result = f.run(r);
            EXPECT_EQ(result.outcome, c.outcome) << c.name;
            EXPECT_NE(f.reporter.lastStatus().find(c.message), std::string::npos)
                << c.name << ": " << f.reporter.lastStatus();
            EXPECT_EQ(f.image.pixels.width(), 4) << c.name;
            EXPECT_EQ(f.image.pixels.at(1, 1), 9) << c.name;
            EXPECT_EQ(f.image.fileImage, (std::vector<std::uint8_t>{1, 2, 3})) << c.name;
        }
    }
}

} // namespace
} // namespace varnock
