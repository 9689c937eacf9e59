/*
 * Checks the repair passes and the whole bitmap repair on small bitmaps written as rows of
 * letters, built with editorBitmapOf and read back with rowsOf. The first test runs cornerPass,
 * edgeCornerPass and borderStubPass over before-and-after tables. The other tests share the Repair
 * fixture, which holds the editor state, the tracing table, the settings, a scripted clock and a
 * recording reporter. They drive repairBitmap or repairBitmapUnattended and then check how the
 * repair ended, the breaks it listed, the view it handed on, the status text and the rows left in
 * the bitmap.
 */
#include "generator/editor/bitmap_repair.h"

#include "generator/editor/editor_test_bitmap.h"
#include "generator/editor/repair_passes.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

using test::editorBitmapOf;
using test::rowsOf;

TEST(RepairPasses, CornersAndStubsGoDiagonalStepsStay) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    // cornerPass takes the corner pixel out of an L-shaped step and leaves a plain diagonal.
    // Diagonal steps, corners that a branch hangs on, and grey blocks come through unchanged.
    const Case corners[] = {
        {"L-shaped step",
         {".....", ".L...", ".LL..", "..L..", "....."},
         {".....", ".L...", "..L..", "..L..", "....."}},
        {"diagonal step",
         {".....", ".L...", "..L..", "...L.", "....."},
         {".....", ".L...", "..L..", "...L.", "....."}},
        // Taking the corner out would cut the branch going south-west off the line.
        {"corner a branch hangs on",
         {"......", "..L...", "..LL..", ".L....", "......"},
         {"......", "..L...", "..LL..", ".L....", "......"}},
        {"grey block",
         {".....", ".GG..", ".GG..", ".....", "....."},
         {".....", ".GG..", ".GG..", ".....", "....."}},
    };
    for (const Case& c : corners) {
        SCOPED_TRACE(c.name);
        EditorBitmap b = editorBitmapOf(c.before);
        RecordingReporter reporter;
        // The pass works only within the box that clampReadInBox gives for a default box and this
        // bitmap's size.
        cornerPass(b, clampReadInBox({}, b.width(), b.height()), reporter);
        EXPECT_EQ(rowsOf(b), c.after);
    }

    // edgeCornerPass clears a corner lying on the left column, such as (0, 2), or on the top row,
    // such as (2, 0). A shape in the bitmap's own corner stays as it is.
    const Case edges[] = {
        {"left column",
         {".....", "L....", "LL...", ".L...", "....."},
         {".....", "L....", ".L...", ".L...", "....."}},
        {"top row",
         {".LL..", "..L..", "..L..", ".....", "....."},
         {".L...", "..L..", "..L..", ".....", "....."}},
        {"corners of the bitmap are left",
         {"LL...", "L....", ".....", ".....", "....."},
         {"LL...", "L....", ".....", ".....", "....."}},
    };
    for (const Case& c : edges) {
        SCOPED_TRACE(c.name);
        EditorBitmap b = editorBitmapOf(c.before);
        RecordingReporter reporter;
        edgeCornerPass(b, reporter);
        EXPECT_EQ(rowsOf(b), c.after);
    }

    // borderStubPass clears a lone pixel on the top row. It keeps a line that runs onto the
    // border, and it keeps the road pixel at the right edge.
    const Case stubs[] = {
        {"stub on the top row",
         {"..L..", ".....", ".L...", ".....", "....."},
         {".....", ".....", ".L...", ".....", "....."}},
        {"line running onto the border",
         {"..L..", "...L.", "...L.", ".....", "....."},
         {"..L..", "...L.", "...L.", ".....", "....."}},
        {"road stub",
         {".....", ".....", "....R", ".....", "....."},
         {".....", ".....", "....R", ".....", "....."}},
    };
    for (const Case& c : stubs) {
        SCOPED_TRACE(c.name);
        EditorBitmap b = editorBitmapOf(c.before);
        LineTypeTable table = test::tracingTable();
        // borderStubPass takes its targets from an IndexTargets built on the tracing table, not
        // from the table itself.
        IndexTargets targets(table);
        borderStubPass(b, targets);
        EXPECT_EQ(rowsOf(b), c.after);
    }
}

// A lake whose bottom side has a gap of three pixels: from (9, 5) the nearest unvisited pixel of
// the lake is (5, 5), four pixels away.
const std::vector<std::string> kGap{"................", "..LLLLLLLLLLLL..", ".L............L.",
                                    ".L............L.", ".L............L.", "..LLLL...LLLLL..",
                                    "................", "................"};

// run goes through the whole EditorState, so it can change the editing flag. runUnattended gets
// only the bitmap. The search radius defaults to 6, which is wider than the four-pixel gap in
// kGap.
struct Repair {
    explicit Repair(const std::vector<std::string>& rows, int radius = 6) {
        editor.bitmap = editorBitmapOf(rows);
        settings.searchRadius = radius;
    }
    RepairResult run() { return repairBitmap(editor, table, settings, clock, reporter); }
    RepairResult runUnattended() {
        return repairBitmapUnattended(editor.bitmap, table, settings, clock, reporter);
    }

    EditorState editor;
    LineTypeTable table = test::tracingTable();
    RepairSettings settings;
    // The two readings differ by 1.234 seconds, which the status text shows as 1.23 seconds.
    ScriptedClock clock{100.0, 101.234};
    RecordingReporter reporter;
};

// With radius 6 the gap from (9, 5) to (5, 5) is bridged. Row 5 becomes solid from column 2 to
// column 13, the stray pixel at (8, 7) is cleared, and one polygon is left, which checkBitmap then
// passes with 0 errors.
TEST(BitmapRepair, BridgesABreakWithinTheRadiusAndReportsTheTime) {
    Repair r(kGap);
    r.editor.bitmap.set(8, 7, 10); // an isolated pixel of the lake's colour
    const RepairResult result = r.run();
    EXPECT_EQ(result.end, RepairEnd::Finished);
    EXPECT_EQ(result.polygons, 1);
    EXPECT_EQ(rowsOf(r.editor.bitmap)[5], "..LLLLLLLLLLLL..");
    EXPECT_EQ(rowsOf(r.editor.bitmap)[7], "................");
    EXPECT_EQ(r.reporter.lastStatus(), "  Finished repairing bitmap.   Repair time: 1.23 seconds");
    // The printed line and the status line hold the same words with different spacing.
    EXPECT_EQ(r.reporter.printed.back(), "         Finished repairing bitmap. Repair time: 1.23 seconds");
    EXPECT_FALSE(r.editor.editing);

    LineTypeTable table = test::tracingTable();
    RecordingReporter check;
    EXPECT_EQ(checkBitmap(r.editor.bitmap, table, check), 0) << check.diagnostics.front();
}

// A radius of 3 does not reach across the four-pixel gap, so the repair stops at the break.
TEST(BitmapRepair, ABreakBeyondTheRadiusHandsOverToTheErrorSearch) {
    Repair r(kGap, 3);
    const RepairResult result = r.run();
    EXPECT_EQ(result.end, RepairEnd::UnrepairableBreak);
    ASSERT_EQ(result.breaks.size(), 1u);
    EXPECT_EQ(result.breaks[0], (UnrepairedBreak{{9, 5}, 10}));
    // Each offset moves by the break's coordinate times the pixel size of 100: 9 × 100 = 900 and 5
    // × 100 = 500.
    EXPECT_EQ(result.view, (BitmapPlacement{8100 - 900, 2675 - 500, 100}));
    EXPECT_NE(std::find(r.reporter.statuses.begin(), r.reporter.statuses.end(),
                        "   Could not repair break at 9,  5"),
              r.reporter.statuses.end());
    // A stop at an unrepairable break leaves editing on for the error search.
    EXPECT_TRUE(r.editor.editing);
    ASSERT_TRUE(result.search && result.search->error);
    EXPECT_EQ(result.search->error->pixel, (Pixel{5, 5})) << "the search starts 10 rows above the break";
    EXPECT_EQ(rowsOf(r.editor.bitmap), kGap) << "nothing was drawn across the gap";
}

TEST(BitmapRepair, UnattendedListsEveryBreakAndGoesOn) {
    // The trace from the lake's top left corner stops at one end of the gap; the repair goes on
    // with the rest of the outline, whose trace stops at the other end.
    Repair r(kGap, 3);
    // Unattended, the repair does not stop at a break. It lists each end of the gap as a
    // diagnostic with colour index 10, and it still ends Finished.
    const RepairResult result = r.runUnattended();
    EXPECT_EQ(result.end, RepairEnd::Finished);
    EXPECT_EQ(r.reporter.diagnostics, (std::vector<std::string>{
                                          "   Could not repair break at 9,  5   Colour index:  10",
                                          "   Could not repair break at 5,  5   Colour index:  10",
                                      }));
    EXPECT_EQ(r.reporter.lastStatus(), "  Finished repairing bitmap.   Repair time: 1.23 seconds");
}

TEST(BitmapRepair, APixelThatCannotContinueIsNeverBridgedOntoItself) {
    // The no-VTP pixel counts the island beside it as a neighbour but cannot follow it.
    Repair r({"....", ".XI.", "....", "...."});
    const RepairResult result = r.runUnattended();
    EXPECT_EQ(result.breaks, (std::vector<UnrepairedBreak>{{{1, 1}, 251}, {{2, 1}, 254}}));
    EXPECT_EQ(rowsOf(r.editor.bitmap)[1], ".XI.");
}

TEST(BitmapRepair, NoVtpSectionsAreFollowedNotBridged) {
    std::vector<std::string> rows = kGap;
    // Columns 4 to 11 of the bottom side become X pixels, so the outline is closed through no-VTP
    // pixels instead of by a gap.
    rows[5] = "..LLXXXXXXXXLL..";
    Repair r(rows, 3);
    // The trace follows the X section, so even with radius 3 the repair finishes without drawing
    // anything.
    EXPECT_EQ(r.run().end, RepairEnd::Finished);
    EXPECT_EQ(rowsOf(r.editor.bitmap), rows);
}

TEST(BitmapRepair, ABitmapWithoutLwmLinesSaysSo) {
    // The bitmap holds only a road line, so no LWM polygon can be traced.
    Repair r({"........", ".RRRRR..", "........", "........"});
    const RepairResult result = r.run();
    EXPECT_EQ(result.end, RepairEnd::NoPolygons);
    EXPECT_EQ(r.reporter.lastStatus(),
              " No LWM polygons were found - suggest checking line assignments on Line Types panel.");
    EXPECT_EQ(r.reporter.printed.back(),
              "No LWM polygons were found - suggest checking line assignments on Line Types panel.");
}

} // namespace
} // namespace varnock
