/*
 * Checks the settings file end to end: default text lands on known lines, a busy project survives
 * a write and a read unchanged, and each line is either applied by its kind's rule or refused as a
 * whole. busySettings and linesWith build the inputs. linesWith writes a whole file, splits it
 * back into lines and replaces one of them, so each case differs from a valid file in exactly one
 * value. The remaining tests cover the colour bar rule, splitting at CR, the 9000-character scan
 * limit for foreign files and the whole reading of the program's own long files.
 */
#include "generator/shell/settings_file.h"

#include <gtest/gtest.h>

#include <functional>

namespace varnock {
namespace {

// Settings with every panel moved away from its defaults, as a user's project would be. The
// three boxes that every load checks are checked, and the saved view equals the current one,
// as in any file this program writes.
ProjectSettings busySettings() {
    ProjectSettings s;
    // The backslash is kept as text, since a project name may hold a sub-folder, and the round
    // trip has to carry it unchanged.
    s.main.projectName = "sub\\lakes";
    s.main.workingFolder = "d:\\work\\scenery";
    s.main.outputFile = "lakes";
    s.main.centreLatitude = "51.5";
    s.main.centreLongitude = "-1.0";
    s.main.readInRight = "640";
    s.main.reduceLwm = true;
    s.main.reduceLwmFactor = "3";
    s.main.lwmOnly = true;
    s.main.bmpElev = true;
    s.main.quickDrawReduced = true;
    s.main.fs2002 = false;
    s.main.flightSimulatorPath = "e:\\fs9";
    s.mainWindow.trim = "4";
    s.mainWindow.compile = true;
    s.mainWindow.fullScreen = true;
    s.lod8.squares[0] = true;
    s.lod8.squares[9] = true;
    s.lod8.processAll = true;
    s.editor.outputBitmap = "lakes_edit";
    s.editor.inputBitmap = "lakes_in";
    s.editor.lwmOnly = true;
    s.editor.noVtpColour = "blue";
    s.editor.timing2 = "0.05";
    s.tools.memory = "250000";
    // The fifth bar at 32767 is the top of the scroll range and the first four are not all below
    // 5, so applyColourBarRule leaves these values and the round trip can compare them.
    s.tools.colourBars = {100, 200, 300, 400, 32767};
    s.tools.secondParameters[5] = "12";
    s.tools.fitPositionToData = true;
    s.objects.parameters = "1,2 3,4";
    s.objects.staticObjects = true;
    s.objects.minimumRoadLength = "500";
    s.objects.labelMode = 1;
    s.terrain.projectName = "alps";
    s.terrain.boxes[8] = "20";
    s.terrain.lcOnly = true;
    s.elevation.scale = "2550";
    s.view.zoom = 2.5;
    // 12345.125 and -0.5 have exact binary forms, so the double read back can equal the one
    // written.
    s.view.centreX = 12345.125;
    s.view.centreY = -0.5;
    s.view.savedZoom = 2.5;
    s.view.savedCentreX = 12345.125;
    s.view.savedCentreY = -0.5;
    s.view.bitmapOffsetX = -300;
    s.view.bitmapOffsetY = 42;
    s.view.pixelSize = 3;
    s.main.autoCull = s.main.autoFill = s.main.islands = true;
    return s;
}

// Line numbers count from 1, as in the file. at() throws for a line outside the 185 entries (184
// lines and the "Z"), so a wrong case number stops the test instead of writing past the end.
std::vector<std::string> linesWith(const ProjectSettings& s, int line, const std::string& value) {
    std::vector<std::string> lines = settingsFileLines(settingsFileText(s));
    lines.at(line - 1) = value;
    return lines;
}

TEST(SettingsFile, WritesEveryLineInItsPlace) {
    const std::string text = settingsFileText(ProjectSettings{});
    ASSERT_EQ(text.back(), 'Z');
    // The last line's CR LF comes before the "Z", and the "Z" has no line end of its own.
    ASSERT_EQ(text.substr(text.size() - 3), "\r\nZ");
    std::vector<std::string> lines = settingsFileLines(text);
    ASSERT_EQ(lines.size(), 185u); // 184 lines and the "Z"
    struct Case {
        int line;
        std::string text;
    };
    const Case cases[] = {
        {1, "test"}, {2, "c:\\varnock"}, {3, "1600"}, {5, "10"}, {8, "0.8865"}, {9, "NOT USED"},
        {10, "test.asm"}, {11, "1"}, {16, "0"}, {21, "1"}, {22, ""}, {23, "True"}, {24, "1"}, {25, "0"},
        {27, "3"}, {47, ""}, {48, "c:\\fs2004\\addon scenery\\scenery"}, {50, "0"}, {75, "TREES_1\\TRST20_3.API"},
        {83, "1"}, {88, "c:\\Varnock\\terrain"}, {101, "99999"}, {104, "c:\\fs2004"}, {106, "1000000"},
        {110, "25078"}, {113, "16719"}, {114, "0"}, {122, "NOT USED"}, {133, "0.2"}, {134, "land"},
        {137, "9"}, {139, "red"}, {144, "5688.dat"}, {146, "1"}, {155, "100"}, {157, "10"},
        {158, "c:\\airport"}, {169, "5100"}, {174, "10"}, {184, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lines[c.line - 1], c.text) << "line " << c.line;
}

TEST(SettingsFile, ReadsBackWhatItWrote) {
    const ProjectSettings busy = busySettings();
    const std::string text = settingsFileText(busy);
    std::optional<ProjectSettings> loaded = applySettingsLines(settingsFileLines(text), ProjectSettings{}, SettingsSource::Default);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, busy);
    // Writing the loaded settings again must give the same text byte for byte, so a read changes
    // no line.
    EXPECT_EQ(settingsFileText(*loaded), text);
}

TEST(SettingsFile, SavedViewIsWrittenFromTheCurrentView) {
    ProjectSettings s;
    s.view.zoom = 4;
    s.view.savedZoom = 0.25;
    std::vector<std::string> lines = settingsFileLines(settingsFileText(s));
    EXPECT_EQ(lines[23], "4");
    EXPECT_EQ(lines[82], "4");
    // A saved zoom that differs from the current one is read into savedZoom alone and leaves zoom
    // at 4.
    lines[82] = ".25";
    std::optional<ProjectSettings> loaded = applySettingsLines(lines, ProjectSettings{}, SettingsSource::Default);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->view.zoom, 4);
    EXPECT_EQ(loaded->view.savedZoom, 0.25);
}

TEST(SettingsFile, ProjectFileKeepsTheLocalFolders) {
    const ProjectSettings busy = busySettings();
    ProjectSettings here;
    here.main.workingFolder = "c:\\mine";
    here.main.flightSimulatorPath = "c:\\my fs";
    std::vector<std::string> lines = settingsFileLines(settingsFileText(busy));
    // With the Project source, the two folders of `here` survive, while the project's other lines,
    // such as the name, are taken from the file.
    std::optional<ProjectSettings> project = applySettingsLines(lines, here, SettingsSource::Project);
    ASSERT_TRUE(project);
    EXPECT_EQ(project->main.workingFolder, "c:\\mine");
    EXPECT_EQ(project->main.flightSimulatorPath, "c:\\my fs");
    EXPECT_EQ(project->main.projectName, busy.main.projectName);
    // The same lines under the Default source overwrite both folders with busy's.
    std::optional<ProjectSettings> byDefault = applySettingsLines(lines, here, SettingsSource::Default);
    ASSERT_TRUE(byDefault);
    EXPECT_EQ(byDefault->main.workingFolder, "d:\\work\\scenery");
    EXPECT_EQ(byDefault->main.flightSimulatorPath, "e:\\fs9");
}

TEST(SettingsFile, AppliesEachLineByItsRule) {
    struct Case {
        int line;
        std::string value;
        std::function<bool(const ProjectSettings&)> holds;
        const char* what;
    };
    // Check states and integers round half to even, so ".5" gives 0, "2.5" gives 2 and "3.5" gives
    // 4, and " 1.4" with its blank still reads as 1. Text lines keep their blanks as they stand,
    // and the range ends -90, 180 for longitude, 180 for size Y and 32767 are all accepted.
    const Case cases[] = {
        {23, "True", [](const ProjectSettings& s) { return s.main.fs2002; }, "FS2002"},
        {23, "true", [](const ProjectSettings& s) { return !s.main.fs2002; }, "lower case selects CFS2"},
        {23, "True ", [](const ProjectSettings& s) { return !s.main.fs2002; }, "any other text selects CFS2"},
        {21, "0", [](const ProjectSettings& s) { return s.main.autoCull; }, "AUTO CULL checked anyway"},
        {74, "0", [](const ProjectSettings& s) { return s.main.autoFill; }, "AUTO FILL checked anyway"},
        {116, "rubbish", [](const ProjectSettings& s) { return s.main.islands; }, "ISLANDS checked anyway"},
        {107, "1", [](const ProjectSettings& s) { return s.main.lwmOnly; }, "check state 1"},
        {107, " 1.4", [](const ProjectSettings& s) { return s.main.lwmOnly; }, "check state rounded"},
        {107, ".5", [](const ProjectSettings& s) { return !s.main.lwmOnly; }, "half rounds to even"},
        {157, "2.5", [](const ProjectSettings& s) { return s.view.pixelSize == 2; },
         "integer rounded to even"},
        {157, "3.5", [](const ProjectSettings& s) { return s.view.pixelSize == 4; },
         "integer rounded to even"},
        {24, "-1.5E-3", [](const ProjectSettings& s) { return s.view.zoom == -0.0015; },
         "real with exponent"},
        {184, "255", [](const ProjectSettings& s) { return s.objects.labelMode == 255; }, "8-bit label mode"},
        {1, "  spaced  ", [](const ProjectSettings& s) { return s.main.projectName == "  spaced  "; },
         "text as it stands"},
        {106, "5", [](const ProjectSettings& s) { return s.tools.memory == "5"; },
         "memory floor is the loader's"},
        {5, "-90", [](const ProjectSettings& s) { return s.main.centreLatitude == "-90"; }, "the South Pole"},
        {6, " 180 ", [](const ProjectSettings& s) { return s.main.centreLongitude == " 180 "; }, "the date line"},
        {8, "180", [](const ProjectSettings& s) { return s.main.sizeY == "180"; }, "pole to pole"},
        {3, "32767", [](const ProjectSettings& s) { return s.main.imageWidth == "32767"; }, "widest bitmap"},
        {141, "", [](const ProjectSettings& s) { return s.tools.centreLatitude.empty(); }, "empty box"},
    };
    for (const Case& c : cases) {
        ProjectSettings start;
        // The three boxes start cleared, so a case that finds them checked shows that the load set
        // them, not that they were carried over from start.
        start.main.autoCull = start.main.autoFill = start.main.islands = false;
        std::optional<ProjectSettings> loaded =
            applySettingsLines(linesWith(start, c.line, c.value), start, SettingsSource::Default);
        ASSERT_TRUE(loaded) << c.what;
        EXPECT_TRUE(c.holds(*loaded)) << c.what;
    }
}

TEST(SettingsFile, RefusesValuesThatCannotBeApplied) {
    struct Case {
        int line;
        std::string value;
    };
    const Case cases[] = {
        {11, "2"}, {11, "-1"}, {50, "yes"}, {68, ""}, {184, "256"}, {184, "-1"}, {184, "1,5"},
        {106, "lots"}, {106, ""}, {106, "3e9"}, {24, "x"}, {25, "1e999"}, {157, "1e10"}, {155, "nan"},
        {114, "-1"}, {110, "0x10"},
        // Positions, sizes and image sizes outside the ranges they can mean, on every panel.
        {5, "59182.83225"}, {5, "-1e9"}, {5, "90.5"}, {6, "180.01"}, {6, "-400"}, {7, "-0.5"}, {7, "361"},
        {8, "181"}, {8, "-1"}, {3, "32768"}, {3, "-1"}, {4, "1e12"}, {5, "95 north"}, {141, "-91"},
        {142, "1e300"}, {143, "-2"}, {140, "500"}, {145, "40000"}, {56, "-5"}, {165, "100"}, {166, "-181"},
        {167, "-1"}, {168, "999"},
    };
    for (const Case& c : cases) {
        // busySettings gives a file that loads, so the one changed line is the only cause of a
        // refusal.
        ProjectSettings start = busySettings();
        EXPECT_FALSE(applySettingsLines(linesWith(start, c.line, c.value), start, SettingsSource::Default))
            << "line " << c.line << " '" << c.value << "'";
    }
}

TEST(SettingsFile, ShortFileLacksTheCheckBoxes) {
    // Lines the file does not have count as empty, and an empty check state cannot be applied.
    EXPECT_FALSE(applySettingsLines({"project", "c:\\w"}, ProjectSettings{}, SettingsSource::Default));
}

TEST(SettingsFile, ColourBarRule) {
    struct Case {
        std::array<int, 5> read;
        std::array<int, 5> applied;
        bool usable;
    };
    // {4,4,4,4,30000} has all of its first four below 5 and takes the defaults, while
    // {4,4,4,5,30000} keeps its values. A fifth bar of 32768 exceeds 32767 and takes the defaults.
    // {-1,0,0,0,0} has its first four below 5, so the defaults replace the -1 and it is usable. A
    // -1 in the fifth bar with bright first four stays, so the call returns false.
    const Case cases[] = {
        {{100, 200, 300, 400, 0}, {100, 200, 300, 400, 0}, true},
        {{4, 4, 4, 4, 30000}, kDefaultColourBars, true},        // all four first ones dark
        {{4, 4, 4, 5, 30000}, {4, 4, 4, 5, 30000}, true},       // one of them is not
        {{100, 200, 300, 400, 32768}, kDefaultColourBars, true}, // out of the scroll range
        {{32767, 0, 0, 0, 32767}, {32767, 0, 0, 0, 32767}, true},
        {{100, 200, 300, 400, -1}, {100, 200, 300, 400, -1}, false},
        {{-1, 0, 0, 0, 0}, kDefaultColourBars, true},
    };
    for (const Case& c : cases) {
        std::array<int, 5> bars = c.read;
        EXPECT_EQ(applyColourBarRule(bars), c.usable);
        EXPECT_EQ(bars, c.applied);
    }
}

TEST(SettingsFile, SplitsLinesAtCarriageReturns) {
    // The empty line comes from the CR LF CR LF pair, and the last piece "d", which has no CR, is
    // still a line.
    EXPECT_EQ(settingsFileLines("a\r\nb\rc\r\n\r\nd"), (std::vector<std::string>{"a", "b", "c", "", "d"}));
    // A line feed that follows no carriage return stays in the line.
    EXPECT_EQ(settingsFileLines("a\nb\r\n\nc"), (std::vector<std::string>{"a\nb", "\nc"}));
}

TEST(SettingsFile, ScansAtMost9000CharactersOfAForeignFile) {
    ProjectSettings s;
    std::string text = settingsFileText(s);
    // Someone else's file: an extra line before the "Z" takes away the saved shape.
    std::string foreign = std::string(8995, 'x') + "\r\n" + text.substr(0, text.size() - 1) + "extra\r\nZ";
    // The 8995 x's and their CR LF take 8997 characters, which leaves 3 of the 9000 for the next
    // line, so the scan ends at "tes".
    std::vector<std::string> lines = settingsFileLines(foreign);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "tes"); // cut after 9000 characters
    // With only two lines, every check line counts as empty, so the load is refused.
    EXPECT_FALSE(applySettingsLines(lines, s, SettingsSource::Default));
}

TEST(SettingsFile, AlwaysReadsItsOwnLongFileWhole) {
    ProjectSettings s = busySettings();
    // 9500 characters on one line push the file past the 9000-character scan limit, but its shape
    // is still the saved one, so every line must be read.
    s.objects.parameters = std::string(9500, '7');
    std::optional<ProjectSettings> loaded =
        applySettingsLines(settingsFileLines(settingsFileText(s)), ProjectSettings{}, SettingsSource::Default);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, s);
}

TEST(SettingsFile, KeepsCarriageReturnsOutOfTextLines) {
    ProjectSettings s;
    s.main.projectName = "two\rlines";
    std::vector<std::string> lines = settingsFileLines(settingsFileText(s));
    ASSERT_EQ(lines.size(), 185u);
    EXPECT_EQ(lines[0], "twolines");
}

} // namespace
} // namespace varnock
