/*
 * Checks saveSettings against real files in a test folder. It covers both files written whole, the
 * default save mirroring the project save, and a load followed by a save reproducing the same
 * bytes. It also covers subfolder project names, and failed writes that report the file and leave
 * no stray file behind. project() builds one sample state with line types, lists and the three
 * boxes that every load checks.
 */
#include "generator/shell/save_settings.h"

#include "generator/shell/generator_state.h"
#include "generator/shell/list_file.h"
#include "generator/shell/load_settings.h"
#include "generator/shell/test_folder.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

class SaveSettingsTest : public ::testing::Test {
protected:
    bool save(GeneratorState& s, SettingsSource source) {
        return saveSettings(s.settings, s.lineTypes, s.lists, source, reporter);
    }
    LoadResult load(GeneratorState& s, SettingsSource source) {
        // The load fills settings, line types, lists and store together, as a real load does.
        return loadSettings({s.settings, s.lineTypes, s.lists, s.store}, source, reporter);
    }

    TestFolder folder;
    RecordingReporter reporter;
};

GeneratorState project() {
    GeneratorState s;
    s.settings.main.projectName = "lakes";
    s.settings.main.outputFile = "lakes";
    s.settings.main.centreLatitude = "51.5";
    s.settings.mainWindow.compile = true;
    s.settings.tools.memory = "120000";
    s.settings.objects.labelMode = 1;
    s.settings.view.zoom = 2;
    s.settings.view.savedZoom = 2;
    s.lineTypes.records[1] = "1062,  water, both,  100,        0,  3,    100,    2,        10,    lake";
    s.lineTypes.records[300] = "last";
    s.lists.parameterList = {s.lineTypes.records[1], "second"};
    s.lists.objectsList = {"TREES_1\\TRST20_3.API 100 3"};
    s.lists.objectAssignments[1] = "TREES_1\\TRST20_3.API 100 3z";
    s.lists.parameterColumn[300] = "row 300";
    // As after any load: AUTO CULL, AUTO FILL and ISLANDS are checked.
    s.settings.main.autoCull = s.settings.main.autoFill = s.settings.main.islands = true;
    return s;
}

TEST_F(SaveSettingsTest, WritesBothFilesWhole) {
    GeneratorState s = project();
    ASSERT_TRUE(save(s, SettingsSource::Project));
    EXPECT_TRUE(reporter.statuses.empty());
    EXPECT_EQ(folder.read("settings/lakes.ini"), settingsFileText(s.settings));
    std::optional<ListTable> table = parseListFile(folder.read("settings/lakes.dat"));
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)[1][0], s.lineTypes.records[1]);
    EXPECT_EQ((*table)[1][1], "second");
    // Column 3 of row 1 is rebuilt from the panel lists rather than taken from the line-type
    // record.
    EXPECT_EQ((*table)[1][3], "zz");
    EXPECT_EQ((*table)[300][1], "row 300");
    // The default save goes to the Varnock files whatever the project.
    ASSERT_TRUE(save(s, SettingsSource::Default));
    // The default save writes the same text under the Varnock names.
    EXPECT_EQ(folder.read("settings/Varnock.ini"), folder.read("settings/lakes.ini"));
    EXPECT_EQ(folder.read("settings/Varnock.dat"), folder.read("settings/lakes.dat"));
}

TEST_F(SaveSettingsTest, SavedFilesLoadAndSaveAgainByteForByte) {
    GeneratorState s = project();
    ASSERT_TRUE(save(s, SettingsSource::Project));
    const std::string ini = folder.read("settings/lakes.ini");
    const std::string dat = folder.read("settings/lakes.dat");

    GeneratorState loaded;
    loaded.settings.main.projectName = "lakes";
    // The project name must be set before loading, because it picks the files to read.
    ASSERT_TRUE(load(loaded, SettingsSource::Project).complete());
    EXPECT_EQ(loaded.lists, s.lists);
    EXPECT_EQ(loaded.lineTypes.records, s.lineTypes.records);
    ASSERT_TRUE(save(loaded, SettingsSource::Project));
    EXPECT_EQ(folder.read("settings/lakes.ini"), ini);
    EXPECT_EQ(folder.read("settings/lakes.dat"), dat);
}

TEST_F(SaveSettingsTest, SubFolderProjectWritesIntoItsSubFolder) {
    std::filesystem::create_directories(folder.path() / "settings" / "north");
    GeneratorState s = project();
    // The backslash makes "north" a subfolder and the trailing space is trimmed; the subfolder has
    // to exist beforehand.
    s.settings.main.projectName = "north\\lakes ";
    ASSERT_TRUE(save(s, SettingsSource::Project));
    EXPECT_EQ(folder.read("settings/north/lakes.ini"), settingsFileText(s.settings));
}

TEST_F(SaveSettingsTest, FailedWriteSaysSoAndKeepsWhatWasThere) {
    GeneratorState s = project();
    // The folder "nowhere" does not exist, so the settings write fails and the list file is never
    // tried.
    s.settings.main.projectName = "nowhere\\lakes";
    EXPECT_FALSE(save(s, SettingsSource::Project));
    EXPECT_EQ(reporter.lastStatus(), " ************ Could not write settings\\nowhere\\lakes.ini ****************");

    // The list file's place is taken by a folder: the settings file is written, the list file
    // is not, and nothing of the folder's content is lost.
    s.settings.main.projectName = "lakes";
    folder.write("settings/lakes.dat/keep.txt", "keep");
    folder.write("settings/lakes.ini", "old settings");
    EXPECT_FALSE(save(s, SettingsSource::Project));
    EXPECT_EQ(reporter.lastStatus(), " ************ Could not write settings\\lakes.dat ****************");
    // The settings file was written before the list write failed, so it holds the new text.
    EXPECT_EQ(folder.read("settings/lakes.ini"), settingsFileText(s.settings));
    EXPECT_EQ(folder.read("settings/lakes.dat/keep.txt"), "keep");
    // No temporary file is left behind.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "settings"))
        files += entry.is_regular_file() ? 1 : 0;
    // Only lakes.ini counts; lakes.dat is a folder.
    EXPECT_EQ(files, 1);
}

} // namespace
} // namespace varnock
