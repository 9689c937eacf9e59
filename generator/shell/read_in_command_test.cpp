/*
 * Checks the mapping from panel text to read-in parameters and a full readData on a bitmap written
 * to a temporary folder. The first test traces clamping, unchecked reductions, scale division,
 * trimming and path building. The second test reads a 7 x 5 bitmap, checks the IMAGE SIZE boxes
 * and store size, and then reads a missing project. That second read must report the searched path
 * and leave the earlier size in place.
 */
#include "generator/shell/read_in_command.h"

#include "generator/model/test_bitmap.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// Fields not set here keep their ProjectSettings defaults, so the frame values come from
// positionFrame applied to the default Main panel.
TEST(ReadInCommand, TakesTheParametersFromThePanels) {
    ProjectSettings s;
    s.main.projectName = " lakes ";
    s.main.workingFolder = "/tmp/work";
    s.main.reduceLwm = true;
    s.main.reduceLwmFactor = "3";
    s.main.reduceVtp = false;
    s.main.reduceVtpFactor = "4";
    s.main.searchRadiusLwm = "2.5"; // rounded half to even
    s.main.searchRadiusVtp = "7";
    s.main.readInLeft = "5";
    s.main.readInRight = "99999"; // beyond 16 bits: held at 32767 before the bitmap clamps it
    s.main.islands = true;
    s.main.bmpElev = true;
    s.main.autoFill = true;
    s.main.autoCull = false;
    s.tools.memory = "250000";
    s.elevation.scale = "510";
    s.editor.noVtpColour = "blue";
    s.objects.cull = true;
    s.terrain.projectName = "hills";
    const ReadInParameters p = readInParameters(s);
    EXPECT_EQ(p.trace.lwmReduction, 3);
    // The factor is 4, but the box is unchecked, so the reduction is 0.
    EXPECT_EQ(p.trace.vtpReduction, 0);
    EXPECT_EQ(p.trace.lwmSearchRadius, 2);
    EXPECT_EQ(p.trace.vtpSearchRadius, 7);
    EXPECT_TRUE(p.trace.islands);
    EXPECT_TRUE(p.trace.bmpElev);
    EXPECT_EQ(p.box, (ReadInBox{5, 32767, 0, 32767}));
    EXPECT_EQ(p.memory, 250000);
    EXPECT_EQ(p.frame.centreLatitude, 10);
    EXPECT_EQ(p.frame.centreLongitude, 40);
    EXPECT_EQ(p.frame.sizeX, 1.1743);
    // 510 / 255 = 2.
    EXPECT_EQ(p.elevationFrame.scale, 2);
    EXPECT_TRUE(p.autoFill);
    EXPECT_FALSE(p.autoCull);
    EXPECT_TRUE(p.objectCulling);
    EXPECT_EQ(p.noVtpColour, "blue");
    // The name is trimmed and the backslashes become separators of this machine.
    EXPECT_EQ(p.bitmap, std::filesystem::path("/tmp/work/bitmaps/lakes.bmp"));
    // The shown form keeps the backslashes exactly as they were typed into the path.
    EXPECT_EQ(p.elevationFiles.primaryShown, "/tmp/work\\bitmaps\\lakes_elev.bmp");
    EXPECT_EQ(p.elevationFiles.fallback, std::filesystem::path("/tmp/work/terrain/hills/terrain.bmp"));
}

TEST(ReadInCommand, ReadsTheProjectBitmapAndFillsTheImageSizeBoxes) {
    test::TempFolder folder;
    // The bitmap is 7 pixels wide and 5 high, with one 3 x 3 ring of line type L.
    folder.write("bitmaps/p.bmp", test::encodeBmp(test::drawBitmap({".......", ".LLL...", ".L.L...", ".LLL...",
                                                                    "......."})));
    GeneratorState state;
    state.settings.main.projectName = "p";
    state.settings.main.workingFolder = folder.path().string();
    state.settings.tools.memory = "20000";
    state.lineTypes.records[10] = "1050, water, lwm, 35, 7, 3, 3, 0, 0, lake";
    ReadInWorkspace workspace;
    RecordingReporter reporter;
    ScriptedClock clock{0};
    SeededRandomSource random;
    const ReadInResult r = readData(state, workspace, reporter, clock, random);
    ASSERT_TRUE(r.succeeded()) << reporter.lastStatus();
    EXPECT_EQ(state.settings.main.imageWidth, "7");
    EXPECT_EQ(state.settings.main.imageHeight, "5");
    // The read still succeeds; the size message is the last status, not a failure.
    EXPECT_EQ(reporter.lastStatus(), " ********* Bitmap size error ********** - suggest resizing to  8,  6");
    EXPECT_EQ(r.polygons, 1);
    // The store's capacity comes from the Tools panel's memory box.
    EXPECT_EQ(state.store.capacity(), 20000);

    state.settings.main.projectName = "missing";
    EXPECT_EQ(readData(state, workspace, reporter, clock, random).outcome, ReadInOutcome::FileNotFound);
    EXPECT_EQ(reporter.lastStatus(), "File not found! " + folder.path().string() + "\\bitmaps\\missing.bmp -> " +
                                         (folder.path() / "bitmaps/missing.bmp").string());
    // sizeKnown is false for a missing file, so the width from the first read stays.
    EXPECT_EQ(state.settings.main.imageWidth, "7");
}

} // namespace
} // namespace varnock
