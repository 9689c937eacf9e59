#include "generator/model/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace varnock {

std::string formatNumberTrimmed(double v) {
    if (v == 0.0)
        return "0"; // also -0.0, which must not print as "-0"
    // Whole numbers below 1E+15 print as their digits under %.15G too; they are most of what the
    // writers format, and the integer conversion is many times faster.
    if (std::fabs(v) < 1e15 && v == std::trunc(v)) {
        char digits[24];
        return std::string(digits, std::to_chars(digits, digits + sizeof digits, static_cast<long long>(v)).ptr);
    }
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
    if (std::signbit(v) && v != 0.0)
        return formatNumberTrimmed(v);
    std::string s = formatNumberTrimmed(v);
    s.insert(s.begin(), ' ');
    return s;
}

} // namespace varnock
