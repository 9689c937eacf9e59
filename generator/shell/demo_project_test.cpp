#include "generator/linetypes/line_type_panel.h"
#include "generator/model/test_bitmap.h"
#include "generator/shell/batch_driver.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/read_in_command.h"
#include "generator/shell/save_settings.h"
#include "generator/shell/test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <set>
#include <sstream>

namespace varnock {
namespace {

namespace fs = std::filesystem;

// The sample project of samples/demo, made here so that it stays what the program saves and
// reads. Set VT_UPDATE_DEMO=1 to write the files there again after a deliberate change.

// Colour indexes of the sample bitmap.
enum Colour : std::uint8_t {
    Coast = 1,
    Lake = 2,
    River = 3,
    Road = 4,
    Lane = 5,
    Bridge = 6,
    Airfield = 7,
    NoVtp = 251,
    Node = 253,
    Island = 254,
};

constexpr int kWidth = 400; // a multiple of 4 and an even height: no size error
constexpr int kHeight = 300;

GeneratorState demoProject() {
    GeneratorState s;
    ProjectSettings& p = s.settings;
    p.main.projectName = "demo";
    p.main.workingFolder = ".";        // the project folder itself, wherever it was copied to
    p.main.sceneryBglPath = "scenery"; // TO FS copies into the folder "scenery" beside it
    p.main.outputFile = "demo";
    p.main.imageWidth = std::to_string(kWidth);
    p.main.imageHeight = std::to_string(kHeight);
    p.main.centreLatitude = "51.5";
    p.main.centreLongitude = "-1.0";
    p.main.sizeX = "0.5";
    p.main.sizeY = "0.3";
    p.mainWindow.compile = true; // COMPILE
    p.mainWindow.toFs = true;    // TO FS
    p.lod8.processAll = true;    // PROCESS ALL
    p.tools.memory = "100000";
    // MAKE SCENERY: the terrain project "demo" in the folder terrain beside the sample (drive C:
    // stands for the sample's folder), a mesh over the bitmap's area at 2 m a grey step, and the
    // compiled BGL copied into the scenery folder as demo_terrain.bgl.
    p.terrain.projectName = "demo";
    p.terrain.workingFolder = "c:\\terrain";
    p.terrain.sceneryBglPath = "c:\\scenery";
    p.terrain.boxes = {"51.5", "-1.0", "0.5", "0.3", "", "", "2", "demo_terrain", ""};
    p.terrain.copyToFs = true;
    const std::pair<int, LineTypeBoxes> types[] = {
        {Coast, {"1044", "water", "both", "30", "0", "3", "8", "2", "0", "sea coast"}},
        {Lake, {"1062", "water", "both", "25", "0", "3", "8", "2", "0", "lake shore"}},
        {River, {"1098", "water", "both", "20", "0", "3", "8", "1", "0", "river"}},
        {Road, {"1158", "land", "vtp", "35", "0", "3", "8", "1", "0", "road"}},
        {Lane, {"1161", "land", "vtp", "25", "0", "3", "8", "1", "0", "dirt lane"}},
        {Bridge, {"1050", "water", "vtp", "32", "0", "1138", "7", "0", "0", "bridge"}},
        {Airfield, {"1183", "land", "area", "0", "0", "3", "4", "0", "0", "airfield grass"}},
        {Island, {"1050", "land", "both", "35", "0", "3", "3", "0", "0", "island"}},
    };
    for (const auto& [colour, boxes] : types) {
        s.lineTypes.records[colour] = buildRecord(boxes);
        s.lists.parameterList.push_back(buildRecord(boxes));
    }
    // The Objects panel as samples/demo/object_assignments.txt tells it; airport.exe lies beside
    // the project.
    ObjectsPanel& o = p.objects;
    o.staticObjects = true;
    o.dynamicObjects = true;
    o.densityBitmap = true;
    o.cull = true;
    o.cullAmount = "1";
    o.cullBitmapSize = "1";
    o.density = "0.5";
    o.fileSplit = "1";
    o.minimumRoadLength = "20";
    o.airportPath = ".";
    s.lists.objectsList = {
        "TREES_1\\TRST20_3.API 100 3 10,25 both 100,220 2,3 3,8 20,60 23,66 10,38 17,20 small house",
        "building 20 1 5,10 left 1,3 1,2 1,4 1,9 1,9 1,9 1,9 1,9 1,9 barn",
        "dyn_12345678 5 20 30 right 1 200 0 cars on the road",
        "dyn_LIB_car 2 10 20 left 1 100 0 tractors",
        "dyn_LIB_boat 3 5 0 left 1 50 0 boats on the river",
    };
    s.lists.objectAssignments[River] = "dyn_LIB_boat 3 5 0 left 1 50 0 boats on the riverz";
    s.lists.objectAssignments[Road] =
        "TREES_1\\TRST20_3.API 100 3 10,25 both 100,220 2,3 3,8 20,60 23,66 10,38 17,20 small housez "
        "building 20 1 5,10 left 1,3 1,2 1,4 1,9 1,9 1,9 1,9 1,9 1,9 barnz "
        "dyn_12345678 5 20 30 right 1 200 0 cars on the roadz";
    s.lists.objectAssignments[Lane] = "TREES_1\\TRST20_3.API 50 1 5,15 both 80,150 2,3 3,8 20,60 23,66 10,38 "
                                      "17,20 hedgesz dyn_LIB_car 2 10 20 left 1 100 0 tractorsz";
    return s;
}

struct Pixel {
    int x = 0;
    int y = 0;
    bool operator==(const Pixel&) const = default;
};

bool touching(Pixel a, Pixel b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

// The pixels of a path through the given points, each step to one of the eight neighbours, with
// every pixel left out that the path does not need (the inner pixel of an L-shaped step): lines
// one pixel wide, as the tracers expect them.
std::vector<Pixel> path(std::vector<Pixel> points, bool closed) {
    if (closed)
        points.push_back(points.front());
    std::vector<Pixel> out;
    auto add = [&](Pixel p) {
        if (out.empty() || !(out.back() == p))
            out.push_back(p);
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            add(points[0]);
            continue;
        }
        const Pixel a = points[i - 1], b = points[i];
        const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        for (int k = 1; k <= steps; ++k)
            add({a.x + static_cast<int>(std::lround((b.x - a.x) * k / static_cast<double>(steps))),
                 a.y + static_cast<int>(std::lround((b.y - a.y) * k / static_cast<double>(steps)))});
    }
    if (closed && out.size() > 1 && out.front() == out.back())
        out.pop_back();
    for (bool again = true; again;) {
        again = false;
        const std::size_t n = out.size();
        for (std::size_t i = closed ? 0 : 1; n > 3 && i < (closed ? n : n - 1); ++i) {
            if (touching(out[(i + n - 1) % n], out[(i + 1) % n])) {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                again = true;
                break;
            }
        }
    }
    return out;
}

std::vector<Pixel> ellipse(double cx, double cy, double rx, double ry, double from, double to, int samples) {
    std::vector<Pixel> points;
    for (int k = 0; k <= samples; ++k) {
        const double t = from + (to - from) * k / samples;
        points.push_back({static_cast<int>(std::lround(cx + rx * std::cos(t))),
                          static_cast<int>(std::lround(cy - ry * std::sin(t)))});
    }
    return points;
}

// The sample bitmap: a bay of the sea at the bottom edge, a lake across the border of two LOD8
// cells with an island inside one LOD13 cell, a river (both LWM and VTP) that a road crosses on
// a bridge between two node points, a dirt lane joining the road at a node point with a stretch
// of no-VTP pixels, and an airfield area.
test::TestBitmap demoBitmap() {
    test::TestBitmap b;
    b.width = kWidth;
    b.height = kHeight;
    b.pixels.assign(static_cast<std::size_t>(kWidth * kHeight), 0);
    auto at = [&](Pixel p) -> std::uint8_t& {
        return b.pixels[static_cast<std::size_t>(p.y * kWidth + p.x)];
    };
    auto paint = [&](const std::vector<Pixel>& pixels, std::uint8_t colour) {
        for (Pixel p : pixels)
            at(p) = colour;
    };
    constexpr double pi = std::numbers::pi;

    // The bay: an arch standing on the bottom edge; the tracer closes it along the edge.
    paint(path(ellipse(95, kHeight - 1, 75, 70, 0, pi, 400), false), Coast);
    paint(path(ellipse(300, 170, 60, 45, 0, 2 * pi, 720), true), Lake);
    paint(
        path({{312, 171}, {315, 171}, {316, 172}, {316, 173}, {315, 174}, {312, 174}, {311, 173}, {311, 172}},
             true),
        Island);

    // The river: a band eight pixels wide that meanders from y 20 to y 200.
    auto riverCentre = [](int y) { return 124 + 8 * std::sin(y / 25.0); };
    std::vector<Pixel> banks;
    for (int y = 20; y <= 200; ++y)
        banks.push_back({static_cast<int>(std::lround(riverCentre(y) - 4)), y});
    for (int y = 200; y >= 20; --y)
        banks.push_back({static_cast<int>(std::lround(riverCentre(y) + 4)), y});
    const std::vector<Pixel> river = path(banks, true);
    paint(river, River);

    // The road crosses the river: the pixels from the first to the last one on the river become
    // the bridge, and the road pixels either side of it node points.
    std::vector<Pixel> road = path({{0, 90}, {90, 100}, {160, 100}, {260, 80}, {kWidth - 1, 70}}, false);
    std::size_t first = road.size(), last = 0;
    for (std::size_t i = 0; i < road.size(); ++i) {
        if (at(road[i]) == River) {
            first = std::min(first, i);
            last = i;
        }
    }
    paint(road, Road);
    for (std::size_t i = first; i <= last; ++i)
        at(road[i]) = Bridge;
    at(road[first - 1]) = Node;
    at(road[last + 1]) = Node;

    // The lane leaves the road at a node point and runs south; a stretch of it is no-VTP.
    const Pixel junction = *std::find_if(road.begin(), road.end(), [](Pixel p) { return p.x == 200; });
    at(junction) = Node;
    std::vector<Pixel> lanePoints;
    for (int y = junction.y + 1; y <= 280; ++y)
        lanePoints.push_back(
            {200 + static_cast<int>(std::lround(12 * std::sin((y - junction.y - 1) / 30.0))), y});
    const std::vector<Pixel> lane = path(lanePoints, false);
    paint(lane, Lane);
    for (std::size_t i = 60; i < 68; ++i)
        at(lane[i]) = NoVtp;

    paint(path({{44, 20}, {86, 20}, {90, 24}, {90, 56}, {86, 60}, {44, 60}, {40, 56}, {40, 24}}, true),
          Airfield);

    // Grey entries read as background, so only the colours drawn count.
    for (int k = 0; k < 256; ++k)
        b.palette[k] = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k),
                        static_cast<std::uint8_t>(k)};
    b.palette[0] = {225, 225, 225};
    b.palette[Coast] = {0, 70, 190};
    b.palette[Lake] = {30, 110, 230};
    b.palette[River] = {60, 160, 255};
    b.palette[Road] = {150, 70, 20};
    b.palette[Lane] = {190, 130, 50};
    b.palette[Bridge] = {250, 200, 0};
    b.palette[Airfield] = {40, 170, 40};
    b.palette[NoVtp] = {255, 0, 0};
    b.palette[Node] = {255, 0, 255};
    b.palette[Island] = {0, 120, 0};
    return b;
}

const fs::path kSample = fs::path(VT_SOURCE_DIR) / "samples" / "demo";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void update(const fs::path& relative, const std::string& bytes) {
    fs::create_directories((kSample / relative).parent_path());
    std::ofstream(kSample / relative, std::ios::binary) << bytes;
}

TEST(DemoProject, SampleFilesAreWhatTheProgramSaves) {
    TestFolder folder;
    GeneratorState demo = demoProject();
    RecordingReporter reporter;
    ASSERT_TRUE(saveSettings(demo.settings, demo.lineTypes, demo.lists, SettingsSource::Default, reporter));
    const std::string ini = folder.read("settings/Varnock.ini");
    const std::string dat = folder.read("settings/Varnock.dat");
    const std::vector<std::uint8_t> bmp = test::encodeBmp(demoBitmap());
    const std::string bitmap(bmp.begin(), bmp.end());
    if (std::getenv("VT_UPDATE_DEMO")) {
        update("settings/Varnock.ini", ini);
        update("settings/Varnock.dat", dat);
        update("bitmaps/demo.bmp", bitmap);
    }
    EXPECT_EQ(readFile(kSample / "settings" / "Varnock.ini"), ini);
    EXPECT_EQ(readFile(kSample / "settings" / "Varnock.dat"), dat);
    EXPECT_TRUE(readFile(kSample / "bitmaps" / "demo.bmp") == bitmap)
        << "samples/demo/bitmaps/demo.bmp is stale";
}

// A copy of the sample project, made the current folder.
struct DemoCopy {
    TestFolder folder;
    DemoCopy() {
        fs::copy(kSample, folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
};

TEST(DemoProject, LoadsInTheBatchDriver) {
    DemoCopy copy;
    std::ostringstream out, err;
    EXPECT_EQ(runBatch({"--batch", "info"}, out, err), 0);
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), "  Memory:  100000");
    EXPECT_NE(err.str().find(" Index  2---> 1062,"), std::string::npos);
}

// Reads the sample in and checks that every feature it is meant to show came through the tracers
// whole: no line break, every line type traced, node points and no-VTP points kept.
TEST(DemoProject, ReadsInCleanlyWithEveryFeature) {
    DemoCopy copy;
    GeneratorState state = demoProject();
    RecordingReporter reporter;
    ASSERT_TRUE(readData(state, state.workspace, reporter, *state.clock, *state.random).succeeded())
        << reporter.lastStatus();
    for (const std::string& line : reporter.diagnostics)
        EXPECT_EQ(line.find("Fatal line break"), std::string::npos) << line;
    EXPECT_EQ(reporter.lastStatus().find("error"), std::string::npos) << reporter.lastStatus();

    std::set<int> types;
    for (int i = 1; i <= state.store.lastIndex; ++i) {
        if (!state.store.isSeparator(i))
            types.insert(state.store.type[static_cast<std::size_t>(i)]);
    }
    for (int colour : {Coast, Lake, River, Road, Lane, Bridge, Airfield, NoVtp, Node, Island})
        EXPECT_TRUE(types.count(colour)) << "colour " << colour;
    EXPECT_EQ(state.store.n8.count() - 1, 2) << "the sample covers two LOD8 cells";
}

} // namespace
} // namespace varnock
