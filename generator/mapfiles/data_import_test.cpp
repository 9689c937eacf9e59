/*
 * Runs importData end to end on files written into a temporary folder, mostly over a 100 x 100
 * pixel area one degree square, and checks the pixels drawn with their indexes, the status,
 * printed and diagnostics lines, the outcome, the file image and the SET BOUNDS area.
 * ImportFixture keeps one request, image and reporter, so pixels set before run show whether the
 * editor bitmap was replaced, merged into or kept; the last test saves an import as a bitmap and
 * traces it with read-in.
 */
#include "generator/mapfiles/data_import.h"

#include "generator/mapfiles/blank_template.h"
#include "generator/model/bmp_file.h"
#include "generator/model/clock.h"
#include "generator/model/random_source.h"
#include "generator/model/test_bitmap.h"
#include "generator/tracing/read_in.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <tuple>

namespace varnock {
namespace {

namespace fs = std::filesystem;

using Pixels = std::set<std::tuple<int, int, int>>; // x, y, colour index

// The area of most tests: 100 x 100 pixels over one degree square round (0, 0), so that pixel
// (x, y) holds longitude (x - 49.5) / 100 and latitude (49.5 - y) / 100.
std::string lon(int x) {
    // x = 10 gives (10 - 49.5) / 100 = -0.395, the "longitude min: -.395" the first test expects.
    return std::to_string((x - 49.5) / 100);
}
std::string lat(int y) {
    // Rows count downward, so y = 10 is latitude 0.395 and y = 44 is 0.055.
    return std::to_string((49.5 - y) / 100);
}
std::string point(int x, int y) {
    // A ".bln", ".ung" or ".dat" point line: longitude first, then latitude.
    return lon(x) + "," + lat(y) + "\r\n";
}
std::string mpPair(int x, int y) {
    // ".mp" pairs go the other way round, latitude before longitude, inside brackets.
    return "(" + lat(y) + "," + lon(x) + ")";
}

struct ImportFixture {
    ImportFixture() {
        request.area = {0, 0, 1, 1, 100, 100};
        request.blankTemplate = fs::path(VT_SOURCE_DIR) / "samples" / "demo" / "bitmaps" / kBlankTemplateName;
    }

    // The file name's extension picks the reader; every call works on the same image, so a later
    // run builds on an earlier one.
    ImportResult run(const std::string& name, const std::string& text, ImportMode mode = ImportMode::Load) {
        request.file = folder.write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
        request.mode = mode;
        return importData(request, image, reporter);
    }

    // Only pixels inside the width and height are listed; NothingIsWrittenOutsideTheBitmap checks
    // the spare edge on its own.
    Pixels drawn() const {
        Pixels p;
        for (int y = 0; y < image.pixels.height(); ++y)
            for (int x = 0; x < image.pixels.width(); ++x)
                if (image.pixels.at(x, y) != 0)
                    p.insert({x, y, image.pixels.at(x, y)});
        return p;
    }

    test::TempFolder folder;
    EditorImage image;
    RecordingReporter reporter;
    ImportRequest request;
};

Pixels row(int y, int from, int to, int index) {
    Pixels p;
    for (int x = from; x <= to; ++x)
        p.insert({x, y, index});
    return p;
}

Pixels column(int x, int from, int to, int index) {
    Pixels p;
    for (int y = from; y <= to; ++y)
        p.insert({x, y, index});
    return p;
}

Pixels operator+(Pixels a, const Pixels& b) {
    a.insert(b.begin(), b.end());
    return a;
}

TEST(DataImport, BlnCoastlineIsDrawnIntoANewBitmap) {
    ImportFixture f;
    f.image.pixels.allocate(8, 8);
    // This 8 x 8 bitmap must be gone afterwards: LOAD replaces it with a cleared 100 x 100 grid.
    f.image.pixels.set(1, 1, 9); // the old editor bitmap goes
    const ImportResult r = f.run("coast.bln", "1\r\n" + point(10, 10) + point(20, 10) + point(20, 15) +
                                                  "1\r\n" + point(40, 40) + point(42, 44));
    EXPECT_EQ(r.outcome, ImportOutcome::Completed);
    EXPECT_EQ(f.image.pixels.width(), 100);
    // The second shape's step from (40, 40) to (42, 44) is steep, so it takes one pixel on each of
    // its five rows.
    EXPECT_EQ(f.drawn(), (row(10, 10, 20, 1) + column(20, 10, 15, 1) +
                          Pixels{{40, 40, 1}, {40, 41, 1}, {41, 42, 1}, {41, 43, 1}, {42, 44, 1}}));
    EXPECT_EQ(f.reporter.statuses, (std::vector<std::string>{"Loading data....", "Import completed."}));
    EXPECT_EQ(f.reporter.printed.front(), "  Importing data....");
    EXPECT_EQ(f.reporter.diagnostics, (std::vector<std::string>{"                    FILE IMPORT ",
                                                                "longitude min: -.395 longitude max: -.075",
                                                                "latitude min: .055 latitude max: .395"}));
    // The file image is the template's, sized for the new bitmap.
    EXPECT_EQ(f.image.fileImage.size(), kTemplateHeaderBytes + 100 * 100);
    // Bytes 18 and 22 hold the low bytes of the header's width and height, written in by the
    // template.
    EXPECT_EQ(f.image.fileImage[18], 100);
    EXPECT_EQ(f.image.fileImage[22], 100);
}

TEST(DataImport, ABlnJumpOf500PixelsOrMoreLeavesAGap) {
    for (const int jump : {400, 499, 500, 600}) {
        SCOPED_TRACE(jump);
        ImportFixture f;
        // 1000 pixels over 10 degrees keeps 100 pixels a degree, so even the 600-pixel jump stays
        // inside the area.
        f.request.area = {0, 0, 10, 1, 1000, 100}; // pixel x holds longitude (x - 499.5) / 100
        const auto p = [](int x, int y) { return std::to_string((x - 499.5) / 100) + " " + lat(y) + "\n"; };
        f.run("jump.bln", "1\n" + p(100, 50) + p(100 + jump, 50) + p(100 + jump, 52));
        const Pixels last = column(100 + jump, 50, 52, 1);
        // A 499-pixel step is still drawn; from 500 on only the lone first point and the column
        // after the gap are drawn.
        if (jump < 500)
            EXPECT_EQ(f.drawn(), row(50, 100, 100 + jump, 1) + last);
        else
            EXPECT_EQ(f.drawn(), (Pixels{{100, 50, 1}} + last));
    }
}

TEST(DataImport, MpShapesTakeTheIndexOfTheirParameterBox) {
    const std::string mp = "[IMG ID]\nName=test\n[END-IMG ID]\n"
                           "[RGN80]\nType=0x3c\nLabel=LAKE\nData0=" +
                           mpPair(10, 10) + "," + mpPair(14, 10) + "," + mpPair(14, 14) + "\n[END]\n" +
                           "[RGN40]\nType=0x1F\nLabel=RIVER\nData0=" + mpPair(30, 30) + "," + mpPair(30, 34) +
                           "\n[END]\n"
                           "[RGN40]\nType=0x02\nData0=" +
                           mpPair(60, 60) + "," + mpPair(64, 60) + "\n[END]\n";
    Pixels lake;
    for (int k = 0; k <= 4; ++k)
        lake.insert({10 + k, 10 + k, 3}); // the closing line back to the first point
    lake = lake + row(10, 10, 14, 3) + column(14, 10, 14, 3);

    ImportFixture f;
    // Box k of the parameters gives index k + 1, so the lake draws with 3 and the river with 9.
    f.request.parameters[2] = "0x3C"; // P3: polygons of type 0x3c, any letter case
    f.request.parameters[8] = "0x1f"; // P9: lines of type 0x1f
    EXPECT_EQ(f.run("map.mp", mp).outcome, ImportOutcome::Completed);
    EXPECT_EQ(f.drawn(), lake + column(30, 30, 34, 9)) << "type 0x02 is in no box";

    ImportFixture all;
    // With loadAll every region draws, numbered in file order: lake 1, river 2, and the unlisted
    // type 0x02 3.
    all.request.loadAll = true;
    all.run("map.mp", mp);
    Pixels numbered;
    for (const auto& [x, y, index] : lake)
        numbered.insert({x, y, 1});
    EXPECT_EQ(all.drawn(), numbered + column(30, 30, 34, 2) + row(60, 60, 64, 3));
}

TEST(DataImport, MpJumpsAndClosingFollowTheirDegreeLimits) {
    ImportFixture f;
    // 4 and 5 pixels are 0.04 and 0.05 degrees: the first step is joined, the second is not, and the
    // polygon is closed back over 0.09 degrees.
    f.run("steps.mp", "[RGN80]\nType=1\nData0=" + mpPair(10, 10) + "," + mpPair(14, 10) + "," +
                          mpPair(19, 10) + "\n[RGN80]\nType=1\nData0=" + mpPair(50, 50) + "," +
                          mpPair(50, 60) + "\n");
    // The first region's row 10 to 19 comes from its joined first step and the closing line; the
    // second region's 10-pixel step, 0.1 degrees, is not joined.
    EXPECT_EQ(f.drawn(), (row(10, 10, 19, 1) + Pixels{{50, 50, 1}}));
}

TEST(DataImport, WithLoadAllThe201stShapeGetsIndex1Again) {
    std::string mp = "[RGN10]\n";
    // Point k goes to column k % 100 of row 0, 10 or 20, so point 199 is (99, 10) with index 200
    // and point 200, the 201st, is (0, 20).
    for (int k = 0; k < 201; ++k)
        mp += "Data0=" + mpPair(k % 100, k / 100 * 10) + "\n";
    ImportFixture f;
    f.request.loadAll = true;
    f.run("points.mp", mp);
    EXPECT_EQ(f.image.pixels.at(0, 0), 1);
    EXPECT_EQ(f.image.pixels.at(99, 10), 200);
    EXPECT_EQ(f.image.pixels.at(0, 20), 1);
    ImportFixture unlisted;
    // Without loadAll, with every box left at its default, none of these points is drawn.
    unlisted.run("points.mp", mp);
    EXPECT_TRUE(unlisted.drawn().empty()) << "points are in no box";
}

TEST(DataImport, UngAndDatFollowTheirOwnRules) {
    ImportFixture ung;
    // P4 lists type 7, so the first ".ung" line draws with index 4.
    ung.request.parameters[3] = "7"; // P4
    ung.run("lines.ung",
            "7\n" + point(10, 10) + point(30, 30) + "END\n8\n" + point(50, 10) + point(55, 10) + "END\n");
    Pixels diagonal;
    for (int k = 10; k <= 30; ++k)
        diagonal.insert({k, k, 4});
    EXPECT_EQ(ung.drawn(), diagonal) << "any jump is joined; type 8 is in no box";

    // ".dat": a single number starts a line, every line has index 100, and the border is not used;
    // the line goes on afresh after a point on the border instead of being joined across it.
    ImportFixture dat;
    dat.run("5688.dat", point(0, 5) + point(5, 5) + point(5, 8) + "2\n" + point(20, 20) + point(22, 20) +
                            "3 4 5\n" + point(50, 99) + point(60, 98));
    EXPECT_EQ(dat.drawn(), (column(5, 5, 8, 100) + row(20, 20, 22, 100) + Pixels{{60, 98, 100}}));
}

TEST(DataImport, NothingIsWrittenOutsideTheBitmap) {
    ImportFixture f;
    f.request.area = {0, 0, 0, 1, 100, 100}; // a size of 0 is taken as 1
    f.request.loadAll = true;
    // The first shape's points all lie just outside the bitmap and draw nothing; in the second the
    // huge numbers draw nothing and only (3, 3) remains, index 2; the third runs along the right
    // and top edges with index 3.
    f.run("wild.bln", "1\n" + point(-1, 10) + point(100, 10) + point(10, 100) + point(10, -1) + "1\n" +
                          "-99999999999999999999 99999999999999999999\n" +
                          "999999999999999999999999999999999999999999999999 5\n" + point(3, 3) + "1\n" +
                          point(99, 99) + point(99, 0) + point(0, 0));
    EXPECT_EQ(f.drawn(), (Pixels{{3, 3, 2}} + column(99, 0, 99, 3) + row(0, 0, 99, 3)));
    EXPECT_EQ(f.image.pixels.at(100, 10), 0) << "the spare column stays background";
    EXPECT_EQ(f.image.pixels.at(10, 100), 0) << "the spare row stays background";
}

TEST(DataImport, AMalformedNumberEndsItsShapeAndSaysDataMayBeLost) {
    ImportFixture f;
    // The malformed line ends the first shape after (15, 10), so (20, 10) is dropped until the
    // next "1" starts the second shape.
    const ImportResult r = f.run("broken.bln", "1\n" + point(10, 10) + point(15, 10) + "-.-5, 3\n" +
                                                   point(20, 10) + "1\n" + point(30, 30) + point(35, 30));
    EXPECT_EQ(r.outcome, ImportOutcome::DataLost);
    EXPECT_EQ(f.drawn(), row(10, 10, 15, 1) + row(30, 30, 35, 1));
    EXPECT_EQ(f.reporter.lastStatus(), kImportDataLost);

    ImportFixture mp;
    mp.request.loadAll = true;
    // In ".mp" a malformed pair ends its Data0 line, dropping (14, 10); the next Data0 is a new
    // shape and takes index 2.
    mp.run("broken.mp", "[RGN40]\nData0=" + mpPair(10, 10) + "," + mpPair(12, 10) + ",(-.-5,3)," +
                            mpPair(14, 10) + "\nData0=" + mpPair(50, 50) + "\n");
    EXPECT_EQ(mp.drawn(), (row(10, 10, 12, 1) + Pixels{{50, 50, 2}}));
    EXPECT_EQ(mp.reporter.lastStatus(), kImportDataLost);
}

TEST(DataImport, AMissingFileOrUnknownKindLeavesTheEditorBitmapAsItWas) {
    struct Case {
        const char* name;
        std::string text;
        ImportOutcome outcome;
        std::string status;
    };
    const Case cases[] = {
        {"short.bln", "1\n1,2\n", ImportOutcome::FileNotFound, "File not found."},
        {"coast.txt", "1\n" + point(1, 1) + point(2, 2), ImportOutcome::UnknownFormat,
         "Import file type not known: coast.txt - use a .mp, .bln, .ung or .dat file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportFixture f;
        f.image.pixels.allocate(8, 8);
        f.image.pixels.set(1, 1, 9);
        f.image.fileImage = {1, 2};
        EXPECT_EQ(f.run(c.name, c.text).outcome, c.outcome);
        EXPECT_EQ(f.reporter.lastStatus(), c.status);
        EXPECT_EQ(f.drawn(), (Pixels{{1, 1, 9}}));
        EXPECT_EQ(f.image.fileImage, (std::vector<std::uint8_t>{1, 2}));
    }
}

TEST(DataImport, MergeDrawsOnTheCurrentBitmap) {
    ImportFixture f;
    f.image.pixels.allocate(100, 100);
    f.image.pixels.set(1, 1, 9);
    EXPECT_EQ(f.run("more.bln", "1\n" + point(10, 10) + point(12, 10), ImportMode::Merge).outcome,
              ImportOutcome::Completed);
    EXPECT_EQ(f.drawn(), (Pixels{{1, 1, 9}} + row(10, 10, 12, 1)));
    EXPECT_EQ(f.reporter.statuses,
              (std::vector<std::string>{"Merging data....", "Import completed.", "Data merged."}));

    ImportFixture none;
    // A fresh fixture has an empty editor bitmap, so MERGE has nothing to draw on.
    EXPECT_EQ(none.run("more.bln", "1\n" + point(10, 10) + point(12, 10), ImportMode::Merge).outcome,
              ImportOutcome::Refused);
    EXPECT_EQ(none.reporter.lastStatus(),
              "Nothing to merge into: load an editor bitmap (or LOAD the import) first.");
}

TEST(DataImport, SetBoundsGivesTheDataExtentAndDrawsNothing) {
    ImportFixture f;
    f.image.pixels.allocate(8, 8);
    // The extent read here runs over longitudes -2.5 to -1.5 and latitudes 50.25 to 51.75.
    const ImportResult r = f.run("coast.dat", "1\n-2.5 50.25\n-1.5 51.75\n-2 51\n", ImportMode::SetBounds);
    ASSERT_TRUE(r.bounds);
    EXPECT_DOUBLE_EQ(r.bounds->centreLatitude, 51);
    EXPECT_DOUBLE_EQ(r.bounds->centreLongitude, -2);
    EXPECT_DOUBLE_EQ(r.bounds->sizeX, 1);
    EXPECT_DOUBLE_EQ(r.bounds->sizeY, 1.5);
    EXPECT_EQ(f.image.pixels.width(), 8);
    // SET BOUNDS applies no template, so the file image stays empty and the 8 x 8 grid stays.
    EXPECT_TRUE(f.image.fileImage.empty());
    EXPECT_EQ(f.reporter.statuses,
              (std::vector<std::string>{" Setting bounds....", "Import completed.", " Bounds set."}));
    EXPECT_EQ(f.reporter.diagnostics[1], "longitude min: -2.5 longitude max: -1.5");
}

TEST(DataImport, AMissingTemplateIsToldAndTheBitmapKept) {
    ImportFixture f;
    // A path inside the empty temporary folder, so no template is found there.
    f.request.blankTemplate = f.folder.path() / "bitmaps" / "blank.bmp";
    EXPECT_EQ(f.run("coast.bln", "1\n" + point(10, 10) + point(12, 10)).outcome,
              ImportOutcome::TemplateMissing);
    EXPECT_EQ(f.drawn(), row(10, 10, 12, 1));
    EXPECT_EQ(f.reporter.lastStatus(), kBlankTemplateMissing);
    EXPECT_EQ(f.reporter.diagnostics.back(), kBlankTemplateMissing);
}

TEST(DataImport, RefusesAnOutputSizeTheEditorCannotHold) {
    // Each pair fails drawableSize, by a zero width, a negative height or a size too large, and
    // the refusal leaves the fixture's unallocated grid at width 0.
    for (const auto& [w, h] : {std::pair{0, 100}, std::pair{100, -1}, std::pair{40000, 10}}) {
        ImportFixture f;
        f.request.area.width = w;
        f.request.area.height = h;
        EXPECT_EQ(f.run("coast.bln", "1\n" + point(10, 10) + point(12, 10)).outcome, ImportOutcome::Refused);
        EXPECT_EQ(f.image.pixels.width(), 0);
    }
}

// An imported coastline, saved with the template's header and palette as the editor saves it,
// is a project bitmap that read-in traces.
TEST(DataImport, AnImportedBlnCoastlineReadsIn) {
    ImportFixture f;
    // The island spans 0.2 degrees of longitude and 0.1 of latitude round (51, -1), well inside
    // the 400 x 300 bitmap.
    f.request.area = {51, -1, 0.4, 0.3, 400, 300};
    // An island outline of longitude, latitude points, closed back to its start.
    std::string bln = "1\n";
    for (const auto& [x, y] :
         {std::pair{-1.1, 51.05}, {-0.9, 51.05}, {-0.9, 50.95}, {-1.1, 50.95}, {-1.1, 51.05}})
        bln += std::to_string(x) + "," + std::to_string(y) + "\n";
    ASSERT_EQ(f.run("island.bln", bln).outcome, ImportOutcome::Completed);

    std::vector<std::uint8_t> file = f.image.fileImage;
    // Rows are written bottom row first, as the editor's SAVE writes them, into the pixel bytes
    // after the header.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            file[kTemplateHeaderBytes + static_cast<std::size_t>((299 - y) * 400 + x)] =
                static_cast<std::uint8_t>(f.image.pixels.at(x, y));
    ReadInParameters p;
    p.memory = 20000;
    p.frame = {51, -1, 0.4, 0.3};
    p.box = {0, 32767, 0, 32767};
    p.bitmap = f.folder.write("bitmaps/island.bmp", file);
    MapPointStore store(20000);
    LineTypeTable table;
    // An entry at index 1, the colour index the coastline was drawn with.
    table.records[1] = "1050, water, lwm, 35, 0, 3, 3, 0, 0, coast";
    ReadInWorkspace workspace;
    RecordingReporter reporter;
    ScriptedClock clock{0.0};
    SeededRandomSource random;
    const ReadInResult r =
        readIn(p, store, table, workspace, standardReadInStages(true), reporter, clock, random);
    ASSERT_TRUE(r.succeeded()) << reporter.lastStatus();
    // The closed outline traces to exactly one polygon.
    EXPECT_EQ(r.polygons, 1);
}

} // namespace
} // namespace varnock
