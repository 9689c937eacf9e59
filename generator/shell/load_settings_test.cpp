/*
 * Checks loadSettings against a settings file and a list file written into a temporary folder.
 * writeProject writes both files for a base name in the form the program saves them. load passes
 * the fixture's GeneratorState members by reference, together with a RecordingReporter, so the
 * test can compare the statuses and diagnostics afterwards. The cases cover missing and too-short
 * files, a full project load, the default and sub-folder file names, the memory floor and store
 * resizing, a settings value that cannot be applied, a damaged list file and the colour bar rule.
 */
#include "generator/shell/load_settings.h"

#include "generator/shell/generator_state.h"
#include "generator/shell/list_file.h"
#include "generator/shell/settings_file.h"
#include "generator/shell/test_folder.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

class LoadSettingsTest : public ::testing::Test {
protected:
    LoadResult load(SettingsSource source) {
        // LoadTarget holds references, so loadSettings changes state's members in place.
        return loadSettings({state.settings, state.lineTypes, state.lists, state.store}, source, reporter);
    }

    // A project "lakes" as the program saves it.
    void writeProject(const std::string& base, ProjectSettings s) {
        folder.write("settings/" + base + ".ini", settingsFileText(s));
        // Column 0 rows 1 and 2 are line-type records, which loading echoes as "Index"
        // diagnostics. Column 1 repeats them as the parameter list. Column 3 is an objects list of
        // one entry ended by "zz", and column 2 row 2 holds an assignment.
        ListTable t;
        t[1][0] = "1062,  water, both,  100,        0,  3,    100,    2,        10,    lake";
        t[2][0] = "1158,   land,  vtp,    35,        0,  3,      8,    1,         0,    road";
        t[0][1] = t[1][0];
        t[1][1] = t[2][0];
        t[0][3] = "TREES_1\\TRST20_3.API 100 3";
        t[1][3] = "zz";
        t[2][2] = "TREES_1\\TRST20_3.API 100 3z";
        folder.write("settings/" + base + ".dat", *listFileBytes(t));
    }

    TestFolder folder;
    GeneratorState state;
    RecordingReporter reporter;
};

// After a load, the checks expect the working folder and the three auto flags to differ from what
// is set here. The other fields come back as written.
ProjectSettings lakes() {
    ProjectSettings s;
    s.main.projectName = "lakes";
    s.main.workingFolder = "d:\\lakes work";
    s.main.centreLatitude = "51.5";
    s.main.autoCull = s.main.autoFill = s.main.islands = false;
    s.tools.memory = "250000";
    s.view.zoom = 8;
    return s;
}

TEST_F(LoadSettingsTest, MissingFileKeepsThePanels) {
    // Nine bytes is short enough to count as missing, the same as no file at all. Each pass starts
    // from a fresh state and reporter.
    for (const char* content : {static_cast<const char*>(nullptr), "123456789"}) {
        GeneratorState fresh;
        state = fresh;
        state.store.reallocate(50000);
        state.settings.main.centreLatitude = "12.5";
        state.settings.main.autoCull = false;
        state.settings.view.zoom = 3;
        if (content)
            folder.write("settings/test.ini", content);
        reporter = RecordingReporter();
        LoadResult result = load(SettingsSource::Project);
        EXPECT_EQ(result.settings, FileOutcome::Missing);
        EXPECT_EQ(result.list, FileOutcome::Missing);
        // Each message names the file it looked for, as the settings name it and on this machine.
        ASSERT_EQ(reporter.statuses.size(), 2u);
        // Each message gives the Windows-style settings name, then " -> ", then the path on this
        // machine.
        EXPECT_TRUE(reporter.statuses[0].starts_with(std::string(kIniNotFound) + " settings\\test.ini -> /"))
            << reporter.statuses[0];
        EXPECT_TRUE(reporter.statuses[0].ends_with("/settings/test.ini")) << reporter.statuses[0];
        EXPECT_TRUE(reporter.statuses[1].starts_with(std::string(kDatNotFound) + " settings\\test.dat -> /"))
            << reporter.statuses[1];
        EXPECT_TRUE(reporter.statuses[1].ends_with("/settings/test.dat")) << reporter.statuses[1];
        EXPECT_EQ(state.settings.main.centreLatitude, "12.5");
        EXPECT_FALSE(state.settings.main.autoCull);
        // A missing file sets memory to 100000 and zoom to 1, and the store is resized from 50000
        // to 100000. Fields such as the centre latitude keep their panel values.
        EXPECT_EQ(state.settings.tools.memory, "100000");
        EXPECT_EQ(state.settings.view.zoom, 1);
        EXPECT_EQ(state.store.capacity(), 100000);
    }
}

TEST_F(LoadSettingsTest, LoadsAProjectAndItsLists) {
    writeProject("lakes", lakes());
    // The padded name is trimmed both to find settings/lakes.ini and in the stored project name.
    state.settings.main.projectName = " lakes ";
    state.lists.parameterList = {"replaced"};
    reporter.diagnostics = {"cleared first"};
    LoadResult result = load(SettingsSource::Project);
    EXPECT_TRUE(result.complete());
    // formatNumber pads 250000 with a leading space, giving "  Memory:  250000".
    EXPECT_EQ(reporter.statuses, (std::vector<std::string>{"  Memory:  250000"}));
    // The earlier diagnostic is cleared first. Then there is one "Index" line per non-empty
    // record, rows 1 and 2, followed by a blank line.
    EXPECT_EQ(reporter.diagnostics,
              (std::vector<std::string>{
                  " Index  1---> 1062,  water, both,  100,        0,  3,    100,    2,        10,    lake",
                  " Index  2---> 1158,   land,  vtp,    35,        0,  3,      8,    1,         0,    road", ""}));
    EXPECT_EQ(state.settings.main.projectName, "lakes");
    EXPECT_EQ(state.settings.main.centreLatitude, "51.5");
    EXPECT_EQ(state.settings.main.workingFolder, "c:\\varnock"); // a project's file keeps the local folder
    EXPECT_TRUE(state.settings.main.autoCull && state.settings.main.autoFill && state.settings.main.islands);
    EXPECT_EQ(state.settings.view.zoom, 8);
    EXPECT_EQ(state.store.capacity(), 250000);
    // Column 1 holds entries only in rows 0 and 1, so the parameter list ends at the empty row 2.
    EXPECT_EQ(state.lists.parameterList.size(), 2u);
    EXPECT_EQ(state.lists.objectsList, (std::vector<std::string>{"TREES_1\\TRST20_3.API 100 3"}));
    EXPECT_EQ(state.lists.objectAssignments[2], "TREES_1\\TRST20_3.API 100 3z");
    EXPECT_EQ(state.lineTypes.records[2].substr(0, 4), "1158");
}

// A default load reads settings/Varnock.ini whatever project name the state holds. The project
// name and working folder then come from the file, unlike the project load in the test above.
TEST_F(LoadSettingsTest, DefaultLoadReadsVarnockAndTheLocalFolders) {
    writeProject("Varnock", lakes());
    state.settings.main.projectName = "something else";
    EXPECT_TRUE(load(SettingsSource::Default).complete());
    EXPECT_EQ(state.settings.main.projectName, "lakes");
    EXPECT_EQ(state.settings.main.workingFolder, "d:\\lakes work");
}

// The backslash in the project name becomes a sub-folder under settings.
TEST_F(LoadSettingsTest, SubFolderProjectReadsFromASubFolderOfSettings) {
    ProjectSettings s = lakes();
    s.main.projectName = "north\\lakes";
    s.main.centreLatitude = "60";
    writeProject("north/lakes", s);
    state.settings.main.projectName = "north\\lakes";
    EXPECT_TRUE(load(SettingsSource::Project).complete());
    EXPECT_EQ(state.settings.main.centreLatitude, "60");
}

TEST_F(LoadSettingsTest, MemoryRules) {
    struct Case {
        const char* memory;
        int startCapacity;
        std::string box;
        std::string status;
        int capacity;
        bool keepsPoints;
    };
    // "5000" and "-3" fall below the 10000 floor, so both the store and the box become 10000.
    // "20000.5" is above the floor: its box text stays as written, but the store and the status
    // use 20000. Only "60000" over a 60000 store leaves the capacity unchanged, so only there does
    // point 5 survive, because any resize discards the points.
    const Case cases[] = {
        {"5000", 100000, "10000", "  Memory:  10000", 10000, false},
        {"-3", 100000, "10000", "  Memory:  10000", 10000, false},
        {"10000", 100000, "10000", "  Memory:  10000", 10000, false},
        {"20000.5", 100000, "20000.5", "  Memory:  20000", 20000, false},
        {"60000", 60000, "60000", "  Memory:  60000", 60000, true},
    };
    for (const Case& c : cases) {
        ProjectSettings s = lakes();
        s.tools.memory = c.memory;
        writeProject("lakes", s);
        state = GeneratorState();
        state.settings.main.projectName = "lakes";
        state.store.reallocate(c.startCapacity);
        // A marker point, used to see whether the store was resized.
        state.store.longitude[5] = 12.5;
        reporter = RecordingReporter();
        load(SettingsSource::Project);
        EXPECT_EQ(state.settings.tools.memory, c.box) << c.memory;
        EXPECT_EQ(reporter.statuses.at(0), c.status) << c.memory;
        EXPECT_EQ(state.store.capacity(), c.capacity) << c.memory;
        EXPECT_EQ(state.store.longitude[5] == 12.5, c.keepsPoints) << c.memory;
    }
}

TEST_F(LoadSettingsTest, ValueThatCannotBeAppliedLeavesEverythingAsItWas) {
    std::string text = settingsFileText(lakes());
    std::vector<std::string> lines = settingsFileLines(text);
    lines[106] = "maybe"; // LWM ONLY must be a check state
    std::string damaged;
    for (int n = 0; n < kSettingsLines; ++n)
        damaged += lines[n] + "\r\n";
    // Only the other project's files are written, so lakes.dat does not exist.
    folder.write("settings/lakes.ini", damaged + "Z");
    writeProject("other", lakes());
    state.settings.main.projectName = "lakes";
    state.lineTypes.records[9] = "kept";
    const GeneratorState before = state;
    LoadResult result = load(SettingsSource::Project);
    EXPECT_EQ(result.settings, FileOutcome::Unreadable);
    // NotRead because loadSettings returns before it reaches the list file.
    EXPECT_EQ(result.list, FileOutcome::NotRead);
    EXPECT_EQ(reporter.statuses, (std::vector<std::string>{kCouldNotReadIni}));
    // applyMemory never ran, so the settings, the records and the store's capacity all match the
    // state from before the load.
    EXPECT_EQ(state.settings, before.settings);
    EXPECT_EQ(state.lineTypes.records, before.lineTypes.records);
    EXPECT_EQ(state.store.capacity(), before.store.capacity());
}

TEST_F(LoadSettingsTest, DamagedListFileKeepsTheTable) {
    writeProject("lakes", lakes());
    std::string dat = folder.read("settings/lakes.dat");
    // Dropping the last byte makes parseListFile fail. The settings file is intact and still
    // counts as Read.
    folder.write("settings/lakes.dat", dat.substr(0, dat.size() - 1));
    state.settings.main.projectName = "lakes";
    state.lineTypes.records[9] = "kept";
    state.lists.parameterList = {"kept too"};
    LoadResult result = load(SettingsSource::Project);
    EXPECT_EQ(result.settings, FileOutcome::Read);
    EXPECT_EQ(result.list, FileOutcome::Unreadable);
    EXPECT_EQ(reporter.lastStatus(), kCouldNotReadIni);
    EXPECT_EQ(state.lineTypes.records[9], "kept");
    EXPECT_EQ(state.lists.parameterList, (std::vector<std::string>{"kept too"}));
    // The "Index" lines are written only after a table has been taken, so a refused table leaves
    // no diagnostics.
    EXPECT_TRUE(reporter.diagnostics.empty());
}

TEST_F(LoadSettingsTest, ShortListFileCountsAsMissing) {
    writeProject("lakes", lakes());
    // A list file that exists but is shorter than the missing-file size is reported as not found,
    // not as unreadable.
    folder.write("settings/lakes.dat", std::string(9, '\0'));
    state.settings.main.projectName = "lakes";
    EXPECT_EQ(load(SettingsSource::Project).list, FileOutcome::Missing);
    EXPECT_TRUE(reporter.lastStatus().starts_with(kDatNotFound)) << reporter.lastStatus();
    EXPECT_TRUE(reporter.lastStatus().ends_with("/settings/lakes.dat")) << reporter.lastStatus();
}

TEST_F(LoadSettingsTest, ColourBarsOutOfRangeTakeTheBuiltInColours) {
    ProjectSettings s = lakes();
    s.tools.colourBars = {1, 2, 3, 4, 9};
    writeProject("lakes", s);
    state.settings.main.projectName = "lakes";
    load(SettingsSource::Project);
    // The set contains 9 and is out of range as a whole. The whole set is replaced by
    // kDefaultColourBars, not just the 9.
    EXPECT_EQ(state.settings.tools.colourBars, kDefaultColourBars);
}

} // namespace
} // namespace varnock
