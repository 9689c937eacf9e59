/*
 * Tests loading and saving the editor's bitmap file through temporary files. It covers each row
 * layout, a byte-for-byte round trip, the palette entries and records that loading forces, a
 * palette too short to hold 251, refusals that leave bitmap and table untouched, the background
 * warning, and failed saves.
 */
#include "generator/editor/bitmap_file.h"

#include "generator/editor/editor_buttons.h"
#include "generator/editor/editor_test_bitmap.h"
#include "generator/model/bmp_file.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace varnock {
namespace {

using test::drawBitmap;
using test::encodeBmp;

// The lake is 12 pixels wide, a multiple of 4, so each stored row is exactly 12 bytes with no
// padding.
const std::vector<std::string> kLake{"............", ".LLLL.......", ".L..L.......", ".LLLL..R....",
                                     "......R.....", "............", "............", "............"};

// Rebuilds a bottom-up file as a top-down one; the plain stride of width bytes holds only because
// the widths used here need no row padding.
std::vector<std::uint8_t> topDown(std::vector<std::uint8_t> bytes, int width, int height) {
    // The same picture with the rows stored from the top, as a negative height says.
    const std::size_t stride = static_cast<std::size_t>(width);
    // 1078 is where encodeBmp's standard layout puts the pixels, after the 54 header bytes and 256
    // four-byte palette entries. The rows are copied out first, so the loop reads an unchanged
    // copy while it overwrites bytes.
    std::vector<std::uint8_t> rows(bytes.begin() + 1078, bytes.end());
    for (int r = 0; r < height; ++r)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>((height - 1 - r) * stride), stride,
                    bytes.begin() + static_cast<std::ptrdiff_t>(1078 + r * stride));
    // Offset 22 is the BMP height field; a negative height marks rows stored from the top.
    test::put32(bytes, 22, static_cast<std::uint32_t>(-height));
    return bytes;
}

// Each Files owns its own temporary folder. file() writes the bytes there and pairs the real path
// with a Windows-style name, which is what the status messages show.
struct Files {
    EditorFile file(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        return {folder.write(name, bytes), "c:\\work\\bitmaps\\" + name};
    }
    test::TempFolder folder;
};

// For each layout: load and compare rows, save unchanged and expect identical bytes, then edit one
// pixel and expect exactly one byte to differ and the reload to see it.
TEST(EditorBitmapFile, ReadsEachLayoutAndSavesItByteForByte) {
    const auto lake = drawBitmap(kLake);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Same picture in another layout, with the pixels lying further into the file than byte 1078.
    std::vector<std::uint8_t> stretched = encodeBmp(lake, test::BmpLayout::Standard, 16);
    const Case cases[] = {
        {"pixels at byte 1078", encodeBmp(lake)},
        {"pixels further on, with other bytes between", stretched},
        {"rows stored from the top", topDown(encodeBmp(lake), lake.width, lake.height)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files f;
        const EditorFile file = f.file("lake.bmp", c.bytes);
        EditorState editor;
        LineTypeTable table;
        RecordingReporter reporter;
        ASSERT_TRUE(loadEditorBitmap(file, "red", editor.bitmap, table, reporter).loaded())
            << reporter.lastStatus();
        EXPECT_EQ(test::rowsOf(editor.bitmap), kLake);

        ASSERT_TRUE(saveEditorBitmap(editor.bitmap, file, reporter));
        EXPECT_EQ(readFileBytes(file.path), c.bytes) << "an unchanged bitmap saves as it was";

        // (6, 0) is background in kLake; setting index 20 there must reach the byte of the top
        // row, wherever the layout keeps that row.
        editor.bitmap.set(6, 0, 20);
        ASSERT_TRUE(saveEditorBitmap(editor.bitmap, file, reporter));
        EXPECT_EQ(reporter.lastStatus(), " Bitmap data saved to c:\\work\\bitmaps\\lake.bmp");
        const std::vector<std::uint8_t> saved = readFileBytes(file.path);
        ASSERT_EQ(saved.size(), c.bytes.size());
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < saved.size(); ++i)
            if (saved[i] != c.bytes[i])
                changed.push_back(i);
        // The save writes into the kept file bytes, so header, palette and padding come back
        // unchanged.
        ASSERT_EQ(changed.size(), 1u) << "only the edited pixel's byte changes";
        EditorState again;
        ASSERT_TRUE(loadEditorBitmap(file, "red", again.bitmap, table, reporter).loaded());
        EXPECT_EQ(again.bitmap.at(6, 0), 20);
    }
}

// Loading overrides entries 251, 253 and 254 in the bitmap's palette, gives records 0 and 251 the
// editor's texts, and leaves every other entry and record as it was.
TEST(EditorBitmapFile, ForcesTheEditorsPaletteEntriesAndRecords) {
    Files f;
    auto lake = drawBitmap(kLake);
    // A colour in the file for 253 that loading must replace in the palette it holds.
    lake.palette[253] = {1, 2, 3};
    const EditorFile file = f.file("lake.bmp", encodeBmp(lake));
    EditorBitmap bitmap;
    LineTypeTable table;
    // Loading writes only records 0 and 251, so this 253 record must survive.
    table.records[253] = "1158, water, vtp, 35, 0, 3, 8, 1, 0, node record";
    RecordingReporter reporter;
    ASSERT_TRUE(loadEditorBitmap(file, "blue", bitmap, table, reporter).loaded());
    EXPECT_EQ(bitmap.palette()[251], (PaletteEntry{0, 0, 255}));
    EXPECT_EQ(bitmap.palette()[253], (PaletteEntry{255, 255, 0}));
    EXPECT_EQ(bitmap.palette()[254], (PaletteEntry{255, 0, 0}));
    EXPECT_EQ(bitmap.palette()[10], lake.palette[10]);
    EXPECT_EQ(table.records[0], "0");
    EXPECT_EQ(table.records[251], kEditorNoVtpRecord);
    EXPECT_EQ(table.records[253], "1158, water, vtp, 35, 0, 3, 8, 1, 0, node record");
    // kLake is mostly index 0, so no background warning and no other status is given.
    EXPECT_TRUE(reporter.statuses.empty()) << reporter.lastStatus();

    // Loading leaves the file's own palette alone; NO VTP writes its colour into it as well.
    ASSERT_TRUE(saveEditorBitmap(bitmap, file, reporter));
    // Saving right after loading gives back the file exactly, including 253 as {1, 2, 3}: the
    // forced entries do not reach the file's bytes.
    EXPECT_EQ(readFileBytes(file.path), encodeBmp(lake));
    EditorState editor;
    editor.bitmap = bitmap;
    chooseMode(editor, EditorMode::NoVtp, "green");
    ASSERT_TRUE(saveEditorBitmap(editor.bitmap, file, reporter));
    const auto saved = readFileBytes(file.path);
    // Palette entry 251 starts at byte 54 + 4 * 251, stored in blue, green, red order; green is 0,
    // 255, 0 either way.
    EXPECT_EQ(saved[54 + 4 * 251], 0);
    EXPECT_EQ(saved[55 + 4 * 251], 255);
    EXPECT_EQ(saved[56 + 4 * 251], 0);
}

TEST(EditorBitmapFile, PaletteEntriesTheFileHasNoRoomForStayOutOfIt) {
    // A palette of 16 entries: entry 251 would lie in the bytes before the pixels.
    Files f;
    std::vector<std::uint8_t> bytes = encodeBmp(drawBitmap(kLake));
    // Offset 46 is the BMP count of palette entries used; 16 leaves no room for entry 251 in the
    // file.
    test::put32(bytes, 46, 16);
    const EditorFile file = f.file("short.bmp", bytes);
    EditorState editor;
    LineTypeTable table;
    RecordingReporter reporter;
    ASSERT_TRUE(loadEditorBitmap(file, "red", editor.bitmap, table, reporter).loaded());
    chooseMode(editor, EditorMode::NoVtp, "green");
    // The palette in memory still takes the NO VTP colour.
    EXPECT_EQ(editor.bitmap.palette()[251], (PaletteEntry{0, 255, 0}));
    ASSERT_TRUE(saveEditorBitmap(editor.bitmap, file, reporter));
    // Nothing outside the 16 stored entries is written, so the saved file equals the one loaded.
    EXPECT_EQ(readFileBytes(file.path), bytes);
}

// Each bad file must fail with its own outcome and status before bitmap, palette or record 0
// change.
TEST(EditorBitmapFile, RefusalsChangeNothing) {
    Files f;
    auto compressed = encodeBmp(drawBitmap(kLake));
    // Offset 30 is the BMP compression field; 1 means compressed.
    test::put32(compressed, 30, 1);
    auto truncated = encodeBmp(drawBitmap(kLake));
    // Removing 3 bytes leaves less pixel data than the header declares.
    truncated.resize(truncated.size() - 3);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes; // empty: no file at all
        LoadOutcome outcome;
        std::string status;
    };
    // Width 10 is not a multiple of 4 and height 5 is odd, so the suggestion rounds them up to 12
    // and 6.
    const Case cases[] = {
        {"missing", {}, LoadOutcome::FileNotFound,
         "File not found! c:\\work\\bitmaps\\none.bmp -> " + (f.folder.path() / "none.bmp").string()},
        {"width 10, height 5",
         encodeBmp(drawBitmap({"..........", "..........", "..........", "..........", ".........."})),
         LoadOutcome::SizeError, " ********* Bitmap size error ********** - suggest resizing to  12,  6"},
        {"compressed", compressed, LoadOutcome::Refused,
         "Bitmap refused: only 8-bit palette bitmaps without compression can be read."},
        {"pixels cut short", truncated, LoadOutcome::Refused,
         "Bitmap refused: the header declares more pixel data than the file holds."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A bitmap already in the editor, which every refusal must leave as it was.
        EditorBitmap bitmap = test::editorBitmapOf({"LLLL", "L..L", "LLLL", "...."});
        const EditorBitmap before = bitmap;
        LineTypeTable table;
        table.records[0] = "kept";
        RecordingReporter reporter;
        const EditorFile file = c.bytes.empty() ? EditorFile{f.folder.path() / "none.bmp", "c:\\work\\bitmaps\\none.bmp"}
                                                : f.file("bad.bmp", c.bytes);
        const LoadResult r = loadEditorBitmap(file, "red", bitmap, table, reporter);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(reporter.lastStatus(), c.status);
        EXPECT_EQ(test::rowsOf(bitmap), test::rowsOf(before));
        EXPECT_EQ(bitmap.palette(), before.palette());
        EXPECT_EQ(table.records[0], "kept");
    }
}

// Samples the bitmap on about a 5 x 5 lattice and warns when more than a fifth of 25 are set.
TEST(EditorBitmapFile, WarnsWhenTheBackgroundIsNotIndexZero) {
    Files f;
    std::vector<std::string> rows(10, std::string(12, 'B'));
    LineTypeTable table;
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool warned;
    };
    std::vector<std::string> fewSet(10, std::string(12, '.'));
    fewSet[0] = "BBBB........";
    // Two rows give a sampling step of R(2 / 5) = 0 down the bitmap.
    const Case cases[] = {{"background 12", rows, true},
                          {"a few samples set", fewSet, false},
                          {"two rows", {"BBBB", "BBBB"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingReporter reporter;
        EditorBitmap bitmap;
        const EditorFile file = f.file("b.bmp", encodeBmp(drawBitmap(c.rows, test::editorLegend())));
        const LoadResult r = loadEditorBitmap(file, "red", bitmap, table, reporter);
        ASSERT_TRUE(r.loaded());
        EXPECT_EQ(r.backgroundWarning, c.warned);
        EXPECT_EQ(reporter.lastStatus(),
                  c.warned ? " ******* Background may not be zero index colour  *********" : "");
    }
}

TEST(EditorBitmapFile, AFailedSaveSaysSoAndNeverReportsSuccess) {
    Files f;
    const EditorFile file = f.file("lake.bmp", encodeBmp(drawBitmap(kLake)));
    EditorBitmap bitmap;
    LineTypeTable table;
    RecordingReporter reporter;
    ASSERT_TRUE(loadEditorBitmap(file, "red", bitmap, table, reporter).loaded());
    // A folder holds the target's name, so no file can take its place.
    const std::filesystem::path blocked = f.folder.path() / "blocked.bmp";
    // A folder takes the target's name, so the write can never replace it.
    std::filesystem::create_directory(blocked);
    reporter.statuses.clear();
    reporter.printed.clear();
    EXPECT_FALSE(saveEditorBitmap(bitmap, {blocked, "bitmaps\\blocked.bmp"}, reporter));
    EXPECT_EQ(reporter.statuses, (std::vector<std::string>{
                                     " ************ Could not write bitmaps\\blocked.bmp ****************"}));
    EXPECT_EQ(std::count(reporter.printed.begin(), reporter.printed.end(), "              Bitmap saved."), 0);
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    // The folder stays empty: a failed save leaves nothing behind.
    EXPECT_TRUE(std::filesystem::is_empty(blocked)) << "no temporary file left behind";

    // A default bitmap has no file to save, so it is refused and the file loaded earlier keeps its
    // bytes.
    EXPECT_FALSE(saveEditorBitmap(EditorBitmap{}, file, reporter)) << "nothing loaded, nothing to save";
    EXPECT_EQ(readFileBytes(file.path), encodeBmp(drawBitmap(kLake)));
}

} // namespace
} // namespace varnock
