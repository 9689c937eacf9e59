/*
 * Checks the position text for its sign letters and the added zero, and checks how that text
 * replaces the template's last byte.
 */
#include "generator/writers/flight_file.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(FlightFile, PositionTextHasLettersAndTheZeroBeforeSmallMagnitudes) {
    struct Case {
        double latitude, longitude;
        const char* text;
    };
    const Case cases[] = {
        {0.5, -0.25, "Latitude=N0.5\r\nLongitude=W0.25\r\nAltitude = 2000"},
        // 0 is not above 0: south, and west for the longitude; its text "0" still gets the zero.
        {0, 0, "Latitude=S00\r\nLongitude=W00\r\nAltitude = 2000"},
        {51.4875, -1.125, "Latitude=N51.4875\r\nLongitude=W1.125\r\nAltitude = 2000"},
        {-33.9, 151.2, "Latitude=S33.9\r\nLongitude=E151.2\r\nAltitude = 2000"},
        {1, 0.999, "Latitude=N1\r\nLongitude=E0.999\r\nAltitude = 2000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(flightPositionText(c.latitude, c.longitude), c.text) << c.latitude << ", " << c.longitude;
}

TEST(FlightFile, PositionOverwritesTheTemplatesLastByte) {
    // Only the final \n of the template's CR LF is replaced, so a lone \r stays before the text. A
    // one-byte template is replaced whole, leaving just the position text.
    EXPECT_EQ(flightFileBytes("[SimVars.0]\r\n", "Lat"), "[SimVars.0]\rLat");
    EXPECT_EQ(flightFileBytes("x", "Lat"), "Lat");
}

} // namespace
} // namespace varnock
