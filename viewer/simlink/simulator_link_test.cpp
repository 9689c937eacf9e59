// The three links in their order of preference, each with the others switched off in fs9.exe.

#include "viewer/simlink/simulator_link.h"

#include "viewer/simlink/name_tables.h"
#include "viewer/simlink/simlink_test_support.h"

namespace tarnbrook {
namespace {

using testing::LinkFolderScope;
using testing::StandIn;

// Each test runs against a StandIn simulator process that is given a flight file. The fixture's
// folder is checked for leftovers after every test.
class SimulatorLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // StandIn::program() is empty when the test is not run from ctest, and the test is skipped
        // rather than failed.
        if (StandIn::program().empty())
            GTEST_SKIP() << "VT_BUILD_DIR is set by ctest";
        flight = folder.path().string() + ".flt";
        // The position N51.5 W0.25 is what the reads expect as 51.5 and -0.25.
        std::ofstream(flight) << "[SimVars.0]\r\nLatitude=N51.5\r\nLongitude=W0.25\r\nAltitude = 2000";
    }
    void TearDown() override {
        std::filesystem::remove(flight);
        // The folder must be empty once the flight file is gone, so any section or file a link
        // left behind fails the test.
        EXPECT_EQ(folder.leftovers(), std::vector<std::string>{});
    }

    LinkFolderScope folder;
    std::string flight;
};

TEST_F(SimulatorLinkTest, EachLinkInTurnFollowsPlacesAndSteersTheAircraft) {
    // One case per link: the links the StandIn enables, the link expected to answer, the flags
    // expected after findLinks, and the exact log of writes the StandIn records.
    struct Case {
        const char* links;
        LinkKind answered;
        bool fsuipc, fds, fsConnect; // found by the search
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"fsuipc",
         LinkKind::Fsuipc,
         true,
         false,
         false,
         {"FSUIPC write 0x0560 0x001EDCB01C71C71D latitude 18.200000",
          "FSUIPC write 0x0568 0x0E38E38E38E38E80 longitude 20.000000",
          "FSUIPC write 0x07CC 0x4000 autopilot heading 90.0", "FSUIPC write 0x0C4E 0x00B4 NAV1 course 180",
          "FSUIPC write 0x034C 0x0345 ADF 345.0 kHz", "FSUIPC write 0x0356 0x0005 ADF 345.5 kHz",
          "FSUIPC write 0x0389 0x02", "FSUIPC write 0x0350 0x1345 NAV1 113.45 MHz",
          "FSUIPC write 0x0374 0x0100", "FSUIPC write 0x0388 0x02"}},
        {"fds,fsconnect",
         LinkKind::FdsConnection,
         false,
         true,
         false,
         {"FDSConnection write 0x0560 0x001EDCB01C71C71D latitude 18.200000",
          "FDSConnection write 0x0568 0x0E38E38E38E38E80 longitude 20.000000",
          "FDSConnection write 0x07CC 0x4000 autopilot heading 90.0",
          "FDSConnection write 0x0C4E 0x00B4 NAV1 course 180",
          "FDSConnection write 0x034C 0x0345 ADF 345.0 kHz",
          "FDSConnection write 0x0356 0x0005 ADF 345.5 kHz", "FDSConnection write 0x0389 0x02",
          "FDSConnection write 0x0350 0x1345 NAV1 113.45 MHz", "FDSConnection write 0x0374 0x0100",
          "FDSConnection write 0x0388 0x02"}},
        // FSConnect has no radios: only the position, the heading and the course reach it.
        {"fsconnect",
         LinkKind::FsConnect,
         false,
         false,
         true,
         {"FSConnect write 0x47 0x001EDCB01C71C71D latitude 18.200000",
          "FSConnect write 0x48 0x0E38E38E38E38E80 longitude 20.000000",
          "FSConnect write 0x51 0x00004000 autopilot heading 90.0",
          "FSConnect write 0x6B 0x000000B4 NAV1 course 180"}},
    };
    for (const Case& c : cases) {
        // The StandIn reports a heading of 30, which only the section links pass on.
        StandIn fs9({flight, "--links", c.links, "--heading", "30"});
        ASSERT_TRUE(fs9.ready()) << fs9.log();
        SimulatorLink link;
        link.findLinks();
        EXPECT_EQ(link.fsuipcLinked(), c.fsuipc) << c.links;
        EXPECT_EQ(link.fdsConnectionLinked(), c.fds) << c.links;
        EXPECT_EQ(link.fsConnectLinked(), c.fsConnect) << c.links;

        auto fix = link.readAircraft();
        ASSERT_TRUE(fix) << c.links;
        EXPECT_EQ(fix->link, c.answered);
        EXPECT_NEAR(fix->latitude, 51.5, 1e-9);
        EXPECT_NEAR(fix->longitude, -0.25, 1e-9);
        // FSConnect fixes always carry heading 0.0, since readAircraft fills in no heading for
        // them.
        EXPECT_NEAR(fix->heading, c.answered == LinkKind::FsConnect ? 0.0 : 30.0, 1e-6);

        // The position written by flyTo must come back from the next read, which checks the whole
        // round trip through the answering link.
        link.flyTo(18.2, 20.0);
        fix = link.readAircraft();
        ASSERT_TRUE(fix) << c.links;
        EXPECT_NEAR(fix->latitude, 18.2, 1e-9);
        EXPECT_NEAR(fix->longitude, 20.0, 1e-9);
        link.setAutopilotHeading(90.0);
        // The log records this course as 180.
        link.setNav1Course(180.7);
        // The log shows two ADF writes for 345.5 kHz, one for the frequency and one for the
        // extension.
        link.tuneAdf(345.5);
        link.tuneNav1(113.45);
        // The comparison is exact, so both the order of the writes and the absence of radio writes
        // for FSConnect are checked.
        EXPECT_EQ(fs9.writes(), c.log) << c.links;

        link.close();
        EXPECT_EQ(fs9.stop(), 0);
    }
}

TEST_F(SimulatorLinkTest, AFailedReadForgetsTheSectionLinksSoTheNextSearchFindsANewSimulator) {
    // A link built before any simulator runs, with its own LinkTiming values.
    SimulatorLink link(LinkTiming{300, 2, 10});
    link.findLinks();
    EXPECT_FALSE(link.anyLinked());
    // With nothing running, the read fails, and that also clears any section links.
    EXPECT_FALSE(link.readAircraft());

    auto fs9 = std::make_unique<StandIn>(std::vector<std::string>{flight, "--links", "fsuipc"});
    ASSERT_TRUE(fs9->ready()) << fs9->log();
    link.findLinks();
    ASSERT_TRUE(link.fsuipcLinked());
    ASSERT_TRUE(link.readAircraft());
    // The simulator stops while the link still holds its FSUIPC section open.
    EXPECT_EQ(fs9->stop(), 0);

    // This failed read runs forgetSectionLinks, which is why the FSUIPC flag is false afterwards.
    EXPECT_FALSE(link.readAircraft());
    EXPECT_FALSE(link.fsuipcLinked());
    EXPECT_EQ(folder.leftovers(), std::vector<std::string>{}); // its section went with it

    fs9 = std::make_unique<StandIn>(std::vector<std::string>{flight, "--links", "fds"});
    ASSERT_TRUE(fs9->ready()) << fs9->log();
    // FSUIPC was forgotten and now fails to open, so findLinks goes on to FDSConnection.
    link.findLinks();
    EXPECT_TRUE(link.fdsConnectionLinked());
    const auto fix = link.readAircraft();
    ASSERT_TRUE(fix);
    EXPECT_EQ(fix->link, LinkKind::FdsConnection);
    link.close();
}

TEST_F(SimulatorLinkTest, TablesAreSharedWithTheSimulator) {
    // The stand-in registered its messages first; the viewer gets the same numbers for the
    // same names, whatever their letter case.
    StandIn fs9({flight});
    ASSERT_TRUE(fs9.ready()) << fs9.log();
    // The expected numbers are the ones the StandIn registered first. "wm_fsconnect" matches its
    // "WM_FSCONNECT" despite the letter case, and a new name takes the next number.
    EXPECT_EQ(registerWindowMessage(folder.path(), "FSUIPC:Process"), 0xC000u);
    EXPECT_EQ(registerWindowMessage(folder.path(), "wm_fsconnect"), 0xC002u);
    EXPECT_EQ(registerWindowMessage(folder.path(), "A new message"), 0xC003u);
    std::ifstream messages(folder.path() / "messages");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(messages), {}),
              "C000 1 FSUIPC:Process\nC001 1 FDSConnection:Call\nC002 1 WM_FSCONNECT\nC003 1 A new message\n");
    const std::uint16_t atom = globalAddAtom(folder.path(), "Some text");
    // Adding the same text in another letter case is expected to return the same atom.
    EXPECT_EQ(globalAddAtom(folder.path(), "SOME TEXT"), atom);
    globalDeleteAtom(folder.path(), atom);
    // After one of the two adds is undone, the test expects the name to still be present; after
    // the second delete it is gone.
    EXPECT_EQ(globalGetAtomName(folder.path(), atom), "Some text");
    globalDeleteAtom(folder.path(), atom);
    EXPECT_EQ(globalGetAtomName(folder.path(), atom), std::nullopt);
    // A 256-character name is expected to give 0.
    EXPECT_EQ(globalAddAtom(folder.path(), std::string(256, 'x')), 0);
}

} // namespace
} // namespace tarnbrook
