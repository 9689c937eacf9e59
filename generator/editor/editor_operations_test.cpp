/*
 * Checks the batch editor operations from file to file. The first test draws a flawed coast,
 * writes it as a BMP and confirms that read-in meets fatal breaks in it; it then loads, repairs,
 * checks, closes the border ends with bitmap edges, saves, and requires the saved file to read in
 * with no fatal break. The second test checks that every operation but loading refuses to run
 * while no bitmap is loaded, leaves the shared message on the status line and writes no file.
 */
#include "generator/editor/editor_operations.h"

#include "generator/editor/editor_test_bitmap.h"
#include "generator/tracing/read_in.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varnock {
namespace {

// A lake drawn with square corners, a one-pixel stub on the top border, a stray pixel, a gap of
// two pixels in its bottom side, and a stretch of coast (index 11) cut off by the bottom right
// corner of the bitmap.
std::vector<std::string> messyCoast() {
    // 16 rows of 24 background pixels.
    std::vector<std::string> rows(16, std::string(24, '.'));
    // The lake's top side lies on row 2 and its bottom side on row 11, both from column 3 to 18;
    // the bottom side skips columns 9 and 10, which makes the two-pixel gap.
    for (int x = 3; x <= 18; ++x) {
        rows[2][static_cast<std::size_t>(x)] = 'L';
        if (x != 9 && x != 10)
            rows[11][static_cast<std::size_t>(x)] = 'L';
    }
    // The left and right sides fill rows 3 to 10 in columns 3 and 18, so each corner pixel also
    // touches a side pixel diagonally.
    for (std::size_t y = 3; y <= 10; ++y)
        rows[y][3] = rows[y][18] = 'L';
    // (12, 0) has no lake pixel among its neighbours on row 1.
    rows[0][12] = 'L';
    // The stray pixel sits inside the lake at (10, 6), away from every side.
    rows[6][10] = 'L';
    // A diagonal from (23, 12) to (20, 15): each end lies on the bitmap's edge and has only one
    // neighbour, so these are the two errors the check below still expects after the repair.
    rows[12][23] = rows[13][22] = rows[14][21] = rows[15][20] = 'M';
    return rows;
}

// Read-in of a bitmap file with no break search, so that every break it meets is fatal.
std::vector<std::string> fatalBreaks(const std::filesystem::path& bitmap) {
    ReadInParameters p;
    p.memory = 20000;
    p.frame = {10, 40, 0.07, 0.05};
    p.box = {0, 32767, 0, 32767};
    p.bitmap = bitmap;
    MapPointStore store(20000);
    LineTypeTable table = test::tracingTable();
    ReadInWorkspace workspace;
    RecordingReporter reporter;
    ScriptedClock clock{0.0};
    SeededRandomSource random;
    const ReadInResult r = readIn(p, store, table, workspace, {}, reporter, clock, random);
    // The fatal list means something only if read-in ran to the end; on failure the last status
    // line says why.
    EXPECT_TRUE(r.succeeded()) << reporter.lastStatus();
    std::vector<std::string> fatal;
    // Only diagnostics that start with the fatal-break prefix are kept, so warnings and progress
    // lines cannot fail the test.
    std::copy_if(
        reporter.diagnostics.begin(), reporter.diagnostics.end(), std::back_inserter(fatal),
        [](const std::string& line) { return line.starts_with("****** Fatal line break found at "); });
    return fatal;
}

TEST(EditorOperations, RepairedCoastReadsInWithoutFatalBreaks) {
    test::TempFolder folder;
    const EditorFile input{folder.write("bitmaps/coast.bmp", test::encodeBmp(test::drawBitmap(messyCoast()))),
                           "bitmaps\\coast.bmp"};
    // The drawn bitmap must fail on its own, or a clean read-in at the end would prove nothing
    // about the repair.
    ASSERT_FALSE(fatalBreaks(input.path).empty()) << "the bitmap as drawn does not trace";

    EditorState editor;
    LineTypeTable table = test::tracingTable();
    RecordingReporter reporter;
    ScriptedClock clock{0.0};
    const EditorFile output{folder.path() / "bitmaps" / "clean.bmp", "bitmaps\\clean.bmp"};
    ASSERT_TRUE(loadBitmapOperation(editor, table, input, "red", reporter));
    ASSERT_TRUE(repairOperation(editor, table, {{}, 6}, clock, reporter));
    RecordingReporter check;
    // The check gets its own reporter, so its diagnostics can be compared exactly without the
    // operations' own lines.
    checkBitmap(editor.bitmap, table, check);
    const std::string end =
        "    Break or redundant point detected: Left-click to add point, right-click to delete point.";
    EXPECT_EQ(check.diagnostics,
              (std::vector<std::string>{" Bitmap X, Y:  23,  12   Colour index:  11" + end,
                                        " Bitmap X, Y:  20,  15   Colour index:  11" + end}))
        << "only the coast's ends on the border are left for BITMAP EDGES";
    // With the border ends as the only errors left, BITMAP EDGES is what closes them before
    // saving.
    ASSERT_TRUE(bitmapEdgesOperation(editor, table, false, "red", reporter));
    ASSERT_TRUE(saveBitmapOperation(editor, output, reporter));
    EXPECT_TRUE(reporter.diagnostics.empty()) << reporter.diagnostics.front();
    // The saved file is read back from disk, so this covers both the repaired pixels and the save.
    EXPECT_EQ(fatalBreaks(output.path), std::vector<std::string>{});
}

TEST(EditorOperations, NothingRunsWithoutABitmap) {
    EditorState editor;
    LineTypeTable table = test::tracingTable();
    RecordingReporter reporter;
    ScriptedClock clock{0.0};
    SeededRandomSource random;
    // Every operation below gets a freshly made editor state, so each should refuse at once.
    EXPECT_FALSE(checkOperation(editor, table, reporter));
    EXPECT_FALSE(repairOperation(editor, table, {}, clock, reporter));
    EXPECT_FALSE(unsolidOperation(editor, reporter));
    EXPECT_FALSE(makeRoadsOperation(editor, 30, reporter));
    EXPECT_FALSE(bridgesOperation(editor, table, {}, BridgeScanMode::List, random, clock, reporter));
    EXPECT_FALSE(saveBitmapOperation(editor, {"unused.bmp", "unused.bmp"}, reporter));
    // Each refusal leaves the same message, so the last one seen is kNoEditorBitmapMessage.
    EXPECT_EQ(reporter.lastStatus(), kNoEditorBitmapMessage);
    // The relative name would land in the working folder, so the save must have refused before it
    // wrote anything.
    EXPECT_FALSE(std::filesystem::exists("unused.bmp"));
}

} // namespace
} // namespace varnock
