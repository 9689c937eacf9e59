/*
 * Converts between degrees, kHz or MHz and the simulator's fixed-point, BCD and FSConnect numbers,
 * and works out map bearings. `saturated` keeps the 64-bit position conversions in range, and
 * `bcd` packs decimal digits for the radios.
 */
#include "viewer/simlink/sim_values.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace tarnbrook {

namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr double kTwoTo48 = 281474976710656.0;
constexpr double kTwoTo64 = 18446744073709551616.0;
// 477302101697422.25 units per degree of latitude.
constexpr double kLatitudeUnits = 10001750.0 * kTwoTo32 / 90.0;

// NaN gives 0, 2^63 and above give the maximum, and anything below -2^63 gives the minimum. -2^63
// itself converts exactly.
std::int64_t saturated(double value) {
    constexpr double top = kTwoTo64 / 2; // 2^63, the first value past the range
    if (std::isnan(value))
        return 0;
    if (value >= top)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -top)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::uint16_t bcd(long value, int digits) {
    std::uint16_t packed = 0;
    // Packs the lowest digit first, 4 bits each, so bcd(345, 3) gives 0x345. Digits beyond
    // `digits` are dropped.
    for (int i = 0; i < digits; ++i, value /= 10)
        packed = static_cast<std::uint16_t>(packed | ((value % 10) << (4 * i)));
    return packed;
}

} // namespace

std::int64_t latitudeToSim(double degrees) {
    return saturated(degrees * kLatitudeUnits);
}

double latitudeFromSim(std::int64_t value) {
    return static_cast<double>(value) * 90.0 / (10001750.0 * kTwoTo32);
}

std::int64_t longitudeToSim(double degrees) {
    // Bringing d + 180 into 0 to below 360 and then subtracting 180 gives -180 to below 180. So
    // 180 and 540 both become -180, which converts to the int64 minimum.
    return saturated(std::trunc((normalisedBearing(degrees + 180.0) - 180.0) * (kTwoTo64 / 360.0)));
}

double longitudeFromSim(std::int64_t value) {
    return static_cast<double>(value) * 360.0 / kTwoTo64;
}

double headingFromSim(std::uint32_t value) {
    return static_cast<double>(value) * 360.0 / kTwoTo32;
}

std::uint16_t autopilotHeadingToSim(double bearing) {
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(bearing * 65536.0 / 360.0));
}

std::uint16_t courseToSim(double bearing) {
    return static_cast<std::uint16_t>(bearing);
}

double fsConnectLatitude(double d) {
    return d * 90.0 / 10001750.0;
}

double fsConnectLongitude(double d) {
    return d * 360.0 / kTwoTo48;
}

AdfTuning adfTuning(double kHz) {
    // 1750.3 gives 17503 tenths and 1750 whole. The frequency is bcd(750) = 0x0750 and the
    // extension is (1 << 8) + 3 = 0x0103.
    const long tenths = std::lround(std::fabs(kHz) * 10.0);
    const long whole = tenths / 10;
    return {bcd(whole % 1000, 3), static_cast<std::uint16_t>(((whole / 1000) << 8) + tenths % 10)};
}

std::uint16_t nav1Tuning(double mHz) {
    // 113.45 gives 11345 - 10000 = 1345, packed as 0x1345. Frequencies at or below 100 MHz give 0.
    const long hundredths = std::lround(mHz * 100.0) - 10000;
    return bcd(hundredths > 0 ? hundredths : 0, 4);
}

double normalisedBearing(double degrees) {
    const double d = std::fmod(degrees, 360.0);
    if (std::isnan(d))
        return 0.0;
    // fmod keeps the sign, so a negative remainder gets 360 added. -1e-15 + 360 rounds to 360 and
    // is returned as 0.
    return d < 0.0 ? (d + 360.0 >= 360.0 ? 0.0 : d + 360.0) : d;
}

std::optional<double> bearingBetween(int fromX, int fromY, int toX, int toY) {
    const double dx = static_cast<double>(toX) - fromX;
    const double dy = static_cast<double>(toY) - fromY;
    if (dx == 0.0 && dy == 0.0)
        return std::nullopt;
    // asin of dy over the distance lies in -90 to 90, with screen y growing down. Points east of
    // the marker take a + 90 and the rest take 270 - a. Straight up (dx 0, a = -90) gives 360,
    // which normalises to 0.
    const double a = std::asin(dy / std::sqrt(dx * dx + dy * dy)) * 180.0 / std::numbers::pi;
    return normalisedBearing(dx > 0 ? a + 90.0 : 270.0 - a);
}

} // namespace tarnbrook
