/*
 * Checks BITMAP EDGES on small pictures where a line or shore meets the border. It compares the
 * rows after the walk, the record and palette entry given to 251, and that UNDO brings back the
 * picture as it was.
 */
#include "generator/editor/bitmap_edges.h"

#include "generator/editor/editor_test_bitmap.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

using test::rowsOf;

TEST(BitmapEdges, ClosesALakeCutByTheBorderAlongTheBorder) {
    struct Case {
        const char* name;
        bool pixelZeroWater;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    // First case, traced: the walk starts on land, and (3,0) is the first line pixel after a
    // non-line one, so inside turns on and x 3 to 7 change. At (8,0) it turns off again. Second
    // case: it starts inside, changes x 0 to 3, and stops at the line at x 4. Coming up the left
    // column it re-enters at (0,2), which changes along with (0,1).
    const Case cases[] = {
        {"lake cut by the top edge, top left on land",
         false,
         {"...L....L...", "...L....L...", "....LLLL....", "............"},
         {"...XXXXXL...", "...L....L...", "....LLLL....", "............"}},
        {"sea in the top left corner",
         true,
         {"....L.......", "...L........", "LLL.........", "............"},
         {"XXXXL.......", "X..L........", "XLL.........", "............"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorBitmap b = test::editorBitmapOf(c.before);
        UndoBuffer buffer;
        LineTypeTable table = test::tracingTable();
        RecordingReporter reporter;
        bitmapEdges(b, buffer, table, c.pixelZeroWater, "green", reporter);
        EXPECT_EQ(rowsOf(b), c.after);
        EXPECT_EQ(table.records[251], kEdgesNoVtpRecord);
        EXPECT_EQ(b.palette()[251], (PaletteEntry{0, 255, 0}));
        // Every pixel the walk changed was recorded first, so undoing the buffer restores the
        // before-picture exactly.
        undo(buffer, b);
        EXPECT_EQ(rowsOf(b), c.before) << "every pixel set is recorded";
    }
}

} // namespace
} // namespace varnock
