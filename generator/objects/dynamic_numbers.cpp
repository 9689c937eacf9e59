/*
 * Converts degrees into the fixed-point numbers the dynamic-scenery source uses: a scaled position
 * split into two words, a latitude band and 16-bit angles. Each result is cut to a whole number
 * through Int.
 */
#include "generator/objects/dynamic_numbers.h"

#include "generator/model/number_format.h"

#include <cmath>

namespace varnock {

namespace {

// Example: v = 131073 gives high Int(2.0000153) = 2 and low 131073 - 131072 = 1.
Words48 words(double v) {
    const double high = Int(v / 65536);
    return {high, Int(v - 65536 * high)};
}

} // namespace

Words48 latitude48(double latitude) {
    return words(latitude * 655474688000.0 / 90);
}

Words48 longitude48(double longitude) {
    return words(longitude * std::ldexp(1.0, 46) / 90);
}

double latitudeBand(double latitude) {
    return Int(217.0487805 * latitude);
}

double angle16(double degrees) {
    return Int(degrees * 32768 / 180);
}

} // namespace varnock
