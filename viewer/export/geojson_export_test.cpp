/*
 * Checks the GeoJSON export end to end. Small LWM and VTP files are built byte by byte with the
 * fixture helpers and written to a scratch folder. They run through runGeoJsonExport with captured
 * streams, and the output file is parsed back with Qt's JSON reader. Expected positions come from
 * the Corner grid arithmetic, so the tests do not share the export's own conversion. One test runs
 * failing command lines and checks that an earlier output file survives each, and the last test
 * feeds awkward strings and numbers through JsonWriter.
 */
#include "viewer/export/geojson_export.h"
#include "viewer/export/json_writer.h"

#include "viewer/reader/bgl_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace tarnbrook {
namespace {

using fixture::Bytes;

// A corner of the LOD13 grid (24576 columns over 360 degrees, 16384 rows over 180), worked out
// from the grid itself rather than through the export's own conversion.
struct Corner {
    int column;
    int row;
    // Column 0 is longitude -180 and each column adds 360/24576 degrees; column 12800, the west
    // edge of LOD8 column 400, gives 7.5.
    double lon() const { return -180.0 + column * 360.0 / 24576.0; }
    // Rows count southward from 90; row 3840, the north edge of LOD8 row 120, gives 90 - 42.1875 =
    // 47.8125.
    double lat() const { return 90.0 - row * 180.0 / 16384.0; }
};

constexpr double kTolerance = 1e-7; // degrees; an LOD13 cell is about 0.0146 degrees wide

// LWM version 0x0201, one block shared by the run of cells 400 and 401 of row 120 (class land):
// a one-cell water fill at LOD13 (3, 4), and a group at LOD13 (5, 6) holding a water polygon on the
// corners of its cell and a land triangle.
std::vector<std::uint8_t> lwmBgl() {
    // The bits OR-ed onto the plain id of cell 400, 120 make it a run; the first test relies on it
    // covering columns 400 and 401.
    const std::uint32_t runOfTwo = fixture::lwmCellId(400, 120, 1) | 1u << 9 | 1u;
    // The fill word puts its LOD13 column at bit 6 and its row at bit 11, and the group word does
    // the same for (5, 6). Each polygon header holds its point count in the low bits, and 0x80
    // gives the land class. Points are byte pairs over the LOD13 cell from 0 to 255, so the first
    // polygon takes the cell's four corners.
    const Bytes block = Bytes()
                            .u16(0x20 | 3 << 6 | 4 << 11).u16(7).u8(0)  // fill with its height
                            .u16(2 | 0 << 3 | 5 << 6 | 6 << 11)          // group of two polygons
                            .u8(4).u16(0).u8(0)                          // water, four points
                            .u8(0).u8(0).u8(255).u8(0).u8(255).u8(255).u8(0).u8(255)
                            .u8(0x80 | 3).u16(0).u8(0)                   // land, three points
                            .u8(0).u8(0).u8(0).u8(128).u8(128).u8(0);
    // One index entry, the run id mapped to its block, in a version-0x0201 file.
    return fixture::lwmFile(0x0201, {{runOfTwo, block.v}});
}

// VTP cell 401, 120 with textures "grass" and "1211road": a method-2 area with a layer of type 7
// (texture 1: a line from LOD13 column 1 to 2 along the cell's north edge, and a fan), then a
// method-1 area at LOD13 (2, 3) with a layer of type 3 (texture 0: a strip over that cell).
std::vector<std::uint8_t> vtpBgl() {
    const std::uint32_t wide = (4080 + 255) | 4080u << 15 | 1u << 29;
    const Bytes block = Bytes()
                            .u16(1 | 1 << 5).u8(7).u8(1).u8(1).u8(2)
                            .u8(0x20 | 2).u32(wide).u24(256 << 1)             // line: wide point, child +256
                            .u8(0x03).u16(4080).u16(4080).u16(4080 + 510).u16(4080).u16(4080).u16(4080 + 510)
                            .u16(1 | 2 << 6 | 3 << 11).u8(3).u8(1).u8(0).u8(1)
                            .u8(0x40 | 4)                                     // strip of four points
                            .u8(0).u8(0).u8(0).u8(0).u8(0).u8(255).u8(0).u8(0)
                            .u8(255).u8(0).u8(0).u8(0).u8(255).u8(255).u8(0).u8(0);
    // Texture ids index this name list in order, so 0 is "grass" and 1 is "1211road", as the
    // second test checks.
    return fixture::vtpFile({{fixture::vtpCellId(401, 120), block.v}},
                            {Bytes().str("grass").v, Bytes().str("1211road").v});
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the export with string streams in place of the console, so a test can inspect the status,
// the summary and the reasons directly.
Outcome geojson(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Outcome run;
    run.status = runGeoJsonExport(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The EXPECTs here do not stop the test: a file that fails to parse yields an empty array, and the
// callers' size assertions then fail.
QJsonArray parsedFeatures(const std::string& path) {
    const std::string text = fixture::fileContents(path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(document.object()["type"].toString(), "FeatureCollection");
    return document.object()["features"].toArray();
}

// Keeps the features of one kind in the order the file has them; the tests index the result by
// that order, such as water before land within each run cell.
std::vector<QJsonObject> ofKind(const QJsonArray& features, const QString& kind) {
    std::vector<QJsonObject> found;
    for (const auto& feature : features) {
        if (feature.toObject()["properties"].toObject()["kind"].toString() == kind)
            found.push_back(feature.toObject());
    }
    return found;
}

// The outer ring must be closed, run counter-clockwise and have exactly the expected corners
// (in any starting place).
void expectRing(const QJsonObject& feature, const std::vector<Corner>& corners) {
    const QJsonObject geometry = feature["geometry"].toObject();
    ASSERT_EQ(geometry["type"].toString(), "Polygon");
    const QJsonArray rings = geometry["coordinates"].toArray();
    ASSERT_EQ(rings.size(), 1);
    const QJsonArray ring = rings[0].toArray();
    // The closing point repeats the first, so a ring has one position more than it has corners.
    ASSERT_EQ(static_cast<std::size_t>(ring.size()), corners.size() + 1);
    EXPECT_EQ(ring.first(), ring.last()) << "ring not closed";
    // Shoelace sum of x1*y2 - x2*y1 over every edge, the closing edge included because the ring is
    // closed. It is twice the signed area, positive when the ring runs counter-clockwise with
    // latitude up. For (0,0), (1,0), (1,1), (0,1), (0,0) the terms are 0, 1, 1, 0, giving 2.
    double area = 0.0;
    for (qsizetype i = 0; i + 1 < ring.size(); ++i) {
        const QJsonArray a = ring[i].toArray(), b = ring[i + 1].toArray();
        area += a[0].toDouble() * b[1].toDouble() - b[0].toDouble() * a[1].toDouble();
    }
    EXPECT_GT(area, 0.0) << "ring wound clockwise";
    // Each expected corner must match some position within kTolerance; order is not checked, and
    // the size check above leaves no room for extra points.
    for (const Corner& corner : corners) {
        bool found = false;
        for (const auto& position : ring) {
            const QJsonArray p = position.toArray();
            found = found || (std::abs(p[0].toDouble() - corner.lon()) < kTolerance &&
                              std::abs(p[1].toDouble() - corner.lat()) < kTolerance);
        }
        EXPECT_TRUE(found) << "no corner at LOD13 " << corner.column << ", " << corner.row;
    }
}

TEST(GeoJsonExport, LwmRecordsLieOnTheirLod13Cells) {
    fixture::ScratchFolder folder;
    const std::string bgl = folder.write("lake.bgl", lwmBgl());
    const std::string out = folder.path() + "/lake.geojson";
    // The leading "--geojson" is passed here as on the command line; the VTP test leaves it out.
    const Outcome run = geojson({"--geojson", out, bgl});
    ASSERT_EQ(run.status, 0) << run.err;
    // The summary on out names the written file.
    EXPECT_NE(run.out.find("Wrote " + out), std::string::npos);
    const QJsonArray features = parsedFeatures(out);

    // Each cell of the run carries the block at its own place, 32 LOD13 columns apart.
    const auto cells = ofKind(features, "lwm-cell");
    // The run of two gives one lwm-cell per column, 400 then 401.
    ASSERT_EQ(cells.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        // An LOD8 cell spans 32 LOD13 columns and rows: for k = 1 the square runs from column
        // 12832 to 12864 and from row 3840 to 3872.
        const int c = (400 + k) * 32, r = 120 * 32;
        expectRing(cells[k], {{c, r}, {c + 32, r}, {c + 32, r + 32}, {c, r + 32}});
        EXPECT_EQ(cells[k]["properties"].toObject()["class"].toString(), "land");
    }
    const auto fills = ofKind(features, "lwm-fill");
    // The block's one fill appears once per run cell; only the first is checked, in cell 400 at
    // LOD13 12803, 3844.
    ASSERT_EQ(fills.size(), 2u);
    expectRing(fills[0], {{12800 + 3, 3840 + 4}, {12800 + 4, 3840 + 4}, {12800 + 4, 3840 + 5}, {12800 + 3, 3840 + 5}});
    EXPECT_EQ(fills[0]["properties"].toObject()["class"].toString(), "water");

    const auto polygons = ofKind(features, "lwm-polygon");
    // Two polygons per run cell make four, paired water then land.
    ASSERT_EQ(polygons.size(), 4u);
    for (int k = 0; k < 2; ++k) {
        const int c = (400 + k) * 32 + 5, r = 120 * 32 + 6;
        const QJsonObject water = polygons[2 * k], land = polygons[2 * k + 1];
        expectRing(water, {{c, r}, {c + 1, r}, {c + 1, r + 1}, {c, r + 1}});
        const QJsonObject properties = water["properties"].toObject();
        EXPECT_EQ(properties["class"].toString(), "water");
        // The LOD13 properties are absolute grid numbers, 12805 and 3846 for k = 0, not offsets
        // within the LOD8 cell.
        EXPECT_EQ(properties["lod13Column"].toInt(), c);
        EXPECT_EQ(properties["lod13Row"].toInt(), r);
        EXPECT_EQ(properties["lod8Column"].toInt(), 400 + k);
        EXPECT_EQ(properties["file"].toString().toStdString(), bgl);
        EXPECT_EQ(land["properties"].toObject()["class"].toString(), "land");
        // The triangle's two short sides reach half way (128 of 255) across the LOD13 cell.
        const QJsonArray ring = land["geometry"].toObject()["coordinates"].toArray()[0].toArray();
        ASSERT_EQ(ring.size(), 4);
        double east = -180.0;
        for (const auto& p : ring)
            east = std::max(east, p.toArray()[0].toDouble());
        // Point byte 255 lands on the cell's east edge, as the water square reaching column c + 1
        // shows. Byte 128 therefore sits 128/255 of one LOD13 width (360/24576 degrees) east of
        // the west edge.
        EXPECT_NEAR(east, (Corner{c, r}.lon() + (128.0 / 255.0) * 360.0 / 24576.0), kTolerance);
    }
}

TEST(GeoJsonExport, VtpLinesAndAreasCarryLayerAndTexture) {
    fixture::ScratchFolder folder;
    const std::string bgl = folder.write("roads.bgl", vtpBgl());
    const std::string out = folder.path() + "/roads.geojson";
    // No leading "--geojson": the output path may come first directly.
    const Outcome run = geojson({out, bgl});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonArray features = parsedFeatures(out);
    // The line, the fan and the strip, and nothing else from the block.
    ASSERT_EQ(features.size(), 3);

    // LOD8 cell 401, 120 starts at LOD13 column 12832, row 3840.
    const int c = 401 * 32, r = 120 * 32;
    const auto lines = ofKind(features, "vtp-line");
    ASSERT_EQ(lines.size(), 1u);
    const QJsonObject line = lines[0]["geometry"].toObject();
    EXPECT_EQ(line["type"].toString(), "LineString");
    const QJsonArray points = line["coordinates"].toArray();
    ASSERT_EQ(points.size(), 2);
    for (int k = 0; k < 2; ++k) {
        // Both line points sit on row r, the north edge, at LOD13 columns c + 1 and c + 2.
        EXPECT_NEAR(points[k].toArray()[0].toDouble(), (Corner{c + 1 + k, r}.lon()), kTolerance);
        EXPECT_NEAR(points[k].toArray()[1].toDouble(), (Corner{c + 1 + k, r}.lat()), kTolerance);
    }
    const QJsonObject lineProperties = lines[0]["properties"].toObject();
    EXPECT_EQ(lineProperties["layer"].toInt(), 7);
    EXPECT_EQ(lineProperties["texture"].toInt(), 1);
    EXPECT_EQ(lineProperties["textureName"].toString(), "1211road");
    EXPECT_EQ(lineProperties["lod8Column"].toInt(), 401);
    EXPECT_EQ(lineProperties["file"].toString().toStdString(), bgl);

    const auto areas = ofKind(features, "vtp-area");
    ASSERT_EQ(areas.size(), 2u);
    // The fan is one triangle reaching two LOD13 cells east and south from the LOD8 cell's
    // north-west corner.
    expectRing(areas[0], {{c, r}, {c + 2, r}, {c, r + 2}});
    EXPECT_EQ(areas[0]["properties"].toObject()["shape"].toString(), "fan");
    // The strip's two triangles make up the whole LOD13 cell (2, 3).
    expectRing(areas[1], {{c + 2, r + 3}, {c + 3, r + 3}, {c + 3, r + 4}, {c + 2, r + 4}});
    // The strip keeps the layer type 3 and the texture 0 name of its own area, not those of the
    // first area.
    const QJsonObject stripProperties = areas[1]["properties"].toObject();
    EXPECT_EQ(stripProperties["shape"].toString(), "strip");
    EXPECT_EQ(stripProperties["layer"].toInt(), 3);
    EXPECT_EQ(stripProperties["textureName"].toString(), "grass");
}

TEST(GeoJsonExport, BadInputOrOutputFailsAndLeavesTheOldFile) {
    fixture::ScratchFolder folder;
    const std::string bgl = folder.write("lake.bgl", lwmBgl());
    // The non-BGL text file sits alone in a subfolder, so the folder case sees only it; that case
    // expects "Nothing to write" rather than a read failure.
    const std::string text = folder.write("notes/notes.bgl", Bytes().str("not scenery").v);
    const std::string out = folder.path() + "/out.geojson";
    // Its parent folders do not exist, so the output cannot be created.
    const std::string missingFolder = folder.path() + "/no/such/folder/out.geojson";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {"missing input", {out, bgl, folder.path() + "/gone.bgl"}, 1, "Cannot read " + folder.path() + "/gone.bgl"},
        {"not a BGL", {out, text}, 1, "Cannot read " + text + ": Not a readable BGL"},
        {"folder without scenery", {out, folder.path() + "/notes/"}, 1, "Nothing to write"},
        {"unwritable output", {missingFolder, bgl}, 1, "Cannot write " + missingFolder},
        {"output over an input", {bgl, bgl}, 1, "Will not write over the input"},
        {"no input", {out}, 2, "usage: tarnbrook --geojson"},
    };
    // Each case starts from an output holding "earlier". After the failed run it must still hold
    // exactly that text, and no .part file may be left beside it.
    for (const Case& c : cases) {
        fixture::writeFile(out, Bytes().str("earlier", false).v);
        const Outcome run = geojson(c.args);
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(fixture::fileContents(out), "earlier") << c.what;
        EXPECT_FALSE(std::filesystem::exists(out + ".part")) << c.what;
    }
    // The case naming the input as output must not have changed the input either.
    EXPECT_EQ(fixture::fileBytes(bgl), lwmBgl());
}

TEST(JsonWriter, StringsComeOutAsValidJson) {
    struct Case {
        std::string in;
        QString parsed;
    } cases[] = {
        {"plain", "plain"},
        {"quote \" and back\\slash", "quote \" and back\\slash"},
        {"tab\tline\ncontrol\x01", "tab\tline\ncontrol\x01"},
        {"caf\xc3\xa9 stays UTF-8", QString::fromUtf8("caf\xc3\xa9 stays UTF-8")},
        {"Latin-1 caf\xe9", QString::fromUtf8("Latin-1 caf\xc3\xa9")},
        {"cut \xe2\x82", QString::fromUtf8("cut \xc3\xa2\xc2\x82")},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        // After each string, -1e-10 at nine decimals rounds to zero and must print without its
        // sign, and NaN must print as null; the check below reads the text after the string's
        // closing quote and comma.
        JsonWriter(out).beginArray().string(c.in).number(-0.0000000001, 9).number(NAN, 3).endArray();
        QJsonParseError error;
        const QJsonArray array = QJsonDocument::fromJson(QByteArray::fromStdString(out.str()), &error).array();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << out.str();
        EXPECT_EQ(array[0].toString(), c.parsed) << out.str();
        EXPECT_EQ(out.str().substr(out.str().find("\",") + 2), "0.000000000,null]");
    }
}

} // namespace
} // namespace tarnbrook
