/*
 * Drives the batch driver end to end over a temporary working folder to test the editor and map
 * operations. Each test starts from settings for a project named lake, saved by SetUp and
 * optionally changed through saveDefaults. It may then draw a small indexed bitmap into the
 * bitmaps folder and call run with a list of operation names. run collects standard output as
 * status lines and standard error as diagnostics, and returns the exit status. The tests expect 0
 * on success, 1 when an operation fails and 2 for a bad command line. lwm finds the LWM source
 * that write-lwm produced, wherever it was written.
 */
#include "generator/editor/editor_operations.h"
#include "generator/model/test_files.h"
#include "generator/model/test_bitmap.h"
#include "generator/shell/batch_driver.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/save_settings.h"
#include "generator/shell/test_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace varnock {
namespace {

using test::linesOf;

bool anyStartsWith(const std::vector<std::string>& lines, const std::string& start) {
    // rfind from position 0 only matches at the start, so this is a prefix test.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

// A lake outline of index 10 over several LOD13 cells, 64 x 48 pixels, and a road of index 20.
std::vector<std::string> lakeRows() {
    // Rows are indexed [y][x]: 48 rows of 64 characters, with '.' as background.
    std::vector<std::string> rows(48, std::string(64, '.'));
    // The top edge is row 4 and the bottom edge row 37, both over columns 4 to 59; the next loop
    // closes the sides at columns 4 and 59, which makes a closed rectangle.
    for (int x = 4; x <= 59; ++x)
        rows[4][x] = rows[37][x] = 'L';
    for (int y = 4; y <= 37; ++y)
        rows[y][4] = rows[y][59] = 'L';
    // The road runs along row 42, from column 8 to 55, below the lake and clear of it.
    for (int x = 8; x <= 55; ++x)
        rows[42][x] = 'R';
    return rows;
}

// The editor and map OPs of `varnock --batch --workdir DIR` on a project made here: the default
// settings name the project "lake", the editor's INPUT and OUTPUT BITMAP boxes name its bitmap.
class EditorMapBatch : public ::testing::Test {
protected:
    // Every test starts from a saved project. Tests that need other settings call saveDefaults
    // again, which overwrites the file.
    void SetUp() override { saveDefaults([](GeneratorState&) {}); }

    // change runs after the defaults are filled in and before the save, so it can override any of
    // them.
    template <typename Change>
    void saveDefaults(Change change) {
        GeneratorState s;
        s.settings.main.projectName = "lake";
        s.settings.main.outputFile = "lake.asm";
        s.settings.main.centreLatitude = "51.5";
        s.settings.main.centreLongitude = "-1.0";
        s.settings.main.sizeX = "0.4";
        s.settings.main.sizeY = "0.3";
        s.settings.main.autoFill = true;
        s.settings.tools.memory = "40000";
        s.settings.editor.inputBitmap = "lake";
        s.settings.editor.outputBitmap = "lake";
        // Indexes 1, 10 and 20 are the BLN import's coastline type, the lake outline and the road
        // in lakeRows.
        s.lineTypes.records[1] = "1050, water, lwm, 35, 7, 3, 3, 0, 0, coast";
        s.lineTypes.records[10] = "1050, water, lwm, 35, 7, 3, 3, 0, 0, lake";
        s.lineTypes.records[20] = "1158, land, vtp, 35, 0, 3, 8, 0, 0, road";
        change(s);
        RecordingReporter saved;
        // An ASSERT inside a helper returns only from the helper; gtest still records the failure
        // and the test body goes on.
        ASSERT_TRUE(saveSettings(s.settings, s.lineTypes, s.lists, SettingsSource::Default, saved));
    }

    void writeBitmap(const std::vector<std::string>& rows) const {
        const auto bytes = test::encodeBmp(test::drawBitmap(rows));
        // The bitmap is written under the name that both editor bitmap boxes hold, in the bitmaps
        // folder of the working folder.
        folder.write("work/bitmaps/lake.bmp", std::string(bytes.begin(), bytes.end()));
    }

    int run(const std::vector<std::string>& ops) {
        // Every run passes the working folder as --workdir, so the batch picks up the settings
        // saved there.
        std::vector<std::string> args{"--batch", "--workdir", (folder.path() / "work").string()};
        args.insert(args.end(), ops.begin(), ops.end());
        std::ostringstream out, err;
        // Both lists are replaced on each call, so checks after a run see only that run's output.
        const int status = runBatch(args, out, err);
        statusLines = linesOf(out.str());
        diagnostics = linesOf(err.str());
        return status;
    }

    // Gives an empty string when nothing was printed, so comparisons fail instead of reading past
    // an empty list.
    std::string lastStatus() const { return statusLines.empty() ? "" : statusLines.back(); }
    // The LWM source write-lwm wrote, wherever under the working folder the output name puts it.
    std::string lwm() const {
        // Returns the first file, in iteration order, whose name ends in _LWM.asm, read through
        // its path relative to the folder root.
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder.path() / "work")) {
            if (e.path().filename().string().ends_with("_LWM.asm"))
                return folder.read(std::filesystem::relative(e.path(), folder.path()).string());
        }
        return "";
    }

    TestFolder folder;
    std::vector<std::string> statusLines;
    std::vector<std::string> diagnostics;
};

TEST_F(EditorMapBatch, AMissingFileArgumentIsABadCommandLine) {
    for (const char* op : {"import", "merge", "set-bounds"}) {
        // read comes before the operation that lacks its file argument, yet nothing prints, so the
        // whole line is rejected before any operation runs.
        EXPECT_EQ(run({"read", op}), 2) << op;
        EXPECT_TRUE(statusLines.empty()) << op << ": nothing may run";
    }
}

TEST_F(EditorMapBatch, EditorOperationsRefuseToRunWithoutALoadedBitmap) {
    // No bitmap has been loaded in these runs, so each operation fails with status 1 and the same
    // message.
    for (const char* op : {"save-bitmap", "check", "repair", "bitmap-edges", "unsolid", "make-roads", "road-edges",
                           "add-nodes", "bridges", "make-bridges"}) {
        EXPECT_EQ(run({op}), 1) << op;
        EXPECT_EQ(lastStatus(), kNoEditorBitmapMessage) << op;
    }
    // load-bitmap fails on the missing file, and the reported path ends in /bitmaps/lake.bmp with
    // forward slashes.
    EXPECT_EQ(run({"load-bitmap"}), 1);
    EXPECT_TRUE(lastStatus().starts_with("File not found! ")) << lastStatus();
    EXPECT_TRUE(lastStatus().ends_with("/bitmaps/lake.bmp")) << lastStatus();
}

// A blank OUTPUT BITMAP box would write "bitmaps\.bmp", which nothing reads back.
TEST_F(EditorMapBatch, SavingWithoutABitmapNameIsRefused) {
    // A box holding only spaces counts as blank; the checks below cover both the empty name and
    // the untrimmed one.
    saveDefaults([](GeneratorState& s) { s.settings.editor.outputBitmap = "  "; });
    writeBitmap(lakeRows());
    EXPECT_EQ(run({"load-bitmap", "save-bitmap"}), 1);
    EXPECT_EQ(lastStatus(), kNoOutputBitmapMessage);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "work" / "bitmaps" / ".bmp"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "work" / "bitmaps" / "  .bmp"));
}

TEST_F(EditorMapBatch, EachEditorOperationRunsOnTheLoadedBitmapAndSaves) {
    writeBitmap(lakeRows());
    const std::string original = folder.read("work/bitmaps/lake.bmp");
    // Each case runs between load-bitmap and save-bitmap; road-edges follows make-roads, and
    // add-nodes follows read, which supplies its junctions.
    const std::vector<std::vector<std::string>> cases = {
        {"check"}, {"repair"}, {"bitmap-edges"}, {"unsolid"}, {"make-roads"}, {"make-roads", "road-edges"},
        {"read", "add-nodes"}, {"bridges"}, {"make-bridges"},
    };
    for (const auto& ops : cases) {
        SCOPED_TRACE(ops.back());
        // Restoring the file stops one case's save from feeding the next case's load.
        folder.write("work/bitmaps/lake.bmp", original);
        std::vector<std::string> line{"load-bitmap"};
        line.insert(line.end(), ops.begin(), ops.end());
        line.push_back("save-bitmap");
        ASSERT_EQ(run(line), 0) << lastStatus();
        // An equal size shows the save kept the same dimensions and layout; it does not show that
        // the pixels are unchanged.
        EXPECT_EQ(folder.read("work/bitmaps/lake.bmp").size(), original.size());
    }
    // MAKE ROADS widens the road into a corridor: the saved bitmap changed.
    folder.write("work/bitmaps/lake.bmp", original);
    ASSERT_EQ(run({"load-bitmap", "make-roads", "save-bitmap"}), 0);
    EXPECT_NE(folder.read("work/bitmaps/lake.bmp"), original);
}

TEST_F(EditorMapBatch, CheckListsEachErrorOnTheDiagnosticsList) {
    auto rows = lakeRows();
    // With one west-side pixel at row 20 removed, the outline has two line ends, so check must
    // report at least two diagnostic lines.
    rows[20][4] = '.'; // a break in the lake's west side: two line ends
    writeBitmap(rows);
    ASSERT_EQ(run({"load-bitmap", "check"}), 0);
    EXPECT_GE(diagnostics.size(), 2u);
}

TEST_F(EditorMapBatch, FillAfterReadInWithAutoFillWritesTheSameLwm) {
    writeBitmap(lakeRows());
    ASSERT_EQ(run({"read", "write-lwm"}), 0) << lastStatus();
    const std::string once = lwm();
    ASSERT_FALSE(once.empty());
    // Autofill is on in the defaults; two extra fills after read must leave the LWM output byte
    // for byte the same.
    ASSERT_EQ(run({"read", "fill", "fill", "write-lwm"}), 0) << lastStatus();
    EXPECT_EQ(lwm(), once);
}

TEST_F(EditorMapBatch, AQuickLoadedMapWritesTheLwmOfItsReadIn) {
    writeBitmap(lakeRows());
    std::filesystem::create_directories(folder.path() / "work/bitmaps/maps");
    ASSERT_EQ(run({"read", "write-lwm"}), 0);
    const std::string direct = lwm();
    ASSERT_EQ(run({"read", "save-map"}), 0) << lastStatus();
    // Separate runs share nothing but the folder, so the quick-loaded map alone must reproduce the
    // LWM that the direct read-in wrote.
    ASSERT_EQ(run({"quick-load-map", "write-lwm"}), 0) << lastStatus();
    EXPECT_EQ(lwm(), direct);
    // load-map only has to succeed on the same saved map; its LWM is not compared.
    ASSERT_EQ(run({"load-map", "write-lwm"}), 0) << lastStatus();
}

TEST_F(EditorMapBatch, AMissingMapFails) {
    // No map has been saved in this test's fresh folder, so both loads fail.
    EXPECT_EQ(run({"quick-load-map"}), 1);
    EXPECT_EQ(run({"load-map"}), 1);
}

TEST_F(EditorMapBatch, MessyCoastlineIsRepairedSavedAndReadInWithoutFatalBreaks) {
    auto rows = lakeRows();
    rows[20][4] = '.';   // a break of one pixel
    rows[3][30] = 'L';   // a stub
    rows[5][5] = 'L';    // a corner
    writeBitmap(rows);
    // repair and bitmap-edges run before the save, so the read-in that follows traces the repaired
    // bitmap; the test asks only for no fatal break and some LWM output.
    ASSERT_EQ(run({"load-bitmap", "repair", "bitmap-edges", "save-bitmap", "read", "fill", "write-lwm"}), 0)
        << lastStatus();
    EXPECT_FALSE(anyStartsWith(diagnostics, "****** Fatal line break"));
    EXPECT_FALSE(lwm().empty());
}

TEST_F(EditorMapBatch, ABlnCoastlineImportsIntoANewBitmapThatReadsIn) {
    // The Tools panel gives the new bitmap a size of 64 x 48 and the same 0.4 x 0.3 degree frame
    // round 51.5 N, 1 W as the Main panel.
    saveDefaults([](GeneratorState& s) {
        s.settings.tools.outputBitmapWidth = "64";
        s.settings.tools.outputBitmapHeight = "48";
        s.settings.tools.centreLatitude = "51.5";
        s.settings.tools.centreLongitude = "-1.0";
        s.settings.tools.sizeX = "0.4";
        s.settings.tools.sizeY = "0.3";
    });
    const auto blank = test::encodeBmp(test::drawBitmap(std::vector<std::string>(2, "....")));
    folder.write("work/bitmaps/blank.bmp", std::string(blank.begin(), blank.end()));
    // A closed square coastline of type 1 (P1), well inside the area.
    folder.write("work/coast.bln", "1\n-1.15,51.6\n-0.85,51.6\n-0.85,51.4\n-1.15,51.4\n-1.15,51.6\n");
    // No load-bitmap comes before the import, so the saved bitmap is the one the import made.
    ASSERT_EQ(run({"import", "coast.bln", "save-bitmap", "read", "write-lwm"}), 0) << lastStatus();
    EXPECT_TRUE(anyStartsWith(statusLines, "Import completed."));
    EXPECT_FALSE(anyStartsWith(diagnostics, "****** Fatal line break"));
    EXPECT_FALSE(lwm().empty());

    ASSERT_EQ(run({"set-bounds", "coast.bln"}), 0) << lastStatus();
    EXPECT_EQ(lastStatus(), " Bounds set.");
    // A BLN file that is missing fails with status 1, unlike a missing argument, which gives
    // status 2.
    EXPECT_EQ(run({"import", "missing.bln"}), 1);
    // Each run starts with no editor bitmap, so merge fails until a load-bitmap comes before it,
    // as on the next line.
    EXPECT_EQ(run({"merge", "coast.bln"}), 1) << "nothing to merge into";
    ASSERT_EQ(run({"load-bitmap", "merge", "coast.bln", "save-bitmap"}), 0) << lastStatus();
}

} // namespace
} // namespace varnock
