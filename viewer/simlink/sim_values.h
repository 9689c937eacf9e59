#pragma once

#include <cstdint>
#include <optional>

namespace tarnbrook {

// The simulator values the viewer reads and writes, by FSUIPC offset (FDSConnection uses the
// same ones), and the FSConnect numbers.
namespace sim {
inline constexpr std::uint32_t kLatitude = 0x0560;         // 8 bytes
inline constexpr std::uint32_t kLongitude = 0x0568;        // 8 bytes
inline constexpr std::uint32_t kHeading = 0x0580;          // 4 bytes
inline constexpr std::uint32_t kAutopilotHeading = 0x07CC; // 2 bytes
inline constexpr std::uint32_t kNav1Course = 0x0C4E;       // 2 bytes
inline constexpr std::uint32_t kAdf = 0x034C;              // 2 bytes, BCD
inline constexpr std::uint32_t kAdfExtension = 0x0356;     // 2 bytes
inline constexpr std::uint32_t kAdfTuned = 0x0389;         // 1 byte
inline constexpr std::uint32_t kNav1 = 0x0350;             // 2 bytes, BCD
inline constexpr std::uint32_t kNav1Flags = 0x0374;        // 2 bytes
inline constexpr std::uint32_t kNav1Tuned = 0x0388;        // 1 byte

inline constexpr std::uint32_t kLatitudeVariable = 0x47;
inline constexpr std::uint32_t kLongitudeVariable = 0x48;
inline constexpr std::uint32_t kAutopilotHeadingCommand = 0x51;
inline constexpr std::uint32_t kNav1CourseCommand = 0x6B;
} // namespace sim

// Latitude: value x 90 / (10001750 x 2^32) degrees. Written values are cut toward zero; one
// beyond the 64-bit range (a point far off the map) is held at its end.
std::int64_t latitudeToSim(double degrees);
double latitudeFromSim(std::int64_t value);

// Longitude: value x 360 / 2^64 degrees. Written longitudes are first brought into -180 to below
// 180 (180 east would be one past the largest value; it is the same meridian as 180 west).
std::int64_t longitudeToSim(double degrees);
double longitudeFromSim(std::int64_t value);

// Heading: value x 360 / 2^32 degrees.
double headingFromSim(std::uint32_t value);

// The autopilot heading, trunc(bearing x 65536 / 360), and the NAV1 course in whole degrees, for
// a bearing in 0 to below 360.
std::uint16_t autopilotHeadingToSim(double bearing);
std::uint16_t courseToSim(double bearing);

// FSConnect's position variables, read as a double d.
double fsConnectLatitude(double d);
double fsConnectLongitude(double d);

// The ADF's two values for a frequency in kHz: three BCD digits (hundreds, tens, units) and the
// extension, the thousands digit in the high byte and the tenths in the low byte. The frequency
// is taken to the nearest tenth first: a stored 345.5 may arrive as 345.49999...
struct AdfTuning {
    std::uint16_t frequency = 0;
    std::uint16_t extension = 0;
};
AdfTuning adfTuning(double kHz);

// NAV1: four BCD digits of the frequency in hundredths of a MHz without the leading 1, taken to
// the nearest hundredth so 113.45 gives 0x1345 even when 113.45 x 100 falls just below 11345.
std::uint16_t nav1Tuning(double mHz);

// An angle brought into 0 to below 360 degrees.
double normalisedBearing(double degrees);

// The bearing from the aircraft marker (fromX, fromY) to a view point, 0 north and clockwise on
// the map; none when the two are the same point.
std::optional<double> bearingBetween(int fromX, int fromY, int toX, int toY);

} // namespace tarnbrook
