/*
 * Checks the general number format against a table of values and texts, and checks the R and Int
 * rounding helpers.
 */
#include "generator/model/number_format.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(NumberFormat, GeneralFormTable) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {1.0, " 1"},
        {-1.0, "-1"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {10.0, " 10"},
        {1.1743, " 1.1743"},
        {100000.0, " 100000"},
        {123456789012345.0, " 123456789012345"},
        {999999999999999.0, " 999999999999999"},
        {-999999999999999.0, "-999999999999999"},
        {-7.0, "-7"},
        {1.0 / 3.0, " .333333333333333"},
        {2.0 / 3.0, " .666666666666667"},
        {-40.123456789012345, "-40.1234567890123"},
        {1e15, " 1E+15"},
        {-2.5e20, "-2.5E+20"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {-1.5e-7, "-1.5E-07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
        // The trimmed text is the same table entry without its leading blank; negative texts have
        // no blank and are expected unchanged.
        const std::string trimmed = c.text[0] == ' ' ? std::string(c.text + 1) : std::string(c.text);
        EXPECT_EQ(formatNumberTrimmed(c.value), trimmed) << c.value;
    }
}

TEST(NumberFormat, RoundsHalfToEvenAndFloors) {
    // Ties go to the even neighbour: 1.5 and 2.5 both give 2, -1.5 gives -2, and -0.5 gives -0,
    // which compares equal to 0.
    const double rounding[][2] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& c : rounding)
        EXPECT_EQ(R(c[0]), c[1]) << c[0];
    // -0.1 floors to -1, where a truncating cast would give 0.
    const double floors[][2] = {{1.9, 1}, {-0.1, -1}, {-2.0, -2}, {0.0, 0}};
    for (const auto& c : floors)
        EXPECT_EQ(Int(c[0]), c[1]) << c[0];
}

} // namespace
} // namespace varnock
