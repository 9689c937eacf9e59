/*
 * Checks writeLwmCommand from read-in bitmap to written file. A Project fixture sets up a
 * temporary working folder, one lwm line type, every LOD8 cell selected, and a scripted clock
 * reading 100 then 101.5, so every successful run reports 1.5 seconds. The tests cover the golden
 * output and its messages, a write blocked by a folder, when the compile hook runs relative to the
 * other reports, the point-limit and cull-error warnings, and writing only the checked LOD8 box.
 */
#include "generator/shell/lwm_command.h"

#include "generator/model/test_bitmap.h"
#include "generator/model/whole_file.h"
#include "generator/shell/read_in_command.h"
#include "generator/writers/lwm_test_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace varnock {
namespace {

// A project in a fresh working folder: one lake ring across a LOD8 cell border, every LOD8 cell
// written, times 100 and 101.5 seconds for the writer.
struct Project {
    // The padded output name " lakes " is trimmed, so the file is lakes_LWM.asm in the working
    // folder.
    Project() {
        state.settings.main.projectName = "p";
        state.settings.main.workingFolder = folder.path().string();
        state.settings.main.outputFile = " lakes ";
        state.settings.tools.memory = "20000";
        state.settings.lod8.processAll = true;
        state.lineTypes.records[10] = "1050, water, lwm, 35, 7, 3, 3, 0, 0, lake";
        state.clock = std::make_shared<ScriptedClock>(std::initializer_list<double>{100.0, 101.5});
    }

    // readData gets its own reporter and clock, so its messages stay out of p.reporter and it does
    // not consume the scripted 100 and 101.5.
    void readIn(const std::vector<std::string>& rows) {
        folder.write("bitmaps/p.bmp", test::encodeBmp(test::drawBitmap(rows)));
        // Longitude 0, a LOD8 column border, runs through the middle of the bitmap.
        state.settings.main.centreLatitude = "44.9945";
        state.settings.main.centreLongitude = "0";
        state.settings.main.sizeX = "0.02";
        state.settings.main.sizeY = "0.008";
        RecordingReporter r;
        ScriptedClock clock{0, 0};
        ASSERT_TRUE(readData(state, state.workspace, r, clock, *state.random).succeeded()) << r.lastStatus();
    }

    std::filesystem::path written() const { return folder.path() / "lakes_LWM.asm"; }

    bool diagnosed(const std::string& line) const {
        return std::find(reporter.diagnostics.begin(), reporter.diagnostics.end(), line) !=
               reporter.diagnostics.end();
    }

    test::TempFolder folder;
    GeneratorState state;
    RecordingReporter reporter;
};

// A rectangle of L pixels, one pixel wide. With centre longitude 0, the ring crosses a LOD8 column
// border, and the write produces two LOD13 cells.
const std::vector<std::string> kLakeAcrossCells{"............", "..LLLLLLLL..", "..L......L..",
                                                "..L......L..", "..LLLLLLLL..", "............",
                                                "............", "............"};

TEST(LwmCommand, WritesTheFileThenReportsTimeAndCulling) {
    Project p;
    p.readIn(kLakeAcrossCells);
    // A longer file from an earlier run is replaced whole.
    ASSERT_TRUE(writeWholeFile(p.written(), std::string(20000, 'x')));
    ASSERT_TRUE(writeLwmCommand(p.state, p.reporter));
    const auto text = readWholeFile(p.written());
    ASSERT_TRUE(text) << "nothing written at " << p.written();
    EXPECT_EQ(test::goldenDifference(*text, "lwm_read_in_lake.asm"), "");
    EXPECT_EQ(p.reporter.statuses, (std::vector<std::string>{"Finished writing LWM ASM.... 1.5 seconds"}));
    // The cull counter ends at 2 for this ring.
    EXPECT_EQ(p.reporter.diagnostics.back(), "v_pointer:  2  after writing LWM.");
}

TEST(LwmCommand, AFailedWriteClaimsNoSuccessAndCompilesNothing) {
    Project p;
    p.readIn(kLakeAcrossCells);
    // The file's name is taken by a folder, so it cannot be written.
    std::filesystem::create_directory(p.written());
    bool compiled = false;
    // The hooks are braced in order: no drawDot, then a compile hook that records whether it ran.
    EXPECT_FALSE(writeLwmCommand(p.state, p.reporter, {{}, [&] { return compiled = true; }}));
    EXPECT_FALSE(compiled);
    EXPECT_EQ(p.reporter.statuses,
              (std::vector<std::string>{" ************ Could not write " + p.folder.path().string() +
                                        "\\lakes_LWM.asm ****************"}));
    EXPECT_TRUE(p.reporter.diagnostics.empty());
}

TEST(LwmCommand, CompilesBetweenWritingAndTheCullingReport) {
    Project p;
    p.readIn(kLakeAcrossCells);
    std::vector<MapDot> dots;
    // The returned hook checks, at the moment it is called, that the file exists, that the finish
    // message is the last status and that no diagnostics exist yet. This proves the order in
    // writeLwmCommand.
    const auto compile = [](Project& project, bool succeeds) {
        return [&project, succeeds] {
            EXPECT_TRUE(std::filesystem::exists(project.written())) << "compiled before the file was written";
            EXPECT_EQ(project.reporter.lastStatus(), "Finished writing LWM ASM.... 1.5 seconds");
            EXPECT_TRUE(project.reporter.diagnostics.empty()) << "culling reported before the compile";
            return succeeds;
        };
    };
    EXPECT_TRUE(writeLwmCommand(p.state, p.reporter,
                                {[&](const MapDot& d) { dots.push_back(d); }, compile(p, true)}));
    EXPECT_TRUE(p.diagnosed("v_pointer:  2  after writing LWM."));
    EXPECT_EQ(dots.size(), 2u) << "one dot for each LOD13 cell written";

    Project failing;
    failing.readIn(kLakeAcrossCells);
    // A failing compile returns false before the cull line, so the diagnostics stay empty.
    EXPECT_FALSE(writeLwmCommand(failing.state, failing.reporter, {{}, compile(failing, false)}));
    EXPECT_TRUE(failing.reporter.diagnostics.empty()) << "the operation ends at the failed compile";
}

TEST(LwmCommand, WarnsOfTooManyPointsAndOfACullError) {
    using namespace lwm_test;
    const LineTypeTable table = writerTable();
    // ring(318) has one point more than the warning allows. The store is analysed before it is
    // written.
    TestStore big = ring(318);
    ASSERT_TRUE(analyse(big, table, false));
    TestStore looping = loopingCell(table);
    const struct {
        const char* name;
        MapPointStore store;
        std::vector<std::string> statuses;
        std::string diagnostic;
    } cases[] = {
        {"318 points",
         big.store,
         {"Finished writing LWM ASM.... 1.5 seconds", "Warning! 317 point limit exceeded (318)"},
         "v_pointer:  2  after writing LWM."},
        {"a looping cell",
         looping.store,
         {"Finished writing LWM ASM.... 1.5 seconds",
          "****************  Cull error - check bitmap for errors  *******************   2"},
         "v_pointer:  2  after writing LWM."},
    };
    // These projects skip readIn, and the table and store are assigned directly. Both cases still
    // write the file and return true.
    for (const auto& c : cases) {
        Project p;
        p.state.lineTypes = table;
        p.state.store = c.store;
        EXPECT_TRUE(writeLwmCommand(p.state, p.reporter)) << c.name << ": a warning is no failure";
        EXPECT_EQ(p.reporter.statuses, c.statuses) << c.name;
        EXPECT_EQ(p.reporter.diagnostics, std::vector<std::string>{c.diagnostic}) << c.name;
        EXPECT_TRUE(std::filesystem::exists(p.written())) << c.name;
    }
}

TEST(LwmCommand, WritesTheCheckedBoxesWithoutProcessAll) {
    Project p;
    p.readIn(kLakeAcrossCells);
    p.state.settings.lod8.processAll = false;
    p.state.settings.lod8.squares = {};
    // Only box 1 is checked, with PROCESS ALL off. The output keeps Cell_384_128's index entry and
    // has no Cell_383_128.
    p.state.settings.lod8.squares[1] = true; // the second cell only
    ASSERT_TRUE(writeLwmCommand(p.state, p.reporter));
    const std::string text = readWholeFile(p.written()).value_or("");
    EXPECT_EQ(text.find("Cell_383_128"), std::string::npos);
    EXPECT_NE(text.find("  LWMIndexEntry  Cell_384_128,LWMStart,datamark_0,datamark_1\r\n"),
              std::string::npos);
}

} // namespace
} // namespace varnock
