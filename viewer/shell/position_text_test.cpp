/*
 * Table-driven checks of coordinate formatting, the LOD8 and file-name patterns, and
 * checkCoordinateTexts: its parsing of both forms and the error it reports for each kind of bad
 * input.
 */
#include "viewer/shell/coordinate_entry.h"
#include "viewer/shell/position_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnbrook {
namespace {

TEST(PositionText, LatitudeAndLongitudeInBothForms) {
    // latitude picks latitudeText or longitudeText; minutes picks the letter form or the decimal
    // form.
    struct Case {
        double value;
        bool latitude;
        bool minutes;
        const char* text;
    } cases[] = {
        {-33.5, true, true, "S33* 30.00'"},      {-33.5, true, false, "-33.500000"},
        {51.25, true, true, "N51* 15.00'"},      {0.0, true, true, "N0* 0.00'"},
        {-0.5, false, true, "W0* 30.00'"},       {133.125, false, true, "E133* 7.50'"},
        {-133.125, false, false, "-133.125000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.latitude ? latitudeText(c.value, c.minutes) : longitudeText(c.value, c.minutes), c.text)
            << c.value;
}

TEST(PositionText, AreaAndRegionPatterns) {
    EXPECT_EQ(lod8Column(-0.5), 382);
    EXPECT_EQ(lod8Row(51.5), 109);
    EXPECT_EQ(areaFilePattern(51.5, -0.5), "??947130.BGL");
    EXPECT_EQ(regionFilePattern(51.5, -0.5), "DW060N90.BGL");
    // East of Greenwich the longitude part is 0, which still reads "W" ("E" only above 0).
    EXPECT_EQ(regionFilePattern(10.0, 5.0), "DW000N45.BGL");
    // -33.5 / 45 rounds up to -0, which prints as "N00"; 151.2 / 60 rounds down to 2, giving
    // "E120".
    EXPECT_EQ(regionFilePattern(-33.5, 151.2), "DE120N00.BGL");
    // 70 / 60 rounds down to 1, giving "E060"; -50 / 45 rounds up to -1, giving "S45".
    EXPECT_EQ(regionFilePattern(-50.0, 70.0), "DE060S45.BGL");
}

TEST(CoordinateEntry, ParsesBothFormsAndReportsBadTexts) {
    const CoordinateEntry minutes = checkCoordinateTexts("N56* 20.0'", "W3* 30'");
    const CoordinateEntry decimal = checkCoordinateTexts("56.3333", "-3.5");
    ASSERT_TRUE(minutes.error.empty());
    ASSERT_TRUE(decimal.error.empty());
    // 20 minutes is 0.3333… degrees, so the two forms agree to within 1e-4.
    EXPECT_NEAR(minutes.latitude, decimal.latitude, 1e-4);
    EXPECT_DOUBLE_EQ(minutes.longitude, -3.5);
    // Lower-case letters and no space after '*' still parse: 33 + 30/60, negated for 's', is
    // exactly -33.5.
    EXPECT_EQ(checkCoordinateTexts("s33*30", "e151*").latitude, -33.5);
    EXPECT_EQ(checkCoordinateTexts("51.5", "-0.5").pattern, "??947130.BGL");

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
