#include "generator/writers/lwm_writer.h"

#include "generator/tracing/polygon_fill.h"
#include "generator/model/test_files.h"
#include "generator/model/whole_file.h"
#include "generator/writers/lwm_test_fixture.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace varnock {
namespace {

using namespace lwm_test;

struct Written {
    LwmSource source;
    RecordingReporter reporter;
    LineType current;
};

Written writeAll(const MapPointStore& store, const LineTypeTable& table, std::string trim = "3") {
    Written w;
    LwmWriterInput in{
        store, table, w.current, store.n8.cellsForWriters(), std::move(trim), {25078, 27753, 23406}};
    w.source = buildLwmSource(in, w.reporter);
    return w;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    if (from < text.size())
        lines.push_back(text.substr(from));
    return lines;
}

void expectGolden(const std::string& actual, const std::string& name) {
    EXPECT_EQ(test::goldenDifference(actual, name), "");
}

TEST(LwmWriter, LakeWithIslandInOneCellAndIslandAloneInAnother) {
    TestStore t;
    t.outline(kLake, {{0, 0, 40, 40}, {0, 0, 200, 40}, {0, 0, 200, 200}, {0, 0, 40, 200}}, 3);
    t.outline(kIsland, {{0, 0, 100, 100}, {0, 0, 150, 100}, {0, 0, 150, 150}}, 3);
    // A road through the lake's cell has no place in the mask.
    t.outline(kRoad, {{0, 0, 20, 120}, {0, 0, 220, 120}}, 0, true);
    t.outline(kIsland, {{1, 0, 60, 60}, {1, 0, 190, 60}, {1, 0, 190, 190}, {1, 0, 60, 190}}, 7);
    const LineTypeTable table = writerTable();
    ASSERT_TRUE(analyse(t, table));
    const Written w = writeAll(t.store, table);
    expectGolden(w.source.text, "lwm_lake_and_island.asm");
}

// With an island record that says land (as most projects have it), an island that crosses a
// cell border still closes its pieces round the water beside it, as read-in traces islands with
// the water on their right: those polygons are water. An island alone inside its cell is land.
TEST(LwmWriter, AnIslandAcrossACellBorderMakesWaterPolygonsThere) {
    TestStore t;
    // Counter-clockwise, as the tracer goes round an island: down its west side in cell 0, east
    // along its south side into cell 1, up and back west along its north side.
    t.outline(kIsland, {{0, 0, 100, 80}, {0, 0, 100, 180}, {1, 0, 100, 180}, {1, 0, 100, 80}}, 3);
    t.outline(kIsland, {{3, 0, 60, 60}, {3, 0, 60, 190}, {3, 0, 190, 190}, {3, 0, 190, 60}}, 3);
    LineTypeTable table = writerTable();
    table.records[kIsland] = "1050, land, both, 35, 0, 3, 3, 0, 0, island";
    ASSERT_TRUE(analyse(t, table));
    const std::string text = writeAll(t.store, table).source.text;
    std::vector<std::string> headers;
    for (const std::string& line : linesOf(text))
        if (line.find("LWMPoly2") != std::string::npos)
            headers.push_back(line.substr(line.find(',')));
    // The two cells the island crosses, then the lone island's water square and the island.
    const std::vector<std::string> expected{",0,0,3,0", ",0,0,3,0", ",0,0,3,0", ",0,1,3,0"};
    EXPECT_EQ(headers, expected) << text;
}

TEST(LwmWriter, CoastAcrossTwoLod8Cells) {
    // Water to the right of a clockwise outline: a lake from the last LOD13 column of one LOD8
    // cell into the first column of the next.
    TestStore t;
    t.outline(kLake, {{19, 0, 100, 60}, {20, 0, 150, 60}, {20, 0, 150, 190}, {19, 0, 100, 190}}, 2);
    const LineTypeTable table = writerTable();
    ASSERT_TRUE(analyse(t, table));
    const Written w = writeAll(t.store, table);
    expectGolden(w.source.text, "lwm_coast_across_cells.asm");
}

// n small triangles side by side in one LOD13 cell, every third one land.
TestStore triangles(int n) {
    TestStore t;
    for (int k = 0; k < n; ++k)
        t.outline(k % 3 == 2 ? kField : kLake,
                  {{0, 0, 5 + 30 * k, 20}, {0, 0, 20 + 30 * k, 20}, {0, 0, 12 + 30 * k, 50}}, k);
    return t;
}

TEST(LwmWriter, SevenPolygonsInACellTakeTheExtendedHeader) {
    TestStore t = triangles(7);
    const LineTypeTable table = writerTable();
    ASSERT_TRUE(analyse(t, table));
    // The trim box goes into the file as typed.
    expectGolden(writeAll(t.store, table, "2").source.text, "lwm_seven_polygons.asm");
}

TEST(LwmWriter, SixtyThreePointsTakeTheExtendedPolygonHeader) {
    TestStore t = ring(63);
    const LineTypeTable table = writerTable();
    ASSERT_TRUE(analyse(t, table));
    expectGolden(writeAll(t.store, table).source.text, "lwm_63_points.asm");
}

bool hasLine(const std::string& text, const std::string& line) {
    const auto lines = linesOf(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(LwmWriter, HeadersEitherSideOfTheExtendedForms) {
    const struct {
        const char* name;
        TestStore store;
        std::string line;
    } cases[] = {
        {"6 polygons", triangles(6), "  LWMDataAreaDrawPolygons 6,3,1,12,0"},
        {"8 polygons", triangles(8), "  LWMDataAreaDrawPolygonsEx 7,3,1,12,0,1"},
        {"62 points", ring(62), "   LWMPoly2  62,0,0,6,0"},
        {"64 points", ring(64), "   LWMPoly2Ex   63,0,0,6,0, 1"},
    };
    const LineTypeTable table = writerTable();
    for (auto c : cases) {
        ASSERT_TRUE(analyse(c.store, table));
        const std::string text = writeAll(c.store.store, table).source.text;
        EXPECT_TRUE(hasLine(text, c.line)) << c.name << ": no line \"" << c.line << "\" in\n" << text;
    }
}

TEST(LwmWriter, FillSquaresAreWaterAtTheirOwnHeight) {
    // A lake over 3 x 3 LOD13 cells: the middle cell holds no outline, only FILL's square.
    TestStore t;
    t.outline(kLake,
              {{-1, -1, 100, 100},
               {0, -1, 100, 100},
               {1, -1, 100, 100},
               {1, 0, 100, 100},
               {1, 1, 100, 100},
               {0, 1, 100, 100},
               {-1, 1, 100, 100},
               {-1, 0, 100, 100}},
              4);
    const LineTypeTable table = writerTable();
    ASSERT_TRUE(analyse(t, table));
    RecordingReporter r;
    ASSERT_TRUE(polygonFill(t.store, table, LineType{}, r));
    ASSERT_GT(t.store.lastIndex, t.store.readInCount) << "FILL added no square";
    const std::string text = writeAll(t.store, table).source.text;
    EXPECT_NE(text.find("\r\n  LWMDataAreaDrawPolygons 1,3,1,12,0\r\n"
                        "   LWMPoly2  4,0,0,4,0\r\n"
                        "        LWMPoint  1,1\r\n        LWMPoint  255,1\r\n"
                        "        LWMPoint  255,255\r\n        LWMPoint  1,255\r\n"),
              std::string::npos)
        << text;
}

TEST(LwmWriter, ReportsLargestPolygonAndMarksEveryWrittenCell) {
    TestStore t;
    t.outline(kLake, {{0, 0, 40, 40}, {0, 0, 200, 40}, {0, 0, 200, 200}}, 1);
    t.outline(kLake, {{0, 0, 20, 210}, {0, 0, 60, 210}, {0, 0, 60, 250}, {0, 0, 20, 250}}, 1);
    t.outline(kLake, {{2, 0, 40, 40}, {2, 0, 200, 40}, {2, 0, 200, 200}}, 1);
    t.outline(kRoad, {{5, 0, 40, 40}, {5, 0, 200, 40}}, 0, true);
    const LineTypeTable table = writerTable();
    ASSERT_TRUE(analyse(t, table));
    const Written w = writeAll(t.store, table);
    EXPECT_EQ(w.source.maximumPolygonPoints, 4);
    EXPECT_EQ(w.reporter.printed,
              (std::vector<std::string>{"    Maximum polygon points:  3", "    Maximum polygon points:  4"}));
    // Dots at the first entry of each LOD13 cell written, none for the road's; the colour is
    // 255 less each colour bar / 128.5.
    ASSERT_EQ(w.source.dots.size(), 2u);
    EXPECT_EQ(w.source.dots[0], (MapDot{groupIn(t.store, 0, 0), 59, 39, 72}));
    EXPECT_EQ(w.source.dots[1], (MapDot{groupIn(t.store, 2, 0), 59, 39, 72}));
    EXPECT_FALSE(w.source.cullError);
    EXPECT_EQ(w.source.cullCounter, 1) << "the road's cell, visited last with no piece, restarts the counter";
}

TEST(LwmWriter, LeavesOutACellWhosePiecesJoinInALoop) {
    const LineTypeTable table = writerTable();
    const TestStore t = loopingCell(table);
    const Written w = writeAll(t.store, table);
    EXPECT_TRUE(w.source.cullError);
    EXPECT_EQ(w.source.cullCounter, 2) << "the counter of the last cell, which came out right";
    EXPECT_EQ(linesOf(w.source.text)[13], "  LWMDataAreaDrawPolygons 1,3,1,15,0")
        << "the looping cell is left out and the next one written";
}

// Our stand-in compiler on a copy of the file; its exit status, or nothing when it did not run.
std::optional<int> assemble(const std::filesystem::path& compiler, const std::filesystem::path& source) {
    const std::string program = compiler.string();
    const std::string argument = source.string();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

TEST(LwmWriter, GoldenFilesAssembleWithOurCompiler) {
    const char* build = std::getenv("VT_BUILD_DIR");
    const std::filesystem::path compiler =
        build ? std::filesystem::path(build) / "standins/bglc/bglc.exe" : "";
    if (!build || !std::filesystem::exists(compiler))
        GTEST_SKIP() << "bglc.exe is not built in this tree";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lwm-golden-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const char* name : {"lwm_lake_and_island.asm", "lwm_coast_across_cells.asm",
                             "lwm_seven_polygons.asm", "lwm_63_points.asm"}) {
        const std::filesystem::path copy = folder / name;
        std::filesystem::copy_file(std::filesystem::path(VT_SOURCE_DIR) / "generator/writers/testdata" / name,
                                   copy, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::path bgl = copy;
        bgl.replace_extension(".bgl");
        std::filesystem::remove(bgl);
        EXPECT_EQ(assemble(compiler, copy), 0) << name;
        EXPECT_TRUE(std::filesystem::exists(bgl)) << name;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace varnock
