// MAKE SCENERY on the sample project, end to end: the generator's batch OP writes the elevation
// raw file and landclass raw file with their INF files from the sample's terrain.bmp and
// textures.bmp, our resample.exe, tmfmerge.exe and tmf2bgl.exe (copied into the terrain directory
// as the demo places them) make and install the BGL, and the viewer's reader loads it with one
// TMF elevation and one TMF landclass section over the sample's area.

#include "generator/shell/batch_driver.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/reader/tmf_render_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>

namespace round_trip {
namespace {

namespace fs = std::filesystem;

struct Freed {
    void operator()(void* p) const { std::free(p); }
};

class SampleScenery : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("VT_BUILD_DIR"), nullptr) << "run the test through ctest";
        build = std::getenv("VT_BUILD_DIR");
        folder = fs::temp_directory_path() / ("terrain-scenery-" + std::to_string(std::random_device()()));
        fs::copy(fs::path(VT_SOURCE_DIR) / "samples" / "demo", folder, fs::copy_options::recursive);
        fs::create_directories(folder / "scenery");
        for (const char* tool : {"resample", "tmfmerge", "tmf2bgl"})
            fs::copy_file(build / "standins" / tool / (std::string(tool) + ".exe"),
                          folder / "terrain" / (std::string(tool) + ".exe"));
        fs::copy_file(fs::path(VT_SOURCE_DIR) / "standins" / "resample" / "transparent.raw",
                      folder / "terrain" / "transparent.raw");
        // The sample's terrain directory is c:\terrain: drive C: is the sample's folder.
        setenv("VARNOCK_DRIVE_C", folder.c_str(), 1);
        previous = fs::current_path();
        fs::current_path(folder);
    }
    void TearDown() override {
        fs::current_path(previous);
        unsetenv("VARNOCK_DRIVE_C");
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    int batch(const std::vector<std::string>& ops) {
        std::vector<std::string> args{"--batch", "--workdir", folder.string()};
        args.insert(args.end(), ops.begin(), ops.end());
        std::ostringstream out, err;
        const int status = varnock::runBatch(args, out, err);
        statusLines = out.str();
        diagnostics = err.str();
        return status;
    }

    fs::path build, folder, previous;
    std::string statusLines, diagnostics;
};

TEST_F(SampleScenery, MakeSceneryGivesABglWithTerrainAndLandclassTheViewerLoads) {
    ASSERT_EQ(batch({"copy-to-lc", "make-scenery"}), 0) << statusLines << diagnostics;
    EXPECT_NE(statusLines.find("Scenery bgl file generated and copied to Flight Simulator.\n"), std::string::npos);
    const fs::path installed = folder / "scenery" / "demo_terrain.bgl";
    ASSERT_TRUE(fs::exists(installed));

    tarnbrook::TmfRenderLibrary library;
    ASSERT_EQ(library.load((build / "viewer" / "shell" / "libTMFRender.so").string()),
              tarnbrook::TmfRenderLibrary::Status::Loaded);
    const tarnbrook::TmfRenderApi& tmf = *library.api();
    tarnbrook::CTarnbrookDoc doc;
    doc.setTmfRender(&tmf);
    ASSERT_EQ(doc.OpenTerrainFile(installed.string(), true, false), 2);
    ASSERT_EQ(doc.m_tmfElevationSectionCount(), 1);
    ASSERT_EQ(doc.m_tmfClassSectionCount(), 1);

    // Both sections cover the sample's area, 51.35 to 51.65 N and 1.25 to 0.75 W.
    for (const tarnbrook::TerrainSection* s : {&doc.m_tmfElevationSections[0], &doc.m_tmfClassSections[0]}) {
        EXPECT_GE(s->north, 51.65);
        EXPECT_LE(s->south, 51.35);
        EXPECT_LE(std::min(s->east, s->west), -1.25);
        EXPECT_GE(std::max(s->east, s->west), -0.75);
    }

    // Near the centre the ground is what the grey pixels say at 2 m a step (the sample's greys
    // there lie between 60 and 200), and the class is one the sample's landclass bitmap paints.
    const double lat = 51.5, lon = -1.0;
    const tarnbrook::TerrainSection& elevation = doc.m_tmfElevationSections[0];
    tmf.TMFSetContext(elevation.tmfContext);
    std::unique_ptr<void, Freed> heights(
        tmf.TMFRender(elevation.data.data(), elevation.textures.data(), lat, lon, lat, lon, 0, 0, 0, 0));
    ASSERT_TRUE(heights);
    const auto* h = static_cast<const std::int16_t*>(heights.get());
    const int highest = *std::max_element(h, h + 257 * 257);
    EXPECT_GT(highest, 100);
    EXPECT_LE(highest, 510);

    const tarnbrook::TerrainSection& classes = doc.m_tmfClassSections[0];
    tmf.TMFSetContext(classes.tmfContext);
    std::unique_ptr<void, Freed> block(
        tmf.TMFRender(classes.data.data(), classes.textures.data(), lat, lon, lat, lon, 1, 0, 0, 0));
    ASSERT_TRUE(block);
    const auto* c = static_cast<const std::uint8_t*>(block.get());
    const std::vector<int> painted{1, 7, 10, 30, 37, 43};
    int found = 0;
    for (int k = 0; k < 257 * 257; ++k)
        found += std::count(painted.begin(), painted.end(), c[k]) > 0;
    EXPECT_GT(found, 0);
}

TEST_F(SampleScenery, AMissingToolFailsTheOpAndNothingIsAnnouncedAsGenerated) {
    fs::remove(folder / "terrain" / "tmfmerge.exe");
    EXPECT_EQ(batch({"copy-to-lc", "make-scenery"}), 1);
    EXPECT_EQ(statusLines.find("Scenery bgl file generated"), std::string::npos) << statusLines;
    EXPECT_NE(diagnostics.find("tmfmerge.exe could not be started"), std::string::npos) << diagnostics;
    EXPECT_NE(diagnostics.find("Compile ran on missing input"), std::string::npos) << diagnostics;
    EXPECT_FALSE(fs::exists(folder / "scenery" / "demo_terrain.bgl"));
}

} // namespace
} // namespace round_trip
