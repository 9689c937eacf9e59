/*
 * Runs the batch driver from start to end on a project made in a temporary folder. SetUp saves the
 * settings, line types and object assignment, then writes a drawn project bitmap. writeAirport
 * puts a shell script where the airport program is looked for; it records its first argument and
 * exits with a chosen code. run calls runBatch with --batch and --workdir and keeps the last
 * stdout line for failure messages. Each run starts from the files alone, so state passes between
 * runs only through what is on disk.
 */
#include "generator/model/test_bitmap.h"
#include "generator/shell/batch_driver.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/save_settings.h"
#include "generator/shell/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace varnock {
namespace {

namespace fs = std::filesystem;

// `varnock --batch --workdir DIR read write-objects call-airport` on a project made here: a lake
// and a road of index 20 to which a row of trees is assigned, STATIC OBJECTS checked, and
// Airport for Windows played by a script that writes down the file it was given.
class ObjectsBatch : public ::testing::Test {
protected:
    void SetUp() override {
        GeneratorState s;
        s.settings.main.projectName = "lake";
        s.settings.main.outputFile = "lake";
        s.settings.main.centreLatitude = "51.5";
        s.settings.main.centreLongitude = "-1.0";
        s.settings.main.sizeX = "0.4";
        s.settings.main.sizeY = "0.3";
        s.settings.tools.memory = "40000";
        s.settings.objects.staticObjects = true;
        s.settings.objects.airportPath = (folder.path() / "airport").string();
        // Index 10 is a water (lwm) type for the lake and index 20 a land (vtp) road. The
        // assignment on row 20 gives the road its trees.
        s.lineTypes.records[10] = "1050, water, lwm, 35, 7, 3, 3, 0, 0, lake";
        s.lineTypes.records[20] = "1158, land, vtp, 35, 0, 3, 8, 0, 0, road";
        s.lists.objectAssignments[20] =
            "TREES_1\\TRST20_3.API 400 1 10,25 both 100,220 2,3 3,8 20,60 23,66 10,38 17,20 treesz";
        RecordingReporter saved;
        EXPECT_TRUE(saveSettings(s.settings, s.lineTypes, s.lists, SettingsSource::Default, saved));

        // A 64 x 48 grid of characters that test::drawBitmap turns into pixels. It holds an 'L'
        // rectangle from x 4 to 59 and y 4 to 30, and an 'R' line along row 40 from x 2 to 61.
        std::vector<std::string> rows(48, std::string(64, '.'));
        for (int x = 4; x <= 59; ++x)
            rows[4][x] = rows[30][x] = 'L';
        for (int y = 4; y <= 30; ++y)
            rows[y][4] = rows[y][59] = 'L';
        for (int x = 2; x <= 61; ++x)
            rows[40][x] = 'R';
        const auto bytes = test::encodeBmp(test::drawBitmap(rows));
        folder.write("work/bitmaps/lake.bmp", std::string(bytes.begin(), bytes.end()));
    }

    void writeAirport(int exitCode) {
        fs::create_directories(folder.path() / "airport");
        const fs::path program = folder.path() / "airport/airport.exe";
        // The script writes its first argument to given.txt next to itself and then exits with
        // exitCode. It needs a POSIX shell, and owner_all lets it be executed.
        std::ofstream(program) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/given.txt\"\nexit "
                               << exitCode << "\n";
        fs::permissions(program, fs::perms::owner_all);
    }

    int run(const std::vector<std::string>& ops) {
        std::vector<std::string> args{"--batch", "--workdir", (folder.path() / "work").string()};
        args.insert(args.end(), ops.begin(), ops.end());
        std::ostringstream out, err;
        // The exit status is returned, and every stdout line is read so that only the last stays
        // in `last`.
        const int status = runBatch(args, out, err);
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            last = line;
        return status;
    }

    TestFolder folder;
    std::string last; // the last status line
};

TEST_F(ObjectsBatch, WriteObjectsWritesTheAptFileThatCallAirportHandsOn) {
    writeAirport(0);
    ASSERT_EQ(run({"read", "write-objects", "call-airport"}), 0) << last;
    // The .apt name is the output file "lake" followed by "_apt.apt" in the work folder.
    const fs::path apt = folder.path() / "work/lake_apt.apt";
    ASSERT_TRUE(fs::exists(apt));
    EXPECT_NE(folder.read("work/lake_apt.apt").find("TRST20_3.API"), std::string::npos);
    EXPECT_EQ(folder.read("airport/given.txt"), apt.string());
}

TEST_F(ObjectsBatch, CallAirportFailsWhenTheProgramIsMissingOrRefusesTheFile) {
    // In a fresh run nothing has counted the written files, so call-airport falls back to one
    // file, the one this run left on disk.
    ASSERT_EQ(run({"read", "write-objects"}), 0) << last;
    EXPECT_EQ(run({"call-airport"}), 1) << "no airport.exe";
    writeAirport(3);
    EXPECT_EQ(run({"call-airport"}), 1) << "refused";
    EXPECT_NE(last.find("refused"), std::string::npos) << last;
    // Without a written file there is nothing to hand on.
    fs::remove(folder.path() / "work/lake_apt.apt");
    writeAirport(0);
    EXPECT_EQ(run({"call-airport"}), 1);
    EXPECT_NE(last.find("not found"), std::string::npos) << last;
}

} // namespace
} // namespace varnock
