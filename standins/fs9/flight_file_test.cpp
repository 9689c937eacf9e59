/*
 * Table-driven tests of readFlightStart on texts as RUN FS leaves them, and of parseOptions on
 * good and bad command lines.
 */
#include "standins/fs9/flight_file.h"
#include "standins/fs9/options.h"

#include <gtest/gtest.h>

namespace fs9 {
namespace {

TEST(FlightFile, TakesTheLastPositionLinesAsRunFsWritesThem) {
    struct Case {
        const char* text;
        double latitude;
        double longitude;
        std::size_t problems;
    };
    // Each case gives the expected latitude, longitude and number of problems; a lone CR,
    // lowercase letters and a leading zero such as 0179.75 all read.
    const Case cases[] = {
        // RUN FS overwrote the template's last byte: its own earlier position does not count.
        {"[SimVars.0]\r\nLatitude=N47* 30.00'\r\nLongitude=E8* 0.00'\r\nLatitude=N51.5\r\nLongitude=W0.25\r\n"
         "Altitude = 2000",
         51.5, -0.25, 0},
        {"x\rLatitude=S0.5\nLongitude=E0179.75\n", -0.5, 179.75, 0},
        {"Latitude=n51.5\r\nLongitude=w1", 51.5, -1.0, 0},
        {"Latitude=N51.5\r\n", 51.5, 0.0, 1},                  // no longitude
        {"Latitude=X51\r\nLongitude=E1e999\r\n", 0.0, 0.0, 2}, // neither readable
        {"Latitude=N95\r\nLongitude=E-3\r\n", 0.0, 0.0, 2},    // out of range, sign after the letter
    };
    for (const Case& c : cases) {
        const FlightStart start = readFlightStart(c.text);
        EXPECT_DOUBLE_EQ(start.latitude, c.latitude) << c.text;
        EXPECT_DOUBLE_EQ(start.longitude, c.longitude) << c.text;
        EXPECT_EQ(start.problems.size(), c.problems) << c.text;
    }
}

TEST(Options, ReadTheCommandLine) {
    ParsedOptions p =
        parseOptions({"a.flt", "--speed", "120", "--links", "fds,fsconnect", "--heading", "-90"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(p.options->flightFile, "a.flt");
    EXPECT_EQ(p.options->speedKnots, 120.0);
    EXPECT_EQ(p.options->headingDegrees, -90.0);
    EXPECT_FALSE(p.options->fsuipc);
    EXPECT_TRUE(p.options->fds);
    EXPECT_TRUE(p.options->fsConnect);

    // With no arguments there is no flight file, and all three links are on.
    p = parseOptions({});
    ASSERT_TRUE(p.options);
    EXPECT_FALSE(p.options->flightFile);
    EXPECT_TRUE(p.options->fsuipc && p.options->fds && p.options->fsConnect);

    // Each of these fails: a missing, negative or non-numeric speed, an unknown or empty link
    // list, a second flight file and an unknown option.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--speed"},
                                                  {"--speed", "-1"},
                                                  {"--speed", "fast"},
                                                  {"--links", "fsuipc,x"},
                                                  {"--links", ""},
                                                  {"a.flt", "b.flt"},
                                                  {"--wings", "2"}})
        EXPECT_FALSE(parseOptions(wrong).options) << wrong[0];
}

} // namespace
} // namespace fs9
