/*
 * Table-driven check of latitudeText and longitudeText in minutes and in decimal form, covering
 * both hemispheres, zero and fractions of a minute.
 */
#include "viewer/export/position_text.h"

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

TEST(PositionText, LatitudeAndLongitudeInBothForms) {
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
    // The latitude flag picks the function, and streaming the value names the failing row.
    for (const Case& c : cases)
        EXPECT_EQ(c.latitude ? latitudeText(c.value, c.minutes) : longitudeText(c.value, c.minutes), c.text)
            << c.value;
}

} // namespace
} // namespace tarnbrook
