/*
 * Tests the batch driver against a table of two fake OPs, look and fail. Each records its run in
 * ran and writes a status line, and look also copies the settings it sees into seen. Each run
 * clears out and err first, so expectations cover only that run, while ran keeps growing until a
 * test clears it. writeSettings puts a project's ini file, and optionally its dat list, into the
 * test folder. The cases check parsing, the order of loads, stopping at a failure and the reports
 * of missing files.
 */
#include "generator/shell/batch_driver.h"

#include "generator/model/test_files.h"
#include "generator/shell/info.h"
#include "generator/shell/list_file.h"
#include "generator/shell/settings_file.h"
#include "generator/shell/test_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace varnock {
namespace {

using test::linesOf;

class BatchDriverTest : public ::testing::Test {
protected:
    int run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return runBatchWith(operations, args, out, err);
    }

    // withList false leaves out the .dat file, which makes that project's load incomplete.
    void writeSettings(const std::string& base, const ProjectSettings& s, bool withList = true) {
        folder.write("settings/" + base + ".ini", settingsFileText(s));
        if (!withList)
            return;
        ListTable t;
        // The entry at [4][0] names its base, so err shows which list was loaded.
        t[4][0] = "record of " + base;
        t[0][3] = "zz";
        folder.write("settings/" + base + ".dat", *listFileBytes(t));
    }

    TestFolder folder;
    std::ostringstream out;
    std::ostringstream err;
    std::vector<std::string> ran;
    ProjectSettings seen;
    std::map<std::string, BatchOperation> operations{
        {"look",
         [this](GeneratorState& state, Reporter& reporter) {
             ran.push_back("look");
             seen = state.settings;
             reporter.status("looked");
             return true;
         }},
        {"fail",
         [this](GeneratorState&, Reporter& reporter) {
             ran.push_back("fail");
             reporter.status("File not found!");
             return false;
         }},
    };
};

TEST_F(BatchDriverTest, RejectsBadCommandLinesBeforeRunningAnything) {
    // One case each: an option with no value at the end, a bare --workdir, an unknown option, and
    // an unknown OP after a good one. None of them may run look.
    const std::vector<std::vector<std::string>> cases = {
        {"--batch", "look", "--project"},
        {"--batch", "--workdir"},
        {"--batch", "--verbose", "look"},
        {"--batch", "look", "unknown-op"},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(run(args), 2) << args.back();
        EXPECT_TRUE(ran.empty());
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("usage: varnock --batch"), std::string::npos);
    }
}

TEST_F(BatchDriverTest, RunsOperationsInOrderAndStopsAtAFailure) {
    writeSettings("Varnock", ProjectSettings{});
    EXPECT_EQ(run({"--batch", "look", "look"}), 0);
    EXPECT_EQ(ran, (std::vector<std::string>{"look", "look"}));
    ran.clear();
    // out was cleared by run, so the lines checked below come from this second run alone: the
    // memory line of the defaults, then the statuses of look and fail, with no third look.
    EXPECT_EQ(run({"--batch", "look", "fail", "look"}), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"look", "fail"}));
    EXPECT_EQ(linesOf(out.str()), (std::vector<std::string>{"  Memory:  1000000", "looked", "File not found!"}));
}

TEST_F(BatchDriverTest, StartsFromTheDefaultsThenTheProject) {
    ProjectSettings defaults;
    defaults.main.projectName = "lakes";
    defaults.main.workingFolder = "c:\\from defaults";
    defaults.main.centreLatitude = "1";
    writeSettings("Varnock", defaults);
    ProjectSettings lakes = defaults;
    lakes.main.workingFolder = "c:\\from the project";
    lakes.main.centreLatitude = "51.5";
    lakes.tools.memory = "20000";
    writeSettings("lakes", lakes);

    EXPECT_EQ(run({"--batch", "--project", "lakes", "look"}), 0);
    // The latitude comes from the project, but the working folder stays the one from the defaults:
    // the project's load does not carry its own working folder over.
    EXPECT_EQ(seen.main.centreLatitude, "51.5");
    EXPECT_EQ(seen.main.workingFolder, "c:\\from defaults");
    // There is one memory line per load: 1000000 from the default ProjectSettings, then 20000 from
    // lakes.
    EXPECT_EQ(linesOf(out.str()), (std::vector<std::string>{"  Memory:  1000000", "  Memory:  20000", "looked"}));
    // The diagnostics list was cleared by the project's load, which is all a stream can show.
    EXPECT_EQ(linesOf(err.str()), (std::vector<std::string>{" Index  4---> record of Varnock", "",
                                                            " Index  4---> record of lakes", ""}));

    // --workdir written before --project still wins, since it is applied after both loads.
    EXPECT_EQ(run({"--batch", "--workdir", "/tmp/somewhere", "--project", "lakes", "look"}), 0);
    EXPECT_EQ(seen.main.workingFolder, "/tmp/somewhere");
    EXPECT_EQ(seen.main.centreLatitude, "51.5");
}

TEST_F(BatchDriverTest, ProjectThatDoesNotLoadFails) {
    writeSettings("Varnock", ProjectSettings{});
    writeSettings("nolist", ProjectSettings{}, false);
    // absent has no files at all and nolist lacks its .dat. Both runs stop before look runs.
    EXPECT_EQ(run({"--batch", "--project", "absent", "look"}), 1);
    EXPECT_EQ(run({"--batch", "--project", "nolist", "look"}), 1);
    EXPECT_TRUE(ran.empty());
    const std::string last = linesOf(out.str()).back();
    // The message gives the name in the settings' backslash form, then the full path it tried.
    EXPECT_TRUE(last.starts_with("dat file not found. settings\\nolist.dat -> /")) << last;
    EXPECT_TRUE(last.ends_with("/settings/nolist.dat")) << last;
}

TEST_F(BatchDriverTest, MissingDefaultsAreOnlyReported) {
    // With no settings files in the folder, the run still succeeds.
    EXPECT_EQ(run({"--batch", "look"}), 0);
    // Each message names the file it looked for.
    const std::vector<std::string> lines = linesOf(out.str());
    ASSERT_EQ(lines.size(), 3u) << out.str();
    EXPECT_TRUE(lines[0].starts_with("  ****** ini file not found ****** settings\\Varnock.ini -> /")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("/settings/Varnock.ini")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("dat file not found. settings\\Varnock.dat -> /")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("/settings/Varnock.dat")) << lines[1];
    EXPECT_EQ(lines[2], "looked");
    // projectName is the one the state starts with, as nothing was loaded over it.
    EXPECT_EQ(seen.main.projectName, "test");
}

TEST(BatchDriver, InfoShowsTheBanner) {
    TestFolder folder;
    std::ostringstream out, err;
    // This uses the real table, so info must be in it.
    EXPECT_EQ(runBatch({"--batch", "info"}, out, err), 0);
    EXPECT_EQ(linesOf(out.str()).back(), infoBanner());
    EXPECT_TRUE(isBatchCommandLine({"x", "--batch"}));
    // A word without the dashes is not batch mode.
    EXPECT_FALSE(isBatchCommandLine({"batch"}));
}

} // namespace
} // namespace varnock
