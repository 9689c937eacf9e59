#pragma once

#include <cmath>
#include <string>

namespace varnock {

// R(v): nearest integer, ties to even, as every generator Part rounds. Inline, as the tracers and
// the cell conversion call both for every point.
inline double R(double v) {
    return std::nearbyint(v);
}

// Int(v): the floor, never a truncating cast.
inline double Int(double v) {
    return std::floor(v);
}

// A real held to the int range (NaN counts as 0): for view offsets and steps, whose sums and
// products may leave that range and must stop at its ends rather than be undefined.
inline int saturatedInt(double v) {
    if (std::isnan(v))
        return 0;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    if (v >= 2147483647.0)
        return 2147483647;
    return static_cast<int>(v);
}

// The general number format of every generator file and message: up to 15 significant digits,
// a leading blank when the value is not negative, no zero before the decimal point (".5",
// "-.25"), and the exponent form ("1E+15", "1.5E-05") for very large and very small values.
std::string formatNumber(double v);

// The same text without the leading blank.
std::string formatNumberTrimmed(double v);

} // namespace varnock
