#include "viewer/shell/follow_step.h"

#include "viewer/reader/bgl_fixture.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/shell/test_support.h"
#include "viewer/simlink/simulator_link.h"
#include "viewer/view/aircraft_marker.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnbrook {
namespace {

// A document of one LOD8 cell, (383, 109), which holds 51.5 N 0.25 W, at 256 pixels a cell
// (32 units a pixel) in a 400 x 300 view.
struct FollowFixture {
    fixture::ScratchFolder folder;
    CTarnbrookDoc doc;
    AircraftMarker marker;
    FollowMemory memory;
    FollowInputs inputs{true, true, false, 400, 300};
    std::vector<std::pair<double, double>> loads;
    bool loadFinds = false;

    FollowFixture() {
        EXPECT_EQ(doc.OpenTerrainFile(folder.write("area.bgl", fixture::lwmCellFile(383, 109)), true, false),
                  1);
        doc.m_pixelsPerCell = 256.0;
    }
    FollowRepaint step(double latitude, double longitude, double heading = 0.0) {
        return followAircraft(doc, marker, memory,
                              AircraftFix{latitude, longitude, heading, LinkKind::Fsuipc}, inputs,
                              [this](double lat, double lon) {
                                  loads.emplace_back(lat, lon);
                                  return loadFinds;
                              });
    }
};

TEST(FollowStep, AStillAircraftCostsNoRepaint) {
    FollowFixture f;
    EXPECT_EQ(f.step(51.5, -0.25, 10.2), FollowRepaint::MarkerOnly);
    EXPECT_EQ(f.marker.position(f.doc), (PixelPoint{119, 130}));
    EXPECT_EQ(f.step(51.5, -0.25, 10.2), FollowRepaint::None);
    EXPECT_EQ(f.step(51.5, -0.25, 10.9), FollowRepaint::None); // the same whole degree
    EXPECT_EQ(f.step(51.5, -0.25, 11.0), FollowRepaint::MarkerOnly);
    EXPECT_EQ(f.step(51.5, -0.25, -90.0), FollowRepaint::MarkerOnly);
    EXPECT_EQ(f.marker.heading(), 270.0);
    EXPECT_EQ(f.step(51.5001, -0.25, -90.0), FollowRepaint::MarkerOnly); // moved a little
    EXPECT_TRUE(f.loads.empty());
}

TEST(FollowStep, NearTheEdgeTheViewIsCentredOnTheAircraft) {
    FollowFixture f;
    f.doc.m_panX = -3200; // the aircraft 100 pixels left of where it was: 19, under 10 %
    EXPECT_EQ(f.step(51.5, -0.25), FollowRepaint::Full);
    // (400 div 2) x 32 - 0.4666... x 8192
    EXPECT_EQ(f.doc.m_panX, 2577);
    EXPECT_EQ(f.doc.m_panY, 612); // 150 x 32 - 0.5111... x 8192
    EXPECT_EQ(f.marker.position(f.doc), (PixelPoint{199, 149}));
}

TEST(FollowStep, TheTrailGrowsWhileFollowingWithTrailsAndWraps) {
    FollowFixture f;
    f.step(51.5, -0.25);
    EXPECT_TRUE(f.doc.m_trail.empty()); // trails off
    f.inputs.trails = true;
    f.inputs.following = false; // a Home-key step while not following
    f.step(51.51, -0.25);
    EXPECT_TRUE(f.doc.m_trail.empty());
    f.inputs.following = true;
    f.doc.m_trailCapacity = 3;
    for (double lat : {51.52, 51.53, 51.54, 51.55})
        f.step(lat, -0.25);
    ASSERT_EQ(f.doc.m_trail.size(), 3u); // made when missing
    EXPECT_EQ(f.doc.m_trailCount, 1);    // four points in three slots
    EXPECT_EQ(f.doc.m_trail[0].y, f.marker.planeUnits(f.doc).y);
    EXPECT_EQ(f.doc.m_trail[0].x, 3822);
    EXPECT_GT(f.doc.m_trail[2].y, f.doc.m_trail[0].y); // further south, older
}

TEST(FollowStep, AutoloadWhenTheAircraftLeavesTheLoadedCells) {
    struct Case {
        double longitude;
        bool autoload;
        bool finds;
        std::size_t loads;
        FollowRepaint repaint;
    };
    // Column 383 ends at 0.0 (column 384 begins there): -0.0001 is inside, 0.0001 beyond. The
    // marker stays well inside the view either way, so only a load asks for a full repaint.
    const Case cases[] = {
        {-0.0001, true, false, 0, FollowRepaint::MarkerOnly},
        {0.0001, true, false, 1, FollowRepaint::MarkerOnly},
        {0.0001, true, true, 1, FollowRepaint::Full},
        {0.0001, false, true, 0, FollowRepaint::MarkerOnly},
    };
    for (const Case& c : cases) {
        FollowFixture f;
        f.doc.m_panX = 3200 - 8192; // the cell's east edge 100 pixels into the view
        f.inputs.autoload = c.autoload;
        f.loadFinds = c.finds;
        EXPECT_EQ(f.step(51.5, c.longitude), c.repaint) << c.longitude << c.autoload << c.finds;
        ASSERT_EQ(f.loads.size(), c.loads);
        if (c.loads) {
            EXPECT_EQ(f.loads[0], std::make_pair(51.5, c.longitude));
        }
    }
}

} // namespace
} // namespace tarnbrook
