#pragma once

#include <cstdint>

namespace varnock {

// How the dynamic-scenery source writes positions and angles.

// A 48-bit position as its two words: Int(v / 65536) and the 16-bit rest.
struct Words48 {
    double high = 0;
    double low = 0;
};

// Latitude: v = lat x 655474688000 / 90 (10001750 x 65536 units to the pole).
Words48 latitude48(double latitude);
// Longitude: v = lon x 2^46 / 90.
Words48 longitude48(double longitude);
// The latitude band: Int(217.0487805 x lat).
double latitudeBand(double latitude);
// A 16-bit angle of a longitude or a heading in degrees: Int(degrees x 32768 / 180).
double angle16(double degrees);

} // namespace varnock
