/*
 * Tests the editor's mouse tools by building small bitmaps from rows of characters, clicking
 * through the Editing fixture and comparing the rows afterwards. Each Editing owns its own editor
 * state, tracing table and recording reporter, so cases share no first points, undo buffers or
 * table records.
 */
#include "generator/editor/mouse_tools.h"

#include "generator/editor/editor_buttons.h"
#include "generator/editor/editor_test_bitmap.h"
#include "generator/editor/unsolid.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

using test::rowsOf;

struct Editing {
    explicit Editing(const std::vector<std::string>& rows, EditorMode mode) {
        editor.bitmap = test::editorBitmapOf(rows);
        editor.editing = true;
        editor.mode = mode;
    }

    ClickResult click(int x, int y, MouseButton button = MouseButton::Left, bool shift = false) {
        return editorClick(editor, table, {{x, y}, button, shift}, settings, reporter);
    }
    ClickResult right(int x, int y) { return click(x, y, MouseButton::Right); }

    EditorState editor;
    LineTypeTable table = test::tracingTable();
    ClickSettings settings;
    RecordingReporter reporter;
};

const std::vector<std::string> kBlank(16, std::string(20, '.'));

TEST(EditorLines, ALineSetsOnePixelPerColumnAndUndoRestoresIt) {
    Editing e(kBlank, EditorMode::Lines);
    e.editor.bitmap.set(10, 10, 20);
    EXPECT_EQ(e.click(10, 10).status, " First point picked - colour index  20");
    // (10,10) to (14,12) is shallow (dx 4, dy 2), so one pixel per column from x 14 back to 10; x
    // 13 gives y 11.5, which lands on row 11.
    const ClickResult r = e.click(14, 12);
    EXPECT_TRUE(r.edited);
    EXPECT_EQ(r.status, "Line added.");
    EXPECT_FALSE(e.editor.firstPoint);
    std::vector<Pixel> set;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x)
            if (e.editor.bitmap.at(x, y) == 20)
                set.push_back({x, y});
    EXPECT_EQ(set, (std::vector<Pixel>{{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}}));
    // All five pixels are recorded, (10,10) included though it already held 20.
    EXPECT_EQ(e.editor.undo.count(), 5);

    undoButton(e.editor, e.reporter);
    EXPECT_EQ(rowsOf(e.editor.bitmap)[11], std::string(20, '.'));
    EXPECT_EQ(e.editor.bitmap.at(14, 12), 0);
    EXPECT_EQ(e.editor.bitmap.at(10, 10), 20) << "the first point was there before the line";
    e.editor.bitmap.set(12, 11, 21);
    undoButton(e.editor, e.reporter);
    EXPECT_EQ(e.editor.bitmap.at(12, 11), 0) << "the buffer is kept, so UNDO restores the same pixels again";
}

TEST(EditorLines, SteepLinesAndShiftChainsFollowFromTheNewEnd) {
    Editing e(kBlank, EditorMode::Lines);
    e.editor.bitmap.set(2, 2, 20);
    e.click(2, 2);
    // (2,2) to (3,8) is steep (dx 1, dy 6): rows 7 down to 2 give x between 2 and 3, which comes
    // out as 2, and row 8 gives 3.
    e.click(3, 8, MouseButton::Left, true);
    ASSERT_EQ(e.editor.firstPoint, (Pixel{3, 8}));
    // The chained line (3,8) to (9,8) is flat and fills x 3 to 9 of row 8.
    e.click(9, 8);
    const std::vector<std::string> rows = rowsOf(e.editor.bitmap);
    EXPECT_EQ(rows[2].substr(0, 10), "..R.......");
    for (std::size_t y = 3; y <= 7; ++y)
        EXPECT_EQ(rows[y].substr(0, 10), "..R.......") << "one pixel per row down the steep part, row " << y;
    EXPECT_EQ(rows[8].substr(0, 10), "...RRRRRRR");
}

TEST(EditorLines, RightClicksDeleteAPixelOrTheSectionBetween) {
    const std::vector<std::string> road{"............", ".RRRRRRRRRR.", "............", "............"};
    struct Case {
        const char* name;
        Pixel first;
        Pixel second;
        std::string row;
    };
    // In the snapping case (7,2) moves N to (7,1), E to (8,1) and W back to (7,1), so the same
    // columns 3 to 7 are cleared.
    const Case cases[] = {
        {"same pixel twice", {4, 1}, {4, 1}, ".RRR.RRRRRR."},
        {"two pixels: the section from the first towards the second", {3, 1}, {7, 1}, ".RR.....RRR."},
        {"a click below the line snaps onto it", {3, 1}, {7, 2}, ".RR.....RRR."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editing e(road, EditorMode::Lines);
        // The first right click only stores the pixel; the second walks east from it, trying NE
        // and then E.
        EXPECT_EQ(e.right(c.first.x, c.first.y).status, "First point picked.");
        const ClickResult r = e.right(c.second.x, c.second.y);
        EXPECT_EQ(r.status, "Line deleted.");
        EXPECT_EQ(rowsOf(e.editor.bitmap)[1], c.row);
    }
}

TEST(EditorLines, NoVtpSectionsWalkOnIntoTheirLakeAndNeverRunInCircles) {
    const std::vector<std::string> shore{"............", ".XXXLLLLLLL.", "............", "............"};
    Editing e(shore, EditorMode::Lines);
    // Starting on X (no VTP), the walk takes the lake's index on reaching (4,1), clears through
    // (6,1) and finally clears (1,1) itself.
    e.right(1, 1);
    e.right(6, 1);
    EXPECT_EQ(rowsOf(e.editor.bitmap)[1], ".......LLLL.")
        << "deleting from a no-VTP pixel goes on into the lake";

    // Converting what is no-VTP already changes nothing, where a walk that kept finding its own
    // index would turn back and forth for ever.
    Editing again(shore, EditorMode::NoVtp);
    // The walk returns at once because the first pixel already holds 251, the new index.
    again.click(1, 1);
    EXPECT_EQ(again.click(3, 1).status, "Line converted to no VTP (no shoreline).");
    EXPECT_EQ(rowsOf(again.editor.bitmap), shore);
}

TEST(EditorLines, ClicksOffALineChangeNothing) {
    std::vector<std::string> rows{"........", "..GG....", "........", "........"};
    Editing e(rows, EditorMode::Lines);
    // Every neighbour of (5,3) is background, so the click stays there and LINES reports it
    // without the leading space.
    EXPECT_EQ(e.click(5, 3).status, "Not on line.") << "snapped to nothing";
    // The right-click tools report background with a leading space.
    EXPECT_EQ(e.right(6, 3).status, " Not on line.");
    EXPECT_EQ(e.right(2, 1).status, "Not on line.") << "a grey index is background";
    EXPECT_FALSE(e.editor.firstPoint);
    EXPECT_EQ(rowsOf(e.editor.bitmap), rows);

    e.editor.editing = false;
    e.editor.bitmap.set(5, 3, 20);
    // No tool runs, so handled stays false even on a line pixel.
    EXPECT_FALSE(e.click(5, 3).handled) << "tools act only while editing";
}

// A lake with a node on it, and a road.
const std::vector<std::string> kLake{"..........", ".LLLLL....", ".L...L....", ".L...N....",
                                     ".LLLLL....", "..........", ".RRRRRRR..", ".........."};

TEST(EditorPolygons, ANewIndexRecoloursTheWholeLake) {
    Editing e(kLake, EditorMode::Polygon);
    e.settings.setElevation = 120;
    // Index 1 is the first without a record in the tracing table, so the lake's record is copied
    // there with 120 as its height.
    const ClickResult r = e.click(3, 4);
    EXPECT_TRUE(r.edited);
    EXPECT_EQ(r.status, "Polygon colour changed to  1:   lake");
    EXPECT_EQ(e.table.records[1], "1050, water, lwm, 35, 120, 3, 3, 0, 0, lake");
    const std::vector<std::string> rows = rowsOf(e.editor.bitmap);
    for (int y = 1; y <= 4; ++y)
        EXPECT_EQ(rows[static_cast<std::size_t>(y)].find('L'), std::string::npos)
            << rows[static_cast<std::size_t>(y)];
    // The node pixel is neither background nor the lake's index, so the walk passes it without
    // changing it.
    EXPECT_EQ(e.editor.bitmap.at(5, 3), 253) << "the node stays";
    EXPECT_EQ(e.editor.bitmap.at(1, 1), 1);
    EXPECT_EQ(e.editor.bitmap.at(5, 4), 1);
    EXPECT_EQ(rows[6], ".RRRRRRR..");
    undoButton(e.editor, e.reporter);
    // UNDO gives back the whole of kLake because every changed pixel, the start last, was
    // recorded.
    EXPECT_EQ(rowsOf(e.editor.bitmap), kLake);
}

TEST(EditorPolygons, AnOpenLineClickedInItsMiddleIsRecolouredWhole) {
    Editing e(kLake, EditorMode::SetColour);
    e.editor.currentColour = 21;
    // The click is in the middle of an open road; precedingPixel finds an end and the walk from it
    // changes all seven pixels.
    EXPECT_EQ(e.click(4, 6).status, "Polygon colour changed to  21:    other road");
    EXPECT_EQ(rowsOf(e.editor.bitmap)[6], ".SSSSSSS..");
    EXPECT_EQ(e.click(2, 6).status, " Line already has new colour.");
}

TEST(EditorPolygons, DeletingAndRunningOutOfIndexes) {
    Editing e(kLake, EditorMode::Polygon);
    // A right click in POLYGON deletes the whole lake by giving it index 0; the node at (5,3) is
    // kept.
    EXPECT_EQ(e.right(1, 2).status, "Polygon deleted.");
    EXPECT_EQ(rowsOf(e.editor.bitmap)[1], "..........");
    EXPECT_EQ(e.editor.bitmap.at(5, 3), 253);

    // Once indexes 1 to 249 all have records, newColourIndex finds none and the bitmap is left as
    // it was.
    for (int k = 1; k <= 249; ++k)
        if (isEmptyRecord(e.table.records[static_cast<std::size_t>(k)]))
            e.table.records[static_cast<std::size_t>(k)] = "1050, water, lwm, 35, 7, 3, 3, 0, 0, taken";
    const auto before = rowsOf(e.editor.bitmap);
    const ClickResult r = e.click(3, 6);
    EXPECT_FALSE(r.edited);
    EXPECT_EQ(r.status, "  All available colour indexes are used!");
    EXPECT_EQ(rowsOf(e.editor.bitmap), before);
}

TEST(EditorTools, PointsPickColourBackgroundAndNoVtp) {
    Editing e(kLake, EditorMode::PickColour);
    EXPECT_EQ(e.click(3, 6).status, " Colour  20 picked:   road");
    EXPECT_EQ(e.click(8, 0).status, " Colour zero:  background.");
    // Picking the road again makes 20 the working colour for POINTS.
    e.click(3, 6);

    chooseMode(e.editor, EditorMode::Points, "red");
    e.click(8, 2);
    EXPECT_EQ(e.editor.bitmap.at(8, 2), 20) << "paints the clicked pixel with the picked colour";
    // (8,3) is background and its north neighbour (8,2) holds 20, so the click snaps there and
    // clears it.
    e.right(8, 3);
    EXPECT_EQ(e.editor.bitmap.at(8, 2), 0) << "the click below snaps onto the pixel and clears it";

    chooseMode(e.editor, EditorMode::NoVtp, "blue");
    EXPECT_EQ(e.editor.bitmap.palette()[251], (PaletteEntry{0, 0, 255}));
    e.click(1, 1);
    // From (1,1) towards (5,1) the walk crosses the lake's top row and converts all five pixels to
    // 251.
    EXPECT_EQ(e.click(5, 1).status, "Line converted to no VTP (no shoreline).");
    EXPECT_EQ(rowsOf(e.editor.bitmap)[1], ".XXXXX....");

    chooseMode(e.editor, EditorMode::Background, "red");
    // The clicked pixel's index 20 is cleared everywhere, which empties the road row, and the mode
    // returns to None.
    EXPECT_EQ(e.click(2, 6).status, " Colour  20 picked.");
    EXPECT_EQ(rowsOf(e.editor.bitmap)[6], "..........");
    EXPECT_EQ(e.editor.mode, EditorMode::None);
}

TEST(EditorTools, UnsolidKeepsTheOutlineOfAFilledSquare) {
    EditorState editor;
    editor.bitmap =
        test::editorBitmapOf({"........", ".LLLLL..", ".LLLLL..", ".LLLLL..", ".LLLLL..", "........"});
    RecordingReporter reporter;
    unsolid(editor.bitmap, reporter);
    EXPECT_EQ(rowsOf(editor.bitmap), (std::vector<std::string>{"........", ".LLLLL..", ".L...L..", ".L...L..",
                                                               ".LLLLL..", "........"}));
    EXPECT_EQ(reporter.lastStatus(), " Conversion complete.");
    undoButton(editor, reporter);
    EXPECT_EQ(rowsOf(editor.bitmap)[2], ".L...L..") << "UNSOLID records nothing to undo";
}

} // namespace
} // namespace varnock
