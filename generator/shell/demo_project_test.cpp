#include "generator/linetypes/line_type_panel.h"
#include "generator/shell/batch_driver.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/save_settings.h"
#include "generator/shell/test_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace varnock {
namespace {

// The sample project of samples/demo, as the program saves it. Set VT_UPDATE_DEMO=1 to write
// the files there again after a deliberate change.
GeneratorState demoProject() {
    GeneratorState s;
    ProjectSettings& p = s.settings;
    p.main.Text1 = "demo";
    p.main.Text26 = "demo";
    p.main.Text19 = "51.5";
    p.main.Text20 = "-1.0";
    p.main.Text21 = "0.5";
    p.main.Text22 = "0.3";
    p.mainWindow.Check1 = true;  // COMPILE
    p.mainWindow.Check2 = false; // TO FS
    p.tools.Text14 = "100000";
    LineTypeBoxes lake;
    lake.type = "1062";
    lake.comments = "lake shore";
    LineTypeBoxes road{"1158", "land", "vtp", "35", "0", "3", "8", "1", "0", "road"};
    s.lineTypes.records[1] = buildRecord(lake);
    s.lineTypes.records[2] = buildRecord(road);
    s.lists.parameterList = {s.lineTypes.records[1], s.lineTypes.records[2]};
    s.lists.objectsList = {"TREES_1\\TRST20_3.API 100 3 10,25 both 100,220 2,3 3,8 20,60 23,66 10,38 17,20 small house"};
    return s;
}

const std::filesystem::path kSample = std::filesystem::path(VT_SOURCE_DIR) / "samples" / "demo" / "settings";

std::string readSample(const std::string& name) {
    std::ifstream in(kSample / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DemoProject, SampleFilesAreWhatTheProgramSaves) {
    TestFolder folder;
    GeneratorState demo = demoProject();
    RecordingReporter reporter;
    ASSERT_TRUE(saveSettings(demo.settings, demo.lineTypes, demo.lists, SettingsSource::Default, reporter));
    const std::string ini = folder.read("settings/Varnock.ini");
    const std::string dat = folder.read("settings/Varnock.dat");
    if (std::getenv("VT_UPDATE_DEMO")) {
        std::filesystem::create_directories(kSample);
        std::filesystem::copy_file(folder.path() / "settings" / "Varnock.ini", kSample / "Varnock.ini",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(folder.path() / "settings" / "Varnock.dat", kSample / "Varnock.dat",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_EQ(readSample("Varnock.ini"), ini);
    EXPECT_EQ(readSample("Varnock.dat"), dat);
}

TEST(DemoProject, LoadsInTheBatchDriver) {
    TestFolder folder;
    std::filesystem::copy_file(kSample / "Varnock.ini", folder.path() / "settings" / "Varnock.ini");
    std::filesystem::copy_file(kSample / "Varnock.dat", folder.path() / "settings" / "Varnock.dat");
    std::ostringstream out, err;
    EXPECT_EQ(runBatch({"--batch", "--workdir", folder.path().string(), "info"}, out, err), 0);
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), "  Memory:  100000");
    EXPECT_NE(err.str().find(" Index  1---> 1062,"), std::string::npos);
}

} // namespace
} // namespace varnock
