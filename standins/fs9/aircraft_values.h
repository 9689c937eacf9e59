#pragma once

#include "standins/fs9/aircraft.h"

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace fs9 {

// The offsets of the values the viewer reads and writes.
namespace offsets {
inline constexpr std::uint32_t kLatitude = 0x0560;
inline constexpr std::uint32_t kLongitude = 0x0568;
inline constexpr std::uint32_t kHeading = 0x0580;
inline constexpr std::uint32_t kAutopilotHeading = 0x07CC;
inline constexpr std::uint32_t kNav1Course = 0x0C4E;
inline constexpr std::uint32_t kAdf = 0x034C;
inline constexpr std::uint32_t kAdfExtension = 0x0356;
inline constexpr std::uint32_t kNav1 = 0x0350;
} // namespace offsets

// The FSConnect numbers.
inline constexpr std::uint32_t kLatitudeVariable = 0x47;
inline constexpr std::uint32_t kLongitudeVariable = 0x48;
inline constexpr std::uint32_t kAutopilotHeadingCommand = 0x51;
inline constexpr std::uint32_t kNav1CourseCommand = 0x6B;

inline constexpr std::uint32_t kOffsetSpace = 0x10000;

// The aircraft as the links see it: a space of 0x10000 bytes addressed by offset, in which the
// aircraft's position and heading are kept up to date and every write is taken in (a new
// position, an autopilot heading to fly) and logged, one line each, on the log stream.
class AircraftValues {
public:
    AircraftValues(const Aircraft& start, std::ostream& log);

    const Aircraft& aircraft() const { return aircraft_; }
    void fly(double seconds) { aircraft_.fly(seconds); }

    // The bytes at an offset; false when they pass the end of the space.
    bool read(std::uint32_t offset, std::span<std::uint8_t> out);
    // Takes the bytes written at an offset, logged under the link's name.
    bool write(std::uint32_t offset, std::span<const std::uint8_t> in, const std::string& link);

    // FSConnect: the eight bytes of a variable, none for a variable not served.
    std::optional<std::uint64_t> readVariable(std::uint32_t number);
    // FSConnect: a variable or command written; false for a number not taken.
    bool writeVariable(std::uint32_t number, std::uint64_t value, const std::string& link);

private:
    void storeAircraft();
    // Applies what the bytes now at [offset, offset + size) mean and says it in words.
    std::string take(std::uint32_t offset, std::uint32_t size);
    std::uint64_t at(std::uint32_t offset, std::uint32_t size) const;

    Aircraft aircraft_;
    std::ostream& log_;
    std::array<std::uint8_t, kOffsetSpace> memory_{};
};

// The simulator's units, as the offsets hold them.
std::int64_t latitudeUnits(double degrees);
double latitudeDegrees(std::int64_t units);
std::int64_t longitudeUnits(double degrees);
double longitudeDegrees(std::int64_t units);

} // namespace fs9
