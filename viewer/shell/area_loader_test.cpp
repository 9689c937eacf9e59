/*
 * Tests area loading against a scratch simulator folder built on disk, with message boxes recorded
 * instead of shown, so the order of loaded rows and the exact messages can be compared.
 */
#include "viewer/shell/area_loader.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/shell/prompts.h"
#include "viewer/shell/test_support.h"

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

using fixture::ScratchFolder;
using fixture::lwmCellFile;

// File-list row names in row order, so tests can check the order in which files were opened.
std::vector<std::string> rowNames(const CTarnbrookDoc& doc) {
    std::vector<std::string> names;
    for (const FileRow& row : doc.fileList().rows())
        names.push_back(row.name);
    return names;
}

// The context holds references to the members above it, which are constructed first because they
// are declared first. A copied Harness would still refer to the original's members. The simulator
// starts empty.
struct Harness {
    CTarnbrookDoc doc;
    RecordingPrompts prompts;
    int warnings = 0;
    SceneryContext context{doc, prompts, std::nullopt, warnings};
};

// The second call finds the bit already set, so only one message is recorded, and no "Didn't find"
// error appears because the search stops before looking.
TEST(AreaLoader, MissingSimulatorIsReportedOnce) {
    Harness h;
    EXPECT_FALSE(loadArea(h.context, 51.5, -0.5, false));
    EXPECT_FALSE(loadArea(h.context, 51.5, -0.5, false));
    ASSERT_EQ(h.prompts.entries.size(), 1u);
    EXPECT_EQ(h.prompts.entries[0].kind, "warning");
    EXPECT_EQ(h.prompts.entries[0].text, std::string(kMissingSimulatorKey) + kSimulatorFolderHint);
    // It names what stands in for the registry here.
    EXPECT_NE(h.prompts.entries[0].text.find(kSimulatorPathVariable), std::string::npos);
    EXPECT_EQ(h.warnings, kWarnedSimulatorKey);

    // Any stored value with the simulator bit set suppresses the warning, whatever other bits it
    // has.
    Harness warned;
    warned.warnings = kWarnedTmfRender | kWarnedSimulatorKey;
    EXPECT_FALSE(loadArea(warned.context, 51.5, -0.5, false));
    EXPECT_TRUE(warned.prompts.entries.empty());
}

// The expected rows are area, region, then the navaid file of the area's region Eurw; NV9Euro1
// from another region is not loaded. "SCENERY" in upper case under World is still found.
// worldlc.bgl is added only with landclass terrain, and it comes last.
TEST(AreaLoader, LoadsAreaRegionNavaidsAndLandclassInOrder) {
    ScratchFolder sim;
    const auto area = lwmCellFile(382, 109);
    sim.write("Scenery/Eurw/scenery/AB947130.BGL", area);
    sim.write("Scenery/World/SCENERY/DW060N90.BGL", lwmCellFile(380, 100));
    sim.write("Scenery/Eurw/scenery/NV9Eurw1.BGL", lwmCellFile(383, 109));
    sim.write("Scenery/Euro/scenery/NV9Euro1.BGL", lwmCellFile(384, 109)); // another region
    sim.write("Scenery/.old/scenery/CD947130.BGL", area);                  // hidden folders are skipped
    sim.write("Scenery/Base/scenery/worldlc.bgl", lwmCellFile(10, 10));

    Harness h;
    h.context.simulator = sim.path();
    EXPECT_TRUE(loadArea(h.context, 51.5, -0.5, false));
    EXPECT_EQ(rowNames(h.doc), (std::vector<std::string>{"AB947130.BGL", "DW060N90.BGL", "NV9Eurw1.BGL"}));
    EXPECT_TRUE(h.prompts.entries.empty());

    Harness landclass;
    landclass.context.simulator = sim.path();
    EXPECT_TRUE(loadArea(landclass.context, 51.5, -0.5, true));
    EXPECT_EQ(rowNames(landclass.doc).back(), "worldlc.bgl");
}

// Even with landclass terrain asked for, a missing area file stops everything, leaving one error
// and no rows.
TEST(AreaLoader, NothingElseIsSearchedWhenTheAreaFileIsMissing) {
    ScratchFolder sim;
    sim.write("Scenery/World/scenery/DW060N90.BGL", lwmCellFile(380, 100));
    Harness h;
    h.context.simulator = sim.path();
    EXPECT_FALSE(loadArea(h.context, 51.5, -0.5, true));
    EXPECT_EQ(h.doc.fileList().size(), 0);
    EXPECT_EQ(h.prompts.texts(), (std::vector<std::string>{"Didn't find any file matching " + sim.path() +
                                                           "\\Scenery\\*\\??947130.BGL"}));
}

// With the variable unset the setting decides, and an empty setting gives nothing; once the
// variable is set it overrides the setting.
TEST(AreaLoader, SimulatorFolderComesFromTheVariableBeforeTheSetting) {
    testing::ScopedEnv unset(kSimulatorPathVariable, std::nullopt);
    EXPECT_EQ(simulatorFolder(""), std::nullopt);
    EXPECT_EQ(simulatorFolder("/opt/fs9"), std::filesystem::path("/opt/fs9"));
    testing::ScopedEnv set(kSimulatorPathVariable, "/srv/fs9");
    EXPECT_EQ(simulatorFolder("/opt/fs9"), std::filesystem::path("/srv/fs9"));
}

// The bad cases fail because a separator is not exactly 8 or 13 characters before the file's
// separator, or the last separator is too close to the start.
TEST(AreaLoader, RegionOfAScenerPath) {
    struct Case {
        const char* path;
        std::optional<std::string> region;
    } cases[] = {
        {"C:\\FS9\\Scenery\\Eurw\\scenery\\AB947130.BGL", "Eurw"},
        {"/opt/fs9/Scenery/Eurw/scenery/AB947130.BGL", "Eurw"},
        {"/opt/fs9/Scenery/Eurwx/scenery/AB947130.BGL", std::nullopt}, // 5-character region
        {"/opt/fs9/Scenery/Eurw/sceneryx/AB947130.BGL", std::nullopt},
        {"/Eurw/scenery/A.BGL", std::nullopt}, // separator only 13 characters in
        {"x/Eurw/scenery/A.BGL", "Eurw"},
        {"AB947130.BGL", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(regionOfPath(c.path), c.region) << c.path;
}

// Cases cover case folding, exact length under "?", anchoring at the end under "*", and an empty
// name.
TEST(AreaLoader, PatternsIgnoreCaseAndTakeWildcards) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"AB947130.BGL", "??947130.BGL", true}, {"ab947130.bgl", "??947130.BGL", true},
        {"A947130.BGL", "??947130.BGL", false}, {"AB9471300.BGL", "??947130.BGL", false},
        {"worldlc.bgl", "WORLDLC.BGL", true},   {"x.bgl", "*.bgl", true},
        {"x.bgl.bak", "*.bgl", false},          {"", "*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

} // namespace
} // namespace tarnbrook
