#include "viewer/export/batch_export.h"

#include "viewer/reader/bgl_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarnbrook {
namespace {

using namespace fixture;

std::uint32_t lwmId(int column, int row) { return static_cast<std::uint32_t>(row) << 22 | static_cast<std::uint32_t>(column) << 12; }

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BatchExport, RecognisesTheSwitchInAnyCaseOnly) {
    EXPECT_TRUE(isBatchSourceExport({"/d", "a.bgl"}));
    EXPECT_TRUE(isBatchSourceExport({"a.bgl", "/D"}));
    EXPECT_FALSE(isBatchSourceExport({"/data/a.bgl"}));
    EXPECT_FALSE(isBatchSourceExport({"/dd", "d"}));
}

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

TEST(BatchExport, WritesEverySectionOfTheFilesNamedAfterTheFirstAbsolutePath) {
    ScratchFolder folder;
    LwmSpec lwm;
    lwm.cells.push_back({lwmId(300, 100), Bytes().u16(0x0008).v});
    const std::string lwmPath = folder.write("scenery_lwm.bgl", lwmFile(lwm));
    TerrainSpec vtpSpec;
    vtpSpec.vtp = VtpSpec{};
    vtpSpec.vtp->cells.push_back({lwmId(302, 101), Bytes().u16(0).v});
    const std::string vtpPath = folder.write("scenery_vtp.bgl", terrainBgl(vtpSpec));

    std::ostringstream out, err;
    EXPECT_EQ(runBatchSourceExport({"/D", lwmPath, vtpPath}, out, err), 0);
    EXPECT_EQ(out.str(), "2 files saved\n");
    EXPECT_EQ(err.str(), "");
    const std::string lwmText = readText(folder.path() + "/scenery_lwm_LWM000.bgs");
    EXPECT_NE(lwmText.find("; Start of cell 300 x 100 data\r\n"), std::string::npos);
    const std::string vtpText = readText(folder.path() + "/scenery_lwm_VTP000.bgs");
    EXPECT_NE(vtpText.find("CellID_000000\tEQU VTPCellID 0, 302, 101\r\n"), std::string::npos);
}

TEST(BatchExport, ReportsWhatCannotBeDone) {
    ScratchFolder folder;
    std::ostringstream out, err;
    EXPECT_EQ(runBatchSourceExport({"/d"}, out, err), 2);
    EXPECT_FALSE(err.str().empty());

    std::ostringstream out2, err2;
    EXPECT_EQ(runBatchSourceExport({"/d", folder.path() + "/missing.bgl"}, out2, err2), 1);
    EXPECT_EQ(out2.str(), "");
    EXPECT_EQ(err2.str(), "No file could be loaded\n");
}

} // namespace
} // namespace tarnbrook
