// The FS2004 commands in the main window, following our fs9.exe.

#include "viewer/shell/simulator_commands.h"

#include "viewer/shell/controls_panel.h"
#include "viewer/shell/frame_test_support.h"
#include "viewer/shell/map_widget.h"
#include "viewer/shell/status_panes.h"
#include "viewer/simlink/simlink_test_support.h"
#include "viewer/view/view_geometry.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>

#include <cstdio>

namespace tarnbrook {
namespace {

using testing::LinkFolderScope;
using testing::StandIn;

const QColor kCross(224, 32, 32);

QAction* command(CMainFrame& frame, const char* name) {
    return frame.findChild<QAction*>(name);
}

// A window over one LOD8 cell, (383, 109), with an NDB and a VOR in it, fitted to the view; the
// link folder is the test's own, and fs9.exe flies from 51.5 N 0.25 W.
struct SimulatorWindow {
    LinkFolderScope links; // before the window, which looks for the simulator when it is made
    testing::FrameHarness harness;
    std::string flight;

    SimulatorWindow() {
        flight = links.path().string() + ".flt";
        std::ofstream(flight) << "[SimVars.0]\r\nLatitude=N51.5\r\nLongitude=W0.25\r\nAltitude = 2000";
    }
    ~SimulatorWindow() {
        if (harness.frame)
            harness.close();
        std::filesystem::remove(flight);
        EXPECT_EQ(links.leftovers(), std::vector<std::string>{});
    }

    CMainFrame& open() {
        using namespace fixture;
        CMainFrame& frame = harness.openShown();
        const std::string area = harness.folder.write("area.bgl", fixture::lwmCellFile(383, 109));
        const std::string beacons = harness.folder.write(
            "beacons.bgl", sectionBgl({{0x17, {{1, ndbRecord(345500, 51.45, -0.1, 0, "NORTH")}}},
                                       {0x13, {{1, vorRecord(1, 113450000, 51.6, -0.4, 0)}}}}));
        frame.openQuietly({QString::fromStdString(area), QString::fromStdString(beacons)});
        frame.map().view().fitAll();
        paint(frame);
        return frame;
    }
    // The map as the window shows it now (this also paints it, so the navaid squares are known).
    QImage paint(CMainFrame& frame) { return frame.map().grab().toImage(); }

    PixelPoint marker(CMainFrame& frame) { return *frame.simulator().marker().position(harness.doc); }
    PixelPoint at(double latitude, double longitude) {
        return earthToPixel(harness.doc, latitude, longitude);
    }

    // A right click on the map, as the context menu's commands see it.
    void rightClick(CMainFrame& frame, PixelPoint p) {
        frame.map().view().mouseRelease(Qt::RightButton, QPoint(p.x, p.y));
        emit frame.findChild<QMenu*>("contextMenu")->aboutToShow();
    }
};

std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

class SimulatorFrame : public ::testing::Test {
protected:
    void SetUp() override {
        if (StandIn::program().empty())
            GTEST_SKIP() << "VT_BUILD_DIR is set by ctest";
    }
};

TEST_F(SimulatorFrame, FollowDrawsTheMarkerAndTheCommandsReachTheSimulator) {
    SimulatorWindow w;
    StandIn fs9({w.flight, "--links", "fsuipc", "--heading", "45"});
    ASSERT_TRUE(fs9.ready()) << fs9.log();
    CMainFrame& frame = w.open();
    EXPECT_TRUE(frame.simulator().detected().fsuipc);
    EXPECT_FALSE(frame.simulator().detected().fdsConnection);
    const std::size_t boxes = w.harness.prompts.entries.size();

    QAction* follow = command(frame, "follow");
    follow->trigger();
    ASSERT_TRUE(frame.simulator().following());
    EXPECT_TRUE(follow->isChecked());
    const PixelPoint start = w.marker(frame);
    EXPECT_NEAR(start.x, w.at(51.5, -0.25).x, 1);
    EXPECT_NEAR(start.y, w.at(51.5, -0.25).y, 1);
    EXPECT_EQ(QColor(w.paint(frame).pixel(start.x, start.y - 6)), kCross);

    // Place here: the aircraft goes to the clicked point, and the next step shows it there.
    const PixelPoint place{start.x + 80, start.y + 40};
    w.rightClick(frame, place);
    command(frame, "placeHere")->trigger();
    const double latitude = w.harness.doc.PixelToLatitude(place.y);
    const double longitude = w.harness.doc.PixelToLongitude(place.x);
    ASSERT_EQ(fs9.writes().size(), 2u);
    EXPECT_EQ(fs9.writes()[0].substr(fs9.writes()[0].rfind(' ') + 1), formatted("%.6f", latitude));
    EXPECT_EQ(fs9.writes()[1].substr(fs9.writes()[1].rfind(' ') + 1), formatted("%.6f", longitude));
    frame.simulator().followStep();
    EXPECT_NEAR(w.marker(frame).x, place.x, 1);
    EXPECT_NEAR(w.marker(frame).y, place.y, 1);
    const PixelPoint aircraft = w.marker(frame);
    EXPECT_EQ(QColor(w.paint(frame).pixel(aircraft.x, aircraft.y - 6)), kCross);

    // Set HDG: due east of the aircraft is 90 degrees; a click on the aircraft itself does nothing.
    w.rightClick(frame, {aircraft.x + 60, aircraft.y});
    command(frame, "setHdg")->trigger();
    EXPECT_EQ(fs9.writes().back(), "FSUIPC write 0x07CC 0x4000 autopilot heading 90.0");
    w.rightClick(frame, aircraft);
    command(frame, "setHdg")->trigger();
    EXPECT_EQ(fs9.writes().size(), 3u);

    // Set NAV names the radio of the navaid under the click and tunes it.
    QAction* nav = command(frame, "setNav");
    w.rightClick(frame, {aircraft.x + 3, aircraft.y + 200});
    EXPECT_EQ(nav->text(), "Set NAV");
    EXPECT_FALSE(nav->isEnabled());
    w.rightClick(frame, w.at(51.45, -0.1));
    EXPECT_EQ(nav->text(), "Set ADF");
    ASSERT_TRUE(nav->isEnabled());
    nav->trigger();
    std::vector<std::string> log = fs9.writes();
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[3].rfind("FSUIPC write 0x07CC ", 0), 0u) << log[3];
    EXPECT_EQ(
        std::vector<std::string>(log.begin() + 4, log.end()),
        (std::vector<std::string>{"FSUIPC write 0x034C 0x0345 ADF 345.0 kHz",
                                  "FSUIPC write 0x0356 0x0005 ADF 345.5 kHz", "FSUIPC write 0x0389 0x02"}));
    w.rightClick(frame, w.at(51.6, -0.4));
    EXPECT_EQ(nav->text(), "Set NAV1");
    nav->trigger();
    log = fs9.writes();
    ASSERT_EQ(log.size(), 11u);
    EXPECT_EQ(log[7].rfind("FSUIPC write 0x0C4E ", 0), 0u) << log[7];
    EXPECT_EQ(log[8], "FSUIPC write 0x0350 0x1345 NAV1 113.45 MHz");

    // Copy Coords: the status bar's position as text.
    frame.showStatusFor(QPoint(place.x, place.y));
    command(frame, "copyCoords")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), frame.statusPanes().text(StatusPanes::kLatitude) + ", " +
                                                        frame.statusPanes().text(StatusPanes::kLongitude));

    follow->trigger();
    EXPECT_FALSE(frame.simulator().following());
    EXPECT_NE(QColor(w.paint(frame).pixel(aircraft.x, aircraft.y - 6)), kCross);
    EXPECT_EQ(w.harness.prompts.entries.size(), boxes); // no message on the way
}

TEST_F(SimulatorFrame, FollowTurnsItselfOffWithItsMessageWhenNoLinkAnswers) {
    SimulatorWindow w;
    CMainFrame& frame = w.open();
    EXPECT_FALSE(frame.simulator().detected().fsuipc || frame.simulator().detected().fdsConnection ||
                 frame.simulator().detected().fsConnect);
    const std::size_t boxes = w.harness.prompts.entries.size();
    QAction* follow = command(frame, "follow");
    follow->trigger();
    EXPECT_FALSE(frame.simulator().following());
    EXPECT_FALSE(follow->isChecked());
    ASSERT_EQ(w.harness.prompts.entries.size(), boxes + 1);
    EXPECT_EQ(w.harness.prompts.entries.back().title, "Error");
    EXPECT_EQ(w.harness.prompts.entries.back().text, kFollowFailed);
    EXPECT_EQ(w.harness.doc.m_trail.size(), 1080u); // ready for the next attempt

    // Set NAV stays disabled over a navaid without a link; Set HDG has no aircraft to steer from.
    w.rightClick(frame, w.at(51.45, -0.1));
    EXPECT_FALSE(command(frame, "setNav")->isEnabled());
    command(frame, "setHdg")->trigger();
    EXPECT_EQ(w.harness.prompts.entries.size(), boxes + 1);
}

TEST_F(SimulatorFrame, AFlyingAircraftLeavesItsTrail) {
    SimulatorWindow w;
    // 36000 knots north: ten minutes of latitude a second, some 30 pixels in a tenth of a second.
    StandIn fs9({w.flight, "--links", "fds", "--speed", "36000"});
    ASSERT_TRUE(fs9.ready()) << fs9.log();
    CMainFrame& frame = w.open();
    frame.controls().findChild<QCheckBox*>("trails")->click();
    command(frame, "follow")->trigger();
    const PixelPoint first = w.marker(frame);
    PixelPoint now = first;
    for (int i = 0; i < 400 && now.y > first.y - 30; ++i) {
        QTest::qWait(5);
        frame.simulator().followStep();
        now = w.marker(frame);
    }
    EXPECT_EQ(now.x, first.x);
    ASSERT_LE(now.y, first.y - 30); // northward, up the map
    EXPECT_GE(w.harness.doc.m_trailCount, 2);
    const QImage map = w.paint(frame);
    EXPECT_EQ(QColor(map.pixel(now.x, now.y - 6)), kCross);
    // The trail runs south from the marker, past the cross, towards where the aircraft was.
    EXPECT_EQ(QColor(map.pixel(now.x, now.y + 20)), QColor(192, 64, 64));
    EXPECT_NE(QColor(map.pixel(now.x, first.y + 20)), QColor(192, 64, 64));
    command(frame, "follow")->trigger();
}

} // namespace
} // namespace tarnbrook
