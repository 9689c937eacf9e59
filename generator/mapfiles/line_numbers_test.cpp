#include "generator/mapfiles/line_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace varnock {
namespace {

TEST(LineNumbers, FindsTheNumbersOfALine) {
    struct Case {
        std::string line;
        std::vector<double> values;
        bool malformed;
    };
    const Case cases[] = {
        {"-1.25,52.5", {-1.25, 52.5}, false},
        {"  17   0.5\t-.25 ", {17, .5, -.25}, false},
        {"(51.1,-1.2),(51.3,-1.4)", {51.1, -1.2, 51.3, -1.4}, false},
        {"1.2.3 5-3", {1.2, 5}, false}, // each run is read as far as it parses
        {"# -b END", {}, false},        // runs without a digit are no number
        {"7 -.-5 8", {7}, true},
        {"1 " + std::string(400, '9'), {1}, true}, // too large for a real
    };
    LineNumbers out;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        extractLineNumbers(c.line, out);
        EXPECT_EQ(out.values, c.values);
        EXPECT_EQ(out.malformed, c.malformed);
    }
}

} // namespace
} // namespace varnock
