// From a coastline Shapefile to installed scenery and back into longitude and latitude: the
// generator's batch imports the coast into the sample project's bitmap, reads it in, fills it,
// writes and compiles the LWM and VTP sources with our bglc.exe and installs them; the viewer's
// --geojson then writes the installed files, and the water must lie where the Shapefile says.

#include "generator/geodata/geodata_test_data.h"
#include "generator/model/reporter.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/load_settings.h"
#include "generator/shell/save_settings.h"
#include "tests/round_trip.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace round_trip {
namespace {

namespace fs = std::filesystem;
using varnock::test::Ring;

// The sample's frame: 400 x 300 pixels over 0.5 x 0.3 degrees round 51.5 N, 1 W; the outermost
// pixel centres lie on the frame's edges.
constexpr double kWest = -1.25, kEast = -0.75, kSouth = 51.35, kNorth = 51.65;
constexpr double kPixelLon = 0.5 / 399, kPixelLat = 0.3 / 299;
// The LOD13 grid: 24576 columns over 360 degrees, 16384 rows over 180.
constexpr double kCellLon = 360.0 / 24576, kCellLat = 180.0 / 16384;

// The shore, west to east, beyond the frame at both ends: a gently winding coast round 51.48 N
// with a bay reaching north to 51.58 N between 1.06 and 0.96 W. Sea lies south of it.
Ring shore() {
    Ring r;
    const auto coast = [](double lon) {
        return 51.48 + 0.012 * std::sin(lon * 37) + 0.004 * std::sin(lon * 151);
    };
    for (double lon = -1.40; lon < -1.06; lon += 0.004)
        r.push_back({lon, coast(lon)});
    // The bay: up the west side, round its head, down the east side.
    for (int k = 0; k <= 40; ++k) {
        const double a = M_PI * k / 40; // from the west side over the head to the east side
        const double lon = -1.01 - 0.05 * std::cos(a);
        const double lat =
            k == 0 || k == 40 ? coast(lon) : 51.53 + 0.05 * std::sin(a) - 0.01 * std::cos(2 * a);
        r.push_back({lon, k == 0 || k == 40 ? coast(lon) : std::max(lat, coast(lon) + 0.005)});
    }
    for (double lon = -0.956; lon <= -0.60; lon += 0.004)
        r.push_back({lon, coast(lon)});
    return r;
}

// The sea: the shore closed round the south, well beyond the frame; the island is its hole.
Ring sea() {
    Ring r = shore();
    r.push_back({-0.60, 51.20});
    r.push_back({-1.40, 51.20});
    r.push_back(r.front());
    std::reverse(r.begin(), r.end()); // the outer ring counter-clockwise: east along the south first
    return r;
}
Ring island() {
    return varnock::test::circle(-1.15, 51.42, 0.02, 48);
}

// Distance in pixels from (lon, lat) to the nearest segment of the lines.
double pixelsToLines(double lon, double lat, const std::vector<Ring>& lines) {
    double best = 1e9;
    for (const Ring& line : lines)
        for (std::size_t k = 1; k < line.size(); ++k) {
            const double ax = line[k - 1].first / kPixelLon, ay = line[k - 1].second / kPixelLat;
            const double bx = line[k].first / kPixelLon, by = line[k].second / kPixelLat;
            const double px = lon / kPixelLon, py = lat / kPixelLat;
            const double dx = bx - ax, dy = by - ay, length = dx * dx + dy * dy;
            const double t =
                length == 0 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / length, 0.0, 1.0);
            best = std::min(best, std::hypot(px - ax - t * dx, py - ay - t * dy));
        }
    return best;
}

// Whether a GeoJSON polygon (outer ring and holes) covers the point: an odd number of crossings.
bool inside(const QJsonArray& rings, double lon, double lat) {
    bool in = false;
    for (const auto& value : rings) {
        const QJsonArray ring = value.toArray();
        for (qsizetype i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const double xi = ring[i].toArray()[0].toDouble(), yi = ring[i].toArray()[1].toDouble();
            const double xj = ring[j].toArray()[0].toDouble(), yj = ring[j].toArray()[1].toDouble();
            if ((yi > lat) != (yj > lat) && lon < (xj - xi) * (lat - yi) / (yj - yi) + xi)
                in = !in;
        }
    }
    return in;
}

class CoastlineChain : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("VT_BUILD_DIR"), nullptr) << "run the test through ctest";
        const fs::path build = std::getenv("VT_BUILD_DIR");
        folder = fs::temp_directory_path() / ("coastline-chain-" + std::to_string(std::random_device()()));
        fs::copy(fs::path(VT_SOURCE_DIR) / "samples" / "demo", folder, fs::copy_options::recursive);
        fs::create_directories(folder / "scenery");
        // AUTO RUN starts the compiler from the working folder, as the demo places it.
        fs::copy_file(build / "standins" / "bglc" / "bglc.exe", folder / "bglc.exe");
        if (fs::exists(build / "standins" / "bglc" / "dyn_header.inc"))
            fs::copy_file(build / "standins" / "bglc" / "dyn_header.inc", folder / "dyn_header.inc");
        // The sample's scenery path is c:\scenery: drive C: is the sample's folder.
        setenv("VARNOCK_DRIVE_C", folder.c_str(), 1);
        previous = fs::current_path();
        fs::current_path(folder);

        // The sample's settings as project "demo", the editor saving its bitmap as demo.bmp, the
        // bitmap read-in takes.
        varnock::GeneratorState s;
        varnock::RecordingReporter quiet;
        varnock::LoadTarget target{s.settings, s.lineTypes, s.lists, s.store};
        ASSERT_TRUE(varnock::loadSettings(target, varnock::SettingsSource::Default, quiet).complete());
        s.settings.editor.outputBitmap = "demo";
        ASSERT_TRUE(
            varnock::saveSettings(s.settings, s.lineTypes, s.lists, varnock::SettingsSource::Project, quiet));
    }
    void TearDown() override {
        fs::current_path(previous);
        unsetenv("VARNOCK_DRIVE_C");
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder, previous;
};

TEST_F(CoastlineChain, ShapefileCoastGoesToInstalledSceneryThatLiesOnTheCoast) {
    varnock::test::writeLayer(folder / "coast.shp", "ESRI Shapefile", "coast", wkbPolygon, 4326,
                              {{{sea(), island()}, {}, "sea"}});
    writeText((folder / "coast.map").string(), "# the sea and its island\ncoast|kind=sea -> 1\n");
    const ProgramRun generated = runProgram("generator/shell/ui/varnock",
                                            {"--batch", "--project", "demo", "--workdir", folder.string(),
                                             "mapping", "coast.map", "import", "coast.shp", "save-bitmap",
                                             "read", "fill", "write-lwm", "write-vtp", "auto-run"});
    ASSERT_EQ(generated.status, 0) << generated.errors;
    const fs::path lwm = folder / "scenery" / "demo_LWM.bgl", vtp = folder / "scenery" / "demo_VTP.bgl";
    ASSERT_TRUE(fs::exists(lwm));
    ASSERT_TRUE(fs::exists(vtp));

    const std::string output = (folder / "scenery.geojson").string();
    const ProgramRun exported =
        runProgram("viewer/shell/tarnbrook", {"--geojson", output, lwm.string(), vtp.string()});
    ASSERT_EQ(exported.status, 0) << exported.errors;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(readText(output)));
    ASSERT_TRUE(document.isObject());

    struct Area {
        QString kind, polygonClass;
        int column, row; // LOD13 cell
        QJsonArray rings;
    };
    std::vector<Area> areas; // in the file's order: later ones are drawn over earlier ones
    int coastLines = 0;
    for (const auto& value : document.object()["features"].toArray()) {
        const QJsonObject feature = value.toObject(), properties = feature["properties"].toObject();
        const QString kind = properties["kind"].toString();
        if (kind == "vtp-line")
            ++coastLines;
        if (kind.startsWith("lwm-"))
            areas.push_back({kind, properties["class"].toString(), properties["lod13Column"].toInt(-1),
                             properties["lod13Row"].toInt(-1),
                             feature["geometry"].toObject()["coordinates"].toArray()});
    }
    EXPECT_GT(coastLines, 0) << "the sea coast goes to both files";

    // Corners of the water and land polygons lie on the coast, except where a polygon is closed
    // along its LOD13 cell's border or along the frame's edge.
    const std::vector<Ring> coast{shore(), island()};
    int checked = 0;
    double worst = 0;
    for (const Area& a : areas) {
        if (a.kind != "lwm-polygon")
            continue;
        for (const auto& ring : a.rings) {
            for (const auto& position : ring.toArray()) {
                const double lon = position.toArray()[0].toDouble(), lat = position.toArray()[1].toDouble();
                const double inCellX = (lon + 180) / kCellLon - a.column,
                             inCellY = (90 - lat) / kCellLat - a.row;
                const double toCellBorder =
                    std::min({inCellX * kCellLon / kPixelLon, (1 - inCellX) * kCellLon / kPixelLon,
                              inCellY * kCellLat / kPixelLat, (1 - inCellY) * kCellLat / kPixelLat});
                const double toFrameEdge = std::min({(lon - kWest) / kPixelLon, (kEast - lon) / kPixelLon,
                                                     (lat - kSouth) / kPixelLat, (kNorth - lat) / kPixelLat});
                if (toCellBorder < 1.0 || toFrameEdge < 1.0)
                    continue;
                const double off = pixelsToLines(lon, lat, coast);
                worst = std::max(worst, off);
                ++checked;
                EXPECT_LT(off, 1.5) << "polygon corner " << lon << ", " << lat << " in LOD13 cell "
                                    << a.column << ", " << a.row;
            }
        }
    }
    EXPECT_GT(checked, 100) << "the coast's corners were checked";
    RecordProperty("worstCornerPixels", std::to_string(worst));
    RecordProperty("cornersChecked", checked);

    // What is drawn last over a point decides its class.
    const auto classAt = [&](double lon, double lat) {
        QString found = "none";
        for (const Area& a : areas)
            if ((a.kind == "lwm-polygon" || a.kind == "lwm-fill" || a.kind == "lwm-cell") &&
                inside(a.rings, lon, lat))
                found = a.polygonClass;
        return found.toStdString();
    };
    const struct {
        const char* place;
        double lon, lat;
        bool water;
    } points[] = {
        {"the head of the bay", -1.01, 51.565, true},
        {"the mouth of the bay", -1.01, 51.50, true},
        {"the open sea", -0.85, 51.40, true},
        {"the middle of the island", -1.15, 51.42, false},
        {"the island's east end", -1.135, 51.42, false},
        {"inland west of the bay", -1.12, 51.58, false},
        {"inland east of the bay", -0.88, 51.60, false},
    };
    for (const auto& p : points)
        EXPECT_EQ(classAt(p.lon, p.lat) == "water", p.water) << p.place << ": " << classAt(p.lon, p.lat);
}

} // namespace
} // namespace round_trip
