/*
 * Tests WRITE VTP end to end. A Project fixture reads a drawn bitmap into the store in a fresh
 * folder, then the command's file is compared with a golden file and its status lines are checked.
 * The failure case blocks the target path with a folder and checks both the message and what is
 * left behind.
 */
#include "generator/shell/vtp_command.h"

#include "generator/model/test_bitmap.h"
#include "generator/model/whole_file.h"
#include "generator/shell/read_in_command.h"
#include "generator/writers/vtp_test_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace varnock {
namespace {

// A project in a fresh working folder, every LOD8 cell written, times 100 and 101.5 seconds for
// the writer.
struct Project {
    Project() {
        state.settings.main.projectName = "p";
        state.settings.main.workingFolder = folder.path().string();
        // The spaces show that the base name is trimmed: the file written is roads_VTP.asm.
        state.settings.main.outputFile = " roads ";
        state.settings.tools.memory = "20000";
        state.settings.lod8.processAll = true;
        state.lineTypes.records[20] = "1158, land, vtp, 24, 0, 3, 9, 0, 0, road";
        state.lineTypes.records[21] = "1062, water, both, 40, 0, 3, 5, 0, 0, lake shore";
        // The writer's clock gives 100 at the start and 101.5 at the finish, which makes the 1.5
        // seconds in the expected status.
        state.clock = std::make_shared<ScriptedClock>(std::initializer_list<double>{100.0, 101.5});
    }

    void readIn(const std::vector<std::string>& rows) {
        folder.write("bitmaps/p.bmp", test::encodeBmp(test::drawBitmap(rows)));
        state.settings.main.centreLatitude = "44.9945";
        state.settings.main.centreLongitude = "0.2";
        state.settings.main.sizeX = "0.02";
        state.settings.main.sizeY = "0.008";
        RecordingReporter r;
        // Read-in gets a clock of its own, so it does not use up the two times scripted for the
        // writer.
        ScriptedClock clock{0, 0};
        ASSERT_TRUE(readData(state, state.workspace, r, clock, *state.random).succeeded()) << r.lastStatus();
    }

    std::filesystem::path written() const { return folder.path() / "roads_VTP.asm"; }

    test::TempFolder folder;
    GeneratorState state;
    RecordingReporter reporter;
};

// A road cut by three no-VTP pixels, and a lake shore that goes to both files.
const std::vector<std::string> kRoadAndShore{"................", ".RRRRRXXXRRRRRR.", "................",
                                             "..SSSSSSSS......", "..S......S......", "..S......S......",
                                             "..SSSSSSSS......", "................"};

TEST(VtpCommand, WritesTheReadInStoreThenReportsTheTime) {
    Project p;
    p.readIn(kRoadAndShore);
    ASSERT_TRUE(writeVtpCommand(p.state, p.reporter));
    const auto text = readWholeFile(p.written());
    ASSERT_TRUE(text) << "nothing written at " << p.written();
    vtp_test::expectGolden(*text, "vtp_read_in.asm");
    // The only status is the timing line; a successful write adds no others.
    EXPECT_EQ(p.reporter.statuses, (std::vector<std::string>{"Finished writing VTP ASM.... 1.5 seconds"}));
}

TEST(VtpCommand, AFailedWriteIsReportedInsteadOfFinished) {
    Project p;
    p.readIn(kRoadAndShore);
    // A folder where the file should go cannot be replaced by it.
    std::filesystem::create_directory(p.written());
    int dots = 0;
    // The dot hook counts calls, to show that dots are drawn even though the commit fails.
    EXPECT_FALSE(writeVtpCommand(p.state, p.reporter, {[&](const MapDot&) { ++dots; }}));
    EXPECT_EQ(p.reporter.statuses,
              (std::vector<std::string>{" ************ Could not write " + p.folder.path().string() +
                                        "\\roads_VTP.asm ****************"}));
    // The folder is still there: a failed commit leaves whatever was at the path.
    EXPECT_TRUE(std::filesystem::is_directory(p.written()));
    EXPECT_GT(dots, 0) << "the map still shows what was written into the text";
}

} // namespace
} // namespace varnock
