#include "generator/shell/start_up.h"

#include "generator/shell/list_file.h"
#include "generator/shell/settings_file.h"
#include "generator/shell/test_folder.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(StartUp, LoadsTheDefaultsAndResetsTheViews) {
    TestFolder folder;
    ProjectSettings saved;
    saved.main.projectName = "lakes";
    saved.tools.memory = "30000";
    saved.view = {8, 100, 200, 8, 100, 200, -40, 60, 3};
    folder.write("settings/Varnock.ini", settingsFileText(saved));
    ListTable t;
    t[3][0] = "a line type record";
    folder.write("settings/Varnock.dat", *listFileBytes(t));

    GeneratorState state;
    DisplayState display;
    display.framed = true;
    RecordingReporter reporter;
    EXPECT_TRUE(startUp(state, display, reporter).complete());
    EXPECT_EQ(state.settings.main.projectName, "lakes");
    EXPECT_EQ(state.store.capacity(), 30000);
    EXPECT_EQ(state.lineTypes.records[3], "a line type record");
    const ViewSettings& v = state.settings.view;
    EXPECT_EQ(v.zoom, 1);
    EXPECT_EQ(v.pixelSize, 10);
    EXPECT_EQ(v.bitmapOffsetX, 100);
    EXPECT_EQ(v.bitmapOffsetY, 100);
    // The saved view survives, so RECALL brings back the view of the last session.
    EXPECT_EQ(v.savedZoom, 8);
    EXPECT_EQ(v.savedCentreY, 200);
    // So does its bitmap part: the offsets and pixel size the file was saved with.
    EXPECT_EQ(display.savedOffsetX, -40);
    EXPECT_EQ(display.savedOffsetY, 60);
    EXPECT_EQ(display.savedPixelSize, 3);
    EXPECT_FALSE(display.framed);
    EXPECT_EQ(display.mode, ViewMode::Map);
}

} // namespace
} // namespace varnock
