#include "viewer/simlink/sim_values.h"

#include "viewer/simlink/fs_connect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarnbrook {
namespace {

TEST(SimValues, PositionsInTheSimulatorsUnits) {
    // 51.5 x 477302101697422.25 rounds to this in double arithmetic before it is cut.
    EXPECT_EQ(latitudeToSim(51.5), 24581058237417244);
    EXPECT_EQ(longitudeToSim(90.0), 0x4000000000000000);
    EXPECT_EQ(longitudeToSim(-180.0), std::numeric_limits<std::int64_t>::min());
    // 180 east is 2^63, one past the range: the same meridian as 180 west. So is 540.
    EXPECT_EQ(longitudeToSim(180.0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(longitudeToSim(540.0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(longitudeToSim(-270.0), 0x4000000000000000);
    // A point far off the map must not overflow the conversion.
    EXPECT_EQ(latitudeToSim(1e30), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(latitudeToSim(-1e30), std::numeric_limits<std::int64_t>::min());
    for (double degrees : {51.5, -33.25, 0.000001, 89.999}) {
        EXPECT_NEAR(latitudeFromSim(latitudeToSim(degrees)), degrees, 1e-12) << degrees;
        EXPECT_NEAR(longitudeFromSim(longitudeToSim(degrees * 2)), degrees * 2, 1e-12) << degrees;
    }
    EXPECT_EQ(headingFromSim(0x40000000u), 90.0);
    EXPECT_EQ(headingFromSim(0xC0000000u), 270.0);
    EXPECT_EQ(fsConnectLatitude(5000875.0), 45.0);
    EXPECT_EQ(fsConnectLongitude(-140737488355328.0), -180.0);
}

TEST(SimValues, HeadingAndCourseAreCutTowardZero) {
    EXPECT_EQ(autopilotHeadingToSim(90.0), 0x4000);
    EXPECT_EQ(autopilotHeadingToSim(359.999), 65535);
    EXPECT_EQ(autopilotHeadingToSim(0.0054), 0); // 0.98 of a unit
    EXPECT_EQ(courseToSim(270.9), 270);
    EXPECT_EQ(courseToSim(0.5), 0);
}

TEST(SimValues, RadioFrequenciesInBcd) {
    struct Ndb {
        double kHz;
        std::uint16_t frequency;
        std::uint16_t extension;
    };
    const Ndb ndbs[] = {
        {345.5, 0x0345, 0x0005},
        {1030.0, 0x0030, 0x0100},
        {std::nextafter(345.5, 0.0), 0x0345, 0x0005}, // a stored 345.5 arriving a hair low
        {190.0, 0x0190, 0x0000},
        {1750.3, 0x0750, 0x0103},
    };
    for (const Ndb& n : ndbs) {
        const AdfTuning t = adfTuning(n.kHz);
        EXPECT_EQ(t.frequency, n.frequency) << n.kHz;
        EXPECT_EQ(t.extension, n.extension) << n.kHz;
    }
    EXPECT_EQ(nav1Tuning(113.45), 0x1345);
    // Below 11345 after the multiplication, which a plain cut would make 0x1344.
    const double low = std::nextafter(113.45, 0.0);
    ASSERT_LT(low * 100.0, 11345.0);
    EXPECT_EQ(nav1Tuning(low), 0x1345);
    EXPECT_EQ(nav1Tuning(108.0), 0x0800);
    EXPECT_EQ(nav1Tuning(117.95), 0x1795);
}

TEST(SimValues, BearingFromTheMarkerToAPoint) {
    struct Case {
        int x;
        int y;
        double bearing;
    };
    // From the marker at (100, 100); screen y grows southward.
    const Case cases[] = {{100, 50, 0.0},  {150, 100, 90.0}, {100, 150, 180.0}, {50, 100, 270.0},
                          {150, 50, 45.0}, {50, 50, 315.0},  {150, 150, 135.0}, {50, 150, 225.0}};
    for (const Case& c : cases) {
        const auto bearing = bearingBetween(100, 100, c.x, c.y);
        ASSERT_TRUE(bearing) << c.x << "," << c.y;
        EXPECT_NEAR(*bearing, c.bearing, 1e-9) << c.x << "," << c.y;
        EXPECT_GE(*bearing, 0.0);
        EXPECT_LT(*bearing, 360.0);
    }
    EXPECT_FALSE(bearingBetween(100, 100, 100, 100)); // a click on the marker itself
    EXPECT_EQ(normalisedBearing(-0.0), 0.0);
    EXPECT_EQ(normalisedBearing(-1e-15), 0.0); // would round up to 360
    EXPECT_EQ(normalisedBearing(725.0), 5.0);
}

TEST(FsConnectText, WritesAndAnswersAreHexadecimalBytesLowFirst) {
    EXPECT_EQ(fsConnectWriteText(0x47, 0x0102030405060708u), "000000470807060504030201");
    EXPECT_EQ(fsConnectWriteText(0x51, 0x4000), "000000510040000000000000");
    EXPECT_EQ(fsConnectAnswerValue("VAR:000000470807060504030201"), 0x0102030405060708u);
    EXPECT_EQ(fsConnectAnswerValue("VAR:00000047080706050403020"), std::nullopt);  // a digit short
    EXPECT_EQ(fsConnectAnswerValue("VAR:0000004G0807060504030201"), std::nullopt); // number not hex
    EXPECT_EQ(fsConnectAnswerValue("VAR:00000047080706050403020x"), std::nullopt);
}

} // namespace
} // namespace tarnbrook
