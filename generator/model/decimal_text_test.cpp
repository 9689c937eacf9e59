/*
 * Table tests for the strict and lenient number readings. Each case pins one edge of the grammar:
 * which texts count as numbers, how much of a text the lenient reading consumes, and how rounding
 * and clamping turn the leading number into an int.
 */
#include "generator/model/decimal_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace varnock {
namespace {

TEST(ParseDecimal, AcceptsDecimalRealsOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"0", 0.0},
        {" 12 ", 12.0},
        {"-3.25", -3.25},
        {"+7", 7.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1E+15", 1e15},
        {"1.5e-05", 1.5e-5},
        {"\t4", 4.0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x1A", std::nullopt},
        {"1,5", std::nullopt},
        {"1 2", std::nullopt},
        {"--1", std::nullopt},
        {"+-5", std::nullopt},
        {"1e400", std::nullopt},
        {"12abc", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseDecimal(c.text), c.value) << "'" << c.text << "'";
        // Where the strict reading refuses a text, decimalOr0 must give 0, and otherwise it must
        // give the same value.
        EXPECT_EQ(decimalOr0(c.text), c.value.value_or(0.0)) << "'" << c.text << "'";
    }
}

TEST(LeadingDecimal, ReadsTheNumberAtTheStartAndSaysHowLongItIs) {
    struct Case {
        const char* text;
        double value;
        std::size_t length;
    };
    // "1e" and "1e+" stop before the exponent, so their length is 1. "1.2.3" stops at the second
    // point, and "0x10" reads only the 0. "\t4" gives nothing because the lenient reading skips
    // only spaces, while the strict one also skips tabs.
    const Case cases[] = {
        {"12abc", 12, 2}, {"  -3.5,x", -3.5, 4}, {"+7", 7, 2},      {"1e3", 1000, 3},
        {"1e", 1, 1},     {"1e+", 1, 1},         {"2E-1x", 0.2, 4}, {"5.", 5, 2},
        {".5", 0.5, 2},   {"1.2.3", 1.2, 3},     {"-5-3", -5, 2},   {"--5", 0, 0},
        {"-.-5", 0, 0},   {"..5", 0, 0},         {"-", 0, 0},       {"abc", 0, 0},
        {"", 0, 0},       {"0x10", 0, 1},        {"\t4", 0, 0},
    };
    for (const Case& c : cases) {
        const LeadingDecimal d = leadingDecimal(c.text);
        EXPECT_EQ(d.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(d.length, c.length) << '"' << c.text << '"';
    }
    // Unlike the strict reading, an out-of-range number is not refused: from_chars reports it as
    // out of range, and it becomes an infinity carrying the sign.
    EXPECT_EQ(leadingDecimal("1e400").value, HUGE_VAL);
    EXPECT_EQ(leadingDecimal("-1e400").value, -HUGE_VAL);
}

TEST(LeadingInteger, RoundsHalfToEvenWithinTheIntRange) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"100", 100},
        {" 2.5 ", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"+7", 7},
        {".5", 0},
        {"1.5", 2},
        {"1e3", 1000},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"0x10", 0},
        {"1e", 1},
        {"1e400", INT_MAX},
        {"-1e400", INT_MIN},
        {"99999999999", INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingInteger(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
} // namespace varnock
