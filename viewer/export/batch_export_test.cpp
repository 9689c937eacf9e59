/*
 * Checks the batch source export through its public calls: how the "/d" switch is recognised, how
 * the output name comes from the first path, and the exit codes and reports of a run over small
 * scenery files built in a scratch folder.
 */
#include "viewer/export/batch_export.h"

#include "viewer/reader/bgl_fixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tarnbrook {
namespace {

using namespace fixture;

// Only an argument of exactly two characters, "/" then "d" or "D", counts; a path that merely
// starts with "/d" and a longer switch do not.
TEST(BatchExport, RecognisesTheSwitchInAnyCaseOnly) {
    EXPECT_TRUE(isBatchSourceExport({"/d", "a.bgl"}));
    EXPECT_TRUE(isBatchSourceExport({"a.bgl", "/D"}));
    EXPECT_FALSE(isBatchSourceExport({"/data/a.bgl"}));
    EXPECT_FALSE(isBatchSourceExport({"/dd", "d"}));
}

// Only the last dot after the last "/" or "\\" starts the extension: "a.b.BGL" keeps "a.b", and
// the dot in the folder "v1.2" is ignored, so ".bgs" is appended.
TEST(BatchExport, OutputNameReplacesOnlyTheFileNamesExtension) {
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {
        {"/w/out_lwm.bgl", "/w/out_lwm.bgs"},
        {"C:\\w\\a.b.BGL", "C:\\w\\a.b.bgs"},
        {"/w/v1.2/scenery", "/w/v1.2/scenery.bgs"},
        {"plain", "plain.bgs"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(batchOutputName(c.path), c.name) << c.path;
}

// Both files are named after the first path, so the VTP output is "scenery_lwm_VTP000.bgs", not
// "scenery_vtp_…"; the absolute paths are not taken for the switch.
TEST(BatchExport, WritesEverySectionOfTheFilesNamedAfterTheFirstAbsolutePath) {
    ScratchFolder folder;
    LwmSpec lwm;
    lwm.cells.push_back({lwmCellId(300, 100), Bytes().u16(0x0008).v});
    const std::string lwmPath = folder.write("scenery_lwm.bgl", lwmFile(lwm));
    const std::string vtpPath = folder.write("scenery_vtp.bgl", vtpFile({{vtpCellId(302, 101), Bytes().u16(0).v}}));

    std::ostringstream out, err;
    EXPECT_EQ(runBatchSourceExport({"/D", lwmPath, vtpPath}, out, err), 0);
    EXPECT_EQ(out.str(), "2 files saved\n");
    EXPECT_EQ(err.str(), "");
    const std::string lwmText = fileContents(folder.path() + "/scenery_lwm_LWM000.bgs");
    EXPECT_NE(lwmText.find("; Start of cell 300 x 100 data\r\n"), std::string::npos);
    const std::string vtpText = fileContents(folder.path() + "/scenery_lwm_VTP000.bgs");
    EXPECT_NE(vtpText.find("CellID_000000\tEQU VTPCellID 0, 302, 101\r\n"), std::string::npos);
}

// stored.drawLwms is false, yet the LWM file is still written; positionInMinutes false gives
// decimal degrees, and cell 100 x 100's north-west corner is 90 - 100*180/512 = 54.84375 and
// 100*360/768 - 180 = -133.125.
TEST(BatchExport, DrawsEverySectionButKeepsTheStoredPositionBoxes) {
    ScratchFolder folder;
    LwmSpec lwm;
    lwm.version = 0x0300;
    // One polygon whose first point is the cell's north-west corner.
    lwm.cells.push_back({lwmCellId(100, 100), Bytes().u16(1).u8(1).u16(0).u8(0).u16(0).u8(0).u8(1).u8(1).u8(0).v});
    const std::string path = folder.write("a.bgl", lwmFile(lwm));
    SourceExportBoxes stored;
    stored.drawLwms = false;
    stored.positionInMinutes = false;

    std::ostringstream out, err;
    EXPECT_EQ(runBatchSourceExport({path, "/d"}, out, err, stored), 0);
    EXPECT_EQ(out.str(), "1 file saved\n");
    EXPECT_NE(fileContents(folder.path() + "/a_LWM000.bgs").find("\t; 54.843750, -133.125000\r\n"), std::string::npos);
}

// Exit 2 for no path at all, 1 for a path that loads nothing, and 1 for a file that loads but
// leaves no terrain cell inside the grid.
TEST(BatchExport, ReportsWhatCannotBeDone) {
    ScratchFolder folder;
    std::ostringstream out, err;
    EXPECT_EQ(runBatchSourceExport({"/d"}, out, err), 2);
    EXPECT_FALSE(err.str().empty());

    std::ostringstream out2, err2;
    EXPECT_EQ(runBatchSourceExport({"/d", folder.path() + "/missing.bgl"}, out2, err2), 1);
    EXPECT_EQ(out2.str(), "");
    EXPECT_EQ(err2.str(), "No file could be loaded\n");

    // Navaids load but hold no terrain cells to export.
    const std::string navaids = folder.write("nav.bgl", sectionBgl({{0x17, {{1, ndbRecord(1, 50, 7, 0, "X")}}}}));
    std::ostringstream out3, err3;
    EXPECT_EQ(runBatchSourceExport({"/d", navaids}, out3, err3), 1);
    EXPECT_EQ(out3.str(), "");
    EXPECT_EQ(err3.str(), "Nothing to export: no terrain cells were loaded\n");
}

} // namespace
} // namespace tarnbrook
