/*
 * Tests the error rule case by case, the handling of index 0, the interactive search through
 * SEARCH, NEXT and SKIP up to the end of the run, the completion box of a clean bitmap, the EDIT
 * and EXIT buttons, and the batch check. The bitmaps are drawn as text rows with the editor
 * legend.
 */
#include "generator/editor/error_search.h"

#include "generator/editor/editor_test_bitmap.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// A fresh bitmap, table and rule for each call, so no cached index survives from one case to the
// next.
std::optional<ErrorKind> errorOf(const std::vector<std::string>& rows, Pixel p) {
    const EditorBitmap b = test::editorBitmapOf(rows);
    LineTypeTable table = test::tracingTable();
    ErrorRule rule(b, table);
    return rule.errorAt(p.x, p.y);
}

TEST(ErrorRule, ReportsWhatReadInCannotTrace) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Pixel pixel;
        std::optional<ErrorKind> error;
    };
    // In "XXR" the middle X counts only the other X, since the road does not count beside it, so
    // it is a break. A road pixel with three neighbours raises nothing because roads are not
    // examined at all. In "RNR" the roads do not count beside the node. The L-shaped step at (1,
    // 1) counts three neighbours: (1, 0), (2, 1) and (2, 2).
    const Case cases[] = {
        {"isolated point", {".....", "..L..", "....."}, {2, 1}, ErrorKind::IsolatedPoint},
        {"end of a broken line", {".....", ".LL..", "....."}, {2, 1}, ErrorKind::BreakOrRedundant},
        {"L-shaped step in a line", {".L...", ".LL..", "..L.."}, {1, 1}, ErrorKind::TooManyPoints},
        {"line pixel with no-VTP neighbours", {".....", "XLX..", "....."}, {1, 1}, std::nullopt},
        {"no-VTP pixel between its lake and another", {".....", "LXM..", "....."}, {1, 1}, std::nullopt},
        {"no-VTP pixel beside a road", {".....", "XXR..", "....."}, {1, 1}, ErrorKind::BreakOrRedundant},
        {"adjacent node points", {".....", ".NN..", "....."}, {1, 1}, ErrorKind::AdjacentNodes},
        {"node point on a road", {".....", "RNR..", "....."}, {1, 1}, std::nullopt},
        {"road pixel with three neighbours", {".R...", "RRR..", "....."}, {1, 1}, std::nullopt},
        {"grey pixel", {".....", "..G..", "....."}, {2, 1}, std::nullopt},
        {"line end on the border counts only pixels inside",
         {"L....", "L....", "....."},
         {0, 0},
         ErrorKind::BreakOrRedundant},
    };
    for (const Case& c : cases) {
        // Names the failing case in the message, since the loop shares one EXPECT.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf(c.rows, c.pixel), c.error);
    }
}

TEST(ErrorRule, IndexZeroIsBackgroundWhateverItsColour) {
    EditorBitmap b = test::editorBitmapOf({"......", "..LL..", ".L..L.", "..LL..", "......", "......"});
    // Only the palette entry changes; the rule goes by index, so the ring must still pass.
    b.setPaletteEntry(0, {0, 0, 120}); // a dark blue background
    LineTypeTable table = test::tracingTable();
    RecordingReporter reporter;
    EXPECT_EQ(checkBitmap(b, table, reporter), 0);
    // Row 0 of the line-type table must stay empty after the check.
    EXPECT_EQ(table.records[0], "") << "no road record stored for index 0";
}

// A lake with a break below (4, 3), and an isolated point at (8, 1).
const std::vector<std::string> kFaults{"............", "..LL....L...", ".L..L.......", ".L..L.......",
                                       "..L.........", "............", "............", "............"};

struct Search {
    Search() { editor.bitmap = test::editorBitmapOf(kFaults); }
    EditorState editor;
    LineTypeTable table = test::tracingTable();
    RecordingReporter reporter;
    // The view SEARCH saves; the end of the run must give it back.
    const BitmapPlacement shown{300, 400, 20};
};

TEST(ErrorSearch, ReportsErrorsOneByOneAndEndsTheRun) {
    Search s;
    SearchOutcome o = startErrorSearch(s.editor, s.table, s.shown, s.reporter);
    ASSERT_TRUE(o.error);
    // (8, 1) comes first because the lake pixels earlier on row 1, (2, 1) and (3, 1), each have
    // two neighbours.
    EXPECT_EQ(o.error->pixel, (Pixel{8, 1}));
    EXPECT_EQ(o.error->colour, 10);
    EXPECT_EQ(o.view, (BitmapPlacement{8100 - 800, 2675 - 100, 100}));
    EXPECT_TRUE(o.guideStrokes);
    EXPECT_EQ(o.panel, FloatingPanel::Show);
    EXPECT_EQ(s.reporter.lastStatus(), " Bitmap X, Y:  8,  1    Isolated point: Right-click to delete.");
    EXPECT_EQ(s.reporter.printed.back(), "       Bitmap X, Y:  8,  1   Colour index:  10");
    // 1 - 5, the row of the error minus five.
    EXPECT_EQ(s.editor.search.startRow, -4);

    s.editor.bitmap.set(8, 1, 0); // the user deletes it
    // The negative start row is clamped to 0, so the whole bitmap is scanned again.
    o = searchNextError(s.editor, s.table, s.reporter);
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->pixel, (Pixel{4, 3}));
    EXPECT_EQ(s.reporter.lastStatus(),
              " Bitmap X, Y:  4,  3    Break or redundant point detected: Left-click to "
              "add point, right-click to delete point.");

    // With (3, 4) set, (4, 3), (3, 4) and (2, 4) each have two neighbours and the lake is clean.
    s.editor.bitmap.set(3, 4, 10); // and closes the break
    o = searchNextError(s.editor, s.table, s.reporter);
    EXPECT_FALSE(o.error);
    EXPECT_FALSE(s.editor.editing);
    EXPECT_EQ(o.panel, FloatingPanel::Hide);
    EXPECT_EQ(o.view, s.shown) << "the view saved by SEARCH comes back";
    // Errors were counted in this run, so the run ends with the count instead of the box.
    EXPECT_FALSE(o.completionBox);
    EXPECT_EQ(s.reporter.lastStatus(), "   Search for errors completed -  2 errors found.");
    EXPECT_EQ(s.reporter.diagnostics.back(), s.reporter.lastStatus());

    o = searchNextError(s.editor, s.table, s.reporter);
    // The previous search turned editing off.
    EXPECT_FALSE(o.ran) << "the run has ended, so NEXT looks no more";
}

TEST(ErrorSearch, SkipPassesOverAnErrorLeftAlone) {
    Search s;
    s.editor.bitmap.set(10, 1, 10); // a second isolated point on the same row
    startErrorSearch(s.editor, s.table, s.shown, s.reporter);
    // SKIP resumes at column 9 of row 1 and finds the second isolated point.
    SearchOutcome o = skipError(s.editor, s.table, s.reporter);
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->pixel, (Pixel{10, 1}));
    EXPECT_EQ(s.editor.search.startRow, 1) << "the next search starts on the row SKIP stopped at";
    // The next SKIP resumes at column 11 of row 1, so the next error is on row 3.
    o = skipError(s.editor, s.table, s.reporter);
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->pixel, (Pixel{4, 3}));
    o = skipError(s.editor, s.table, s.reporter);
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->pixel, (Pixel{2, 4}));
    o = skipError(s.editor, s.table, s.reporter);
    EXPECT_FALSE(o.error);
    // 8 is the bitmap's height, set because nothing was found; the count of 4 covers (8, 1), (10,
    // 1), (4, 3) and (2, 4).
    EXPECT_EQ(s.editor.search.startRow, 8);
    EXPECT_EQ(s.reporter.lastStatus(), "   Search for errors completed -  4 errors found.");
}

TEST(ErrorSearch, ACleanBitmapGetsTheCompletionBox) {
    EditorState editor;
    editor.bitmap = test::editorBitmapOf({"......", "..LL..", ".L..L.", "..LL..", "......", "......"});
    LineTypeTable table = test::tracingTable();
    RecordingReporter reporter;
    // The ring is clean, so the first search already ends the run with the completion box.
    const SearchOutcome o = startErrorSearch(editor, table, {}, reporter);
    EXPECT_TRUE(o.ran);
    EXPECT_TRUE(o.completionBox);
    EXPECT_EQ(reporter.lastStatus(), "   Edit run completed. No errors found.");

    EXPECT_EQ(checkBitmap(editor.bitmap, table, reporter), 0);
    // The batch check uses the same no-errors text as the interactive run.
    EXPECT_EQ(reporter.lastStatus(), "   Edit run completed. No errors found.");
}

TEST(ErrorSearch, EditAndExitSwitchEditing) {
    EditorState editor;
    RecordingReporter reporter;
    const EditButtonOutcome edit = editButton(editor, reporter);
    EXPECT_TRUE(editor.editing);
    EXPECT_TRUE(edit.clearAutoJump);
    EXPECT_EQ(edit.panel, FloatingPanel::Show);
    EXPECT_EQ(reporter.lastStatus(), " Edit mode.");
    EXPECT_EQ(exitButton(editor, reporter).panel, FloatingPanel::Hide);
    EXPECT_FALSE(editor.editing);
    EXPECT_EQ(reporter.lastStatus(), " Edit mode cancelled.");
}

TEST(ErrorSearch, TheBatchCheckListsEveryError) {
    const EditorBitmap b = test::editorBitmapOf(kFaults);
    LineTypeTable table = test::tracingTable();
    RecordingReporter reporter;
    // The same three errors as the interactive search, listed in row order with their colour
    // index.
    EXPECT_EQ(checkBitmap(b, table, reporter), 3);
    const std::string breakMessage =
        "    Break or redundant point detected: Left-click to add point, right-click to delete point.";
    EXPECT_EQ(reporter.diagnostics,
              (std::vector<std::string>{
                  " Bitmap X, Y:  8,  1   Colour index:  10    Isolated point: Right-click to delete.",
                  " Bitmap X, Y:  4,  3   Colour index:  10" + breakMessage,
                  " Bitmap X, Y:  2,  4   Colour index:  10" + breakMessage,
              }));
    EXPECT_EQ(reporter.lastStatus(), "   Search for errors completed -  3 errors found.");
}

} // namespace
} // namespace varnock
