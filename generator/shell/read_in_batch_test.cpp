#include "generator/model/test_bitmap.h"
#include "generator/model/test_files.h"
#include "generator/shell/batch_driver.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/save_settings.h"
#include "generator/shell/test_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace varnock {
namespace {

using test::linesOf;

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A lake over several LOD13 cells and a road, 16 x 12 pixels: a size the editor takes as it is.
const std::vector<std::string> kProjectRows{
    "................", ".LLLLLLLLLLLLLL.", ".L............L.", ".L............L.",
    ".L............L.", ".L............L.", ".L............L.", ".LLLLLLLLLLLLLL.",
    "................", "..RRRRRRRRRRRR..", "................", "................",
};

// `varnock --batch --workdir DIR read fill` on a project made here: the default settings name the
// project "lake" and its line types, the bitmap lies in DIR/bitmaps.
class ReadInBatch : public ::testing::Test {
protected:
    void SetUp() override {
        GeneratorState s;
        s.settings.main.projectName = "lake";
        s.settings.main.centreLatitude = "51.5";
        s.settings.main.centreLongitude = "-1.0";
        s.settings.main.sizeX = "0.08";
        s.settings.main.sizeY = "0.06";
        s.settings.tools.memory = "20000";
        s.lineTypes.records[10] = "1050, water, lwm, 35, 7, 3, 3, 0, 0, lake";
        s.lineTypes.records[20] = "1158, land, vtp, 35, 0, 3, 8, 0, 0, road";
        RecordingReporter saved;
        ASSERT_TRUE(saveSettings(s.settings, s.lineTypes, s.lists, SettingsSource::Default, saved));
    }

    void writeBitmap(const std::vector<std::uint8_t>& bytes) const {
        folder.write("work/bitmaps/lake.bmp", std::string(bytes.begin(), bytes.end()));
    }

    int run(const std::vector<std::string>& ops) {
        std::vector<std::string> args{"--batch", "--workdir", (folder.path() / "work").string()};
        args.insert(args.end(), ops.begin(), ops.end());
        std::ostringstream out, err;
        const int status = runBatch(args, out, err);
        statusLines = linesOf(out.str());
        diagnostics = linesOf(err.str());
        return status;
    }

    TestFolder folder;
    std::vector<std::string> statusLines;
    std::vector<std::string> diagnostics;
};

TEST_F(ReadInBatch, ReadAndFillPrintTheCountsAndExitZero) {
    writeBitmap(test::encodeBmp(test::drawBitmap(kProjectRows)));
    ASSERT_EQ(run({"read", "fill"}), 0) << (statusLines.empty() ? "" : statusLines.back());
    ASSERT_FALSE(statusLines.empty());
    EXPECT_EQ(statusLines.back().rfind(" Read time:", 0), 0u) << statusLines.back();
    EXPECT_TRUE(statusLines.back().ends_with(" seconds"));
    // The lake's 38 outline pixels and the road's 12, each closed by a separator.
    EXPECT_TRUE(hasLine(diagnostics, "Number of points:  52"));
    EXPECT_TRUE(hasLine(diagnostics, "Number of polygons:  2"));
    EXPECT_TRUE(std::any_of(diagnostics.begin(), diagnostics.end(),
                            [](const std::string& d) { return d.rfind("v_pointer: ", 0) == 0; }));
    EXPECT_TRUE(hasLine(diagnostics, " Index  10---> 1050, water, lwm, 35, 7, 3, 3, 0, 0, lake"));
    EXPECT_TRUE(
        hasLine(diagnostics, " Index  251---> 1050,  water, both, 50, 0, 3, 8, 2,  0,  ****** no VTP *****"));
    for (const std::string& line : statusLines)
        EXPECT_EQ(line.find("MEMORY"), std::string::npos) << line;
}

TEST_F(ReadInBatch, AMissingOrBrokenBitmapFailsWithItsMessage) {
    auto truncated = test::encodeBmp(test::drawBitmap(kProjectRows));
    truncated.resize(truncated.size() - 20);
    const std::vector<std::uint8_t> empty =
        test::encodeBmp(test::drawBitmap(std::vector<std::string>(4, "....")));
    struct Case {
        const char* name;
        std::optional<std::vector<std::uint8_t>> bytes; // none: no bitmap at all
        std::string status;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "File not found! "},
        {"truncated", truncated, "Bitmap refused: the header declares more pixel data than the file holds."},
        {"without lines", empty, "No polygons found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder.path() / "work/bitmaps/lake.bmp");
        if (c.bytes)
            writeBitmap(*c.bytes);
        EXPECT_EQ(run({"read", "fill"}), 1);
        ASSERT_FALSE(statusLines.empty());
        // The batch stops at the failed read: FILL never runs on what an earlier read left.
        if (c.bytes) {
            EXPECT_EQ(statusLines.back(), c.status);
        } else { // the message goes on to name the bitmap it looked for
            EXPECT_TRUE(statusLines.back().starts_with(c.status)) << statusLines.back();
            EXPECT_TRUE(statusLines.back().ends_with("work/bitmaps/lake.bmp")) << statusLines.back();
        }
    }
}

} // namespace
} // namespace varnock
