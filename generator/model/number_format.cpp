#include "generator/model/number_format.h"

#include <cmath>
#include <cstdio>

namespace varnock {

std::string formatNumberTrimmed(double v) {
    if (v == 0.0)
        return "0"; // also -0.0, which must not print as "-0"
    char buf[40];
    // %G switches to the exponent form below 1E-04 and from 1E+15 on, like the original runtime.
    std::snprintf(buf, sizeof buf, "%.15G", v);
    std::string s = buf;
    const bool negative = s[0] == '-';
    const std::size_t digits = negative ? 1 : 0;
    if (s.compare(digits, 2, "0.") == 0)
        s.erase(digits, 1);
    return s;
}

std::string formatNumber(double v) {
    std::string s = formatNumberTrimmed(v);
    return std::signbit(v) && v != 0.0 ? s : " " + s;
}

} // namespace varnock
