// A source assembled by bglc.exe and written out by `tarnbrook --geojson`: the polygons must lie
// where the source puts their points, in longitude and latitude, and the output must parse.

#include "tests/round_trip.h"

#include "viewer/reader/test_files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace round_trip {
namespace {

// LOD8 cell 400, 120 (land as a whole) with one group at LOD13 (5, 6): a water square on its
// LOD13 cell's corners and a land triangle inside it.
const char* kSource = R"(include TDFMacros.inc
include TDFHeaders.inc

_Water_	EQU 0
_Land_	EQU 1
_Flatten_	EQU 2
_Transparent_	EQU 3

BGLHeader	47,45,9,7, LWMHeader, TerrainHeaderStart
LWMHeader	label word
	LWMFileHeader	513, LWMIndexStart, LWMStart, LWMEnd

LWMStart	label word
CELLSTART_000000	label word
CellID_000000	EQU LWMCellID 0, 0, _Land_, 400, 120
	LWMDataAreaDrawPolygons	2,0,0,5,6
	LWMPoly2	4, 0, _Water_, 0, 0
		LWMPoint	0, 0
		LWMPoint	255, 0
		LWMPoint	255, 255
		LWMPoint	0, 255
	LWMPoly2	3, 0, _Land_, 0, 0
		LWMPoint	51, 51
		LWMPoint	204, 51
		LWMPoint	51, 204
CELLEND_000000	label word

LWMIndexStart	label word
	LWMIndexHeader	1, LWMIndexData
LWMIndexData	label word
	LWMIndexEntry	CellID_000000, LWMStart, CELLSTART_000000, CELLEND_000000
LWMEnd	label word
)";

// A point of the source: byte b lies b/255 of the way across its LOD13 cell; the grid has 24576
// columns over 360 degrees and 16384 rows over 180.
struct SourcePoint {
    int x;
    int y;
    double lon() const { return -180.0 + (400 * 32 + 5 + x / 255.0) * 360.0 / 24576.0; }
    double lat() const { return 90.0 - (120 * 32 + 6 + y / 255.0) * 180.0 / 16384.0; }
};

TEST(GeoJsonChain, CompiledPolygonsLieWhereTheSourcePutsThem) {
    tarnbrook::fixture::ScratchFolder folder;
    const std::string source = folder.path() + "/lake.bgs";
    writeText(source, kSource);
    const ProgramRun compiled = runBglc(source);
    ASSERT_EQ(compiled.status, 0) << compiled.errors;
    const std::string output = folder.path() + "/lake.geojson";
    const ProgramRun run = runProgram("viewer/shell/tarnbrook", {"--geojson", output, folder.path() + "/lake.bgl"});
    ASSERT_EQ(run.status, 0) << run.errors;

    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(tarnbrook::fixture::fileContents(output)));
    ASSERT_TRUE(document.isObject());
    std::vector<QJsonObject> polygons;
    for (const auto& feature : document.object()["features"].toArray()) {
        if (feature.toObject()["properties"].toObject()["kind"].toString() == "lwm-polygon")
            polygons.push_back(feature.toObject());
    }
    ASSERT_EQ(polygons.size(), 2u);
    struct Expect {
        const char* polygonClass;
        std::vector<SourcePoint> points;
    } expected[] = {
        {"water", {{0, 0}, {255, 0}, {255, 255}, {0, 255}}},
        {"land", {{51, 51}, {204, 51}, {51, 204}}},
    };
    for (std::size_t k = 0; k < 2; ++k) {
        const QJsonObject properties = polygons[k]["properties"].toObject();
        EXPECT_EQ(properties["class"].toString(), expected[k].polygonClass);
        EXPECT_EQ(properties["lod13Column"].toInt(), 400 * 32 + 5);
        EXPECT_EQ(properties["lod13Row"].toInt(), 120 * 32 + 6);
        const QJsonArray ring = polygons[k]["geometry"].toObject()["coordinates"].toArray()[0].toArray();
        ASSERT_EQ(static_cast<std::size_t>(ring.size()), expected[k].points.size() + 1);
        for (const SourcePoint& point : expected[k].points) {
            bool found = false;
            for (const auto& position : ring) {
                const QJsonArray p = position.toArray();
                found = found || (std::abs(p[0].toDouble() - point.lon()) < 1e-7 &&
                                  std::abs(p[1].toDouble() - point.lat()) < 1e-7);
            }
            EXPECT_TRUE(found) << expected[k].polygonClass << " point " << point.x << ", " << point.y;
        }
    }
}

} // namespace
} // namespace round_trip
