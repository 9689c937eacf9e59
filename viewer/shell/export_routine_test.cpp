/*
 * Runs whole exports against a document with one loaded water cell and checks the files they
 * leave. Bitmap mode is checked for size, width, row padding, colour indexes and companion text.
 * Source mode is checked for the files of ticked rows, and every refusal or failure must show
 * exactly one message and write nothing. The harness points drive C at a scratch folder so
 * Windows-style names land where the tests can read them. It also gives the view an odd zoom and
 * pan to see them restored.
 */
#include "viewer/shell/export_routine.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/shell/frame_test_support.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/map_painter.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarnbrook {
namespace {

namespace fs = std::filesystem;

// One water cell at LOD8 cell 100,100, exported into a scratch folder standing for drive C.
struct Harness {
    // Members are built in declaration order. Both scratch folders therefore exist before the
    // drive variable takes the out folder's path, and the document and options exist before the
    // painter is built from them.
    Harness() : drive("TARNBROOK_DRIVE_C", out.path()), painter(doc, options) {
        testing::ensureApplication();
        doc.OpenTerrainFile(data.write("water.bgl", fixture::lwmCellFile(100, 100)), true, false);
        // These values are odd on purpose, so a test can tell the view's own zoom and pan from the
        // export's.
        doc.m_pixelsPerCell = 37.0;
        doc.m_panX = 123;
        doc.m_panY = -45;
    }
    ExportOutcome run(ExportMode mode, const std::string& name, ExportCells cells, int pixels) {
        ExportContext context{doc, options, prompts,
                              [this](QPainter& p, const QSize& s) { painter.paint(p, s); }};
        return runExport(context, ExportRequest{mode, name, cells, pixels});
    }
    fs::path file(const std::string& name) const { return fs::path(out.path()) / name; }

    fixture::ScratchFolder data;
    fixture::ScratchFolder out;
    testing::ScopedEnv drive;
    CTarnbrookDoc doc;
    DrawOptions options;
    MapPainter painter;
    RecordingPrompts prompts;
};

TEST(ExportRoutine, ThreePixelsPerCellGiveAPaddedBitmapAndItsText) {
    Harness h;
    const ExportOutcome outcome = h.run(ExportMode::Bitmap, "C:\\Temp.bmp", {100, 100, 100, 100}, 3);
    EXPECT_TRUE(outcome.completed);
    const std::string bitmap = fixture::fileContents(h.file("Temp.bmp"));
    // Three pixels a row are padded to four bytes, giving 182 header bytes plus 3 rows x 4 = 194.
    ASSERT_EQ(bitmap.size(), 194u);
    EXPECT_EQ(bitmap.substr(0, 2), "BM");
    // Offset 18 is the width's low byte. Before it come the 2 signature bytes, three 4-byte file
    // header fields and the 4-byte information size.
    EXPECT_EQ(bitmap[18], 3); // width
    // Each stored row's fourth byte is padding and must be zero.
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_EQ(bitmap[182 + row * 4 + 3], 0) << "padding of row " << row;
    // A companion written successfully shows no message of its own, so the bitmap's report is the
    // only one.
    ASSERT_EQ(h.prompts.entries.size(), 1u);
    EXPECT_EQ(h.prompts.entries[0].title, "Export complete");
    EXPECT_EQ(h.prompts.entries[0].text, "Bitmap saved.");
    EXPECT_EQ(fixture::fileContents(h.file("Temp.TXT")).substr(0, 45), "Image file C:\\Temp.bmp written by Tarnbrook\r\n");
    // The view's own zoom and pan are back.
    EXPECT_EQ(h.doc.m_pixelsPerCell, 37.0);
    EXPECT_EQ(h.doc.m_panX, 123);
    EXPECT_EQ(h.doc.m_panY, -45);
    EXPECT_TRUE(fs::is_regular_file(h.file("Temp.bmp")));
    EXPECT_FALSE(fs::exists(h.file("Temp.bmp.part")));
}

TEST(ExportRoutine, DrawnColoursBecomeTableIndexes) {
    Harness h;
    ASSERT_TRUE(h.run(ExportMode::Bitmap, "C:\\map.bitmap", {100, 100, 100, 100}, 20).completed);
    const std::string bitmap = fixture::fileContents(h.file("map.bitmap"));
    // Width 20 needs no padding: 182 header bytes plus 20 x 20.
    ASSERT_EQ(bitmap.size(), 182u + 20 * 20);
    // The fixture's fill record covers the cell with water of height 0, drawn 96, 144, 255
    // (entry 19); every byte is one of the drawing colours.
    EXPECT_EQ(bitmap[182 + (19 - 10) * 20 + 10], 19);
    // The nearest-colour match only ever picks among the first 20 table entries.
    for (std::size_t i = 182; i < bitmap.size(); ++i)
        ASSERT_LT(static_cast<unsigned char>(bitmap[i]), 20) << i;
    // Not a ".BMP" name: no text file.
    EXPECT_FALSE(fs::exists(h.file("map.TXT")));
}

TEST(ExportRoutine, SourceModeWritesTheTickedSections) {
    Harness h;
    const ExportOutcome outcome = h.run(ExportMode::Source, "C:\\Source.bgs", {100, 100, 100, 100}, 1000);
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(fs::exists(h.file("Source_LWM000.bgs")));
    // One file saved and no errors, so the only message is the count.
    EXPECT_EQ(h.prompts.texts(), std::vector<std::string>{"1 file saved\n"});

    // Unticking the only file-list row leaves nothing to export, and the report counts zero files.
    h.doc.fileList().setChecked(0, false);
    fs::remove(h.file("Source_LWM000.bgs"));
    h.run(ExportMode::Source, "C:\\Source.bgs", {100, 100, 100, 100}, 1000);
    EXPECT_FALSE(fs::exists(h.file("Source_LWM000.bgs")));
    EXPECT_EQ(h.prompts.texts().back(), "0 files saved\n");
}

TEST(ExportRoutine, FailuresAreReportedAndWriteNothing) {
    Harness h;
    // A second file far to the east makes the loaded area wide enough to be too large a picture.
    h.doc.OpenTerrainFile(h.data.write("east.bgl", fixture::lwmCellFile(300, 100)), true, false);
    // With the area now reaching column 300, the third case's cells are valid and it fails only on
    // size. It is 201 cells x 16383 = 3292983 pixels wide, and 16383 rows of that stride overflow
    // the 32-bit file size.
    struct Case {
        std::string name;
        ExportCells cells;
        int pixels;
        const char* message;
        // These are the cells the outcome must report after the check: x0 99 becomes 100, and a y1
        // of 90, above y0, becomes 100.
        ExportCells checked;
    } cases[] = {
        {"C:\\a.bmp", {99, 100, 100, 100}, 3, kInputAltered, {100, 100, 100, 100}},
        {"C:\\a.bmp", {100, 100, 100, 90}, 3, kInputAltered, {100, 100, 100, 100}},
        {"C:\\a.bmp", {100, 100, 300, 100}, 16383, kAllocateFailed, {100, 100, 300, 100}},
        {h.out.path() + "/missing/a.bmp", {100, 100, 100, 100}, 3, kOpenFailed, {100, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty record, so its single message is checked alone.
        h.prompts.entries.clear();
        const ExportOutcome outcome = h.run(ExportMode::Bitmap, c.name, c.cells, c.pixels);
        EXPECT_FALSE(outcome.completed) << c.message;
        EXPECT_EQ(h.prompts.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(outcome.cells.y1, c.checked.y1) << c.message;
        EXPECT_EQ(outcome.cells.x0, c.checked.x0) << c.message;
    }
    // No refused or failed export may leave a file in the out folder, not even a .part temporary.
    EXPECT_TRUE(fs::is_empty(h.out.path()));
}

} // namespace
} // namespace tarnbrook
