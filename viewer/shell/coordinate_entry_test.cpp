/*
 * Checks checkCoordinateTexts on both accepted text forms and on texts it must refuse, comparing
 * each refusal with the exact message constant.
 */
#include "viewer/shell/coordinate_entry.h"

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

TEST(CoordinateEntry, ParsesBothFormsAndReportsBadTexts) {
    const CoordinateEntry minutes = checkCoordinateTexts("N56* 20.0'", "W3* 30'");
    const CoordinateEntry decimal = checkCoordinateTexts("56.3333", "-3.5");
    ASSERT_TRUE(minutes.error.empty());
    ASSERT_TRUE(decimal.error.empty());
    EXPECT_NEAR(minutes.latitude, decimal.latitude, 1e-4);
    EXPECT_DOUBLE_EQ(minutes.longitude, -3.5);
    // Lower case counts: "s33*30" reads 33 degrees 30 minutes, 33.5, and is negated to -33.5
    // because 's' upper-cases to the negative letter.
    EXPECT_EQ(checkCoordinateTexts("s33*30", "e151*").latitude, -33.5);
    EXPECT_EQ(checkCoordinateTexts("51.5", "-0.5").pattern, "??947130.BGL");

    // The last case reads -91 from "S91* 0'", so the range message wins even though the longitude
    // "x" cannot be read at all.
    struct Case {
        const char* latitude;
        const char* longitude;
        const char* error;
    } failures[] = {
        {"x12", "10", kCoordinatesNotUnderstood}, {"", "10", kCoordinatesNotUnderstood},
        {"N", "10", kCoordinatesNotUnderstood}, // a letter without degrees
        {"95", "10", kCoordinatesOutOfRange},     {"10", "W181", kCoordinatesOutOfRange},
        {"S91* 0'", "x", kCoordinatesOutOfRange}, // the range is checked before the reading
    };
    for (const Case& c : failures)
        EXPECT_EQ(checkCoordinateTexts(c.latitude, c.longitude).error, c.error)
            << c.latitude << " " << c.longitude;
}

} // namespace
} // namespace tarnbrook
