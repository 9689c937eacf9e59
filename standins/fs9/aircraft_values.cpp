/*
 * Keeps an Aircraft and a 0x10000-byte image of it, in the simulator's units, in step. Before each
 * read or write, storeAircraft rewrites the latitude, longitude and heading bytes from the
 * aircraft; a write then copies its bytes in, and take decodes every known value the written range
 * overlaps back into the aircraft and phrases it for a single log line. FSConnect numbers map onto
 * the same offsets, while latitude and longitude variable reads are computed from the aircraft
 * directly.
 */
#include "standins/fs9/aircraft_values.h"

#include "standins/fs9/little_endian.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace fs9 {

namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr double kTwoTo48 = 281474976710656.0;
constexpr double kTwoTo64 = 18446744073709551616.0;
// Latitude units per degree: 10001750 x 2^32 / 90.
constexpr double kLatitudeScale = 10001750.0 * kTwoTo32 / 90.0;

struct Field {
    std::uint32_t offset;
    std::uint32_t size;
};

// Half-open ranges meet: a 2-byte write at 0x0564 overlaps the latitude at 0x0560 to 0x0567.
bool overlaps(Field field, std::uint32_t offset, std::uint32_t size) {
    return offset < field.offset + field.size && field.offset < offset + size;
}

// Packed decimal, most significant nibble first: 0x1345 with 4 digits gives 1345.
int bcdDigits(std::uint64_t value, int digits) {
    int result = 0;
    for (int i = digits - 1; i >= 0; --i)
        result = result * 10 + static_cast<int>((value >> (4 * i)) & 0xF);
    return result;
}

// Text longer than 63 characters is cut short by snprintf.
std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Zero-padded to two hex digits per byte: size 2 and value 270 give 0x010E.
std::string hexValue(std::uint64_t value, std::uint32_t size) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%0*llX", static_cast<int>(size * 2),
                  static_cast<unsigned long long>(value));
    return text;
}

} // namespace

std::int64_t latitudeUnits(double degrees) {
    // Truncates toward zero; 51.5 degrees gives 24581058237417244.
    return static_cast<std::int64_t>(degrees * kLatitudeScale);
}

double latitudeDegrees(std::int64_t units) {
    return static_cast<double>(units) / kLatitudeScale;
}

std::int64_t longitudeUnits(double degrees) {
    // 180 degrees east would be 2^63, one past the largest value: it is the same meridian as 180
    // west, where the signed range begins.
    const double wrapped = normalisedDegrees(degrees + 180.0) - 180.0;
    // Scaled so a full turn spans 2^64; 90 degrees gives 2^62.
    const double units = std::trunc(wrapped * (kTwoTo64 / 360.0));
    return units >= kTwoTo64 / 2 ? std::numeric_limits<std::int64_t>::min()
                                 : static_cast<std::int64_t>(units);
}

double longitudeDegrees(std::int64_t units) {
    return static_cast<double>(units) * (360.0 / kTwoTo64);
}

AircraftValues::AircraftValues(const Aircraft& start, std::ostream& log) : aircraft_(start), log_(log) {
    // A heading of 450 is stored as 90, which is 0x40000000.
    aircraft_.heading = normalisedDegrees(aircraft_.heading);
    storeAircraft();
}

std::uint64_t AircraftValues::at(std::uint32_t offset, std::uint32_t size) const {
    // Requires offset + size within the space; every caller passes a fixed field inside it.
    return readLittle(memory_.data() + offset, size);
}

void AircraftValues::storeAircraft() {
    writeLittle(memory_.data() + offsets::kLatitude, 8,
                static_cast<std::uint64_t>(latitudeUnits(aircraft_.latitude)));
    writeLittle(memory_.data() + offsets::kLongitude, 8,
                static_cast<std::uint64_t>(longitudeUnits(aircraft_.longitude)));
    writeLittle(memory_.data() + offsets::kHeading, 4,
                static_cast<std::uint64_t>(aircraft_.heading * (kTwoTo32 / 360.0)));
}

bool AircraftValues::read(std::uint32_t offset, std::span<std::uint8_t> out) {
    // Summed in 64 bits so an offset near 2^32 cannot wrap past the check.
    if (static_cast<std::uint64_t>(offset) + out.size() > kOffsetSpace)
        return false;
    // Refreshed first, so the copy shows the position after any fly.
    storeAircraft();
    std::memcpy(out.data(), memory_.data() + offset, out.size());
    return true;
}

bool AircraftValues::write(std::uint32_t offset, std::span<const std::uint8_t> in, const std::string& link) {
    if (static_cast<std::uint64_t>(offset) + in.size() > kOffsetSpace)
        return false;
    storeAircraft(); // a partial write keeps the rest of a value as it is now
    std::memcpy(memory_.data() + offset, in.data(), in.size());
    const auto size = static_cast<std::uint32_t>(in.size());
    char where[16];
    std::snprintf(where, sizeof where, "0x%04X", offset);
    const std::string meaning = take(offset, size);
    // Writes over 8 bytes log a byte count instead of a value.
    const std::uint64_t value = size <= 8 ? readLittle(in.data(), size) : 0;
    log_ << link << " write " << where << " "
         << (size <= 8 ? hexValue(value, size) : std::to_string(size) + " bytes")
         << (meaning.empty() ? "" : " ") << meaning << std::endl;
    return true;
}

std::string AircraftValues::take(std::uint32_t offset, std::uint32_t size) {
    std::string said;
    // Joins the descriptions with commas when one write touches several fields.
    auto say = [&said](const std::string& text) { said += (said.empty() ? "" : ", ") + text; };
    if (overlaps({offsets::kLatitude, 8}, offset, size)) {
        aircraft_.latitude = latitudeDegrees(static_cast<std::int64_t>(at(offsets::kLatitude, 8)));
        say(formatted("latitude %.6f", aircraft_.latitude));
    }
    if (overlaps({offsets::kLongitude, 8}, offset, size)) {
        aircraft_.longitude = longitudeDegrees(static_cast<std::int64_t>(at(offsets::kLongitude, 8)));
        say(formatted("longitude %.6f", aircraft_.longitude));
    }
    if (overlaps({offsets::kHeading, 4}, offset, size)) {
        aircraft_.heading = static_cast<double>(at(offsets::kHeading, 4)) * (360.0 / kTwoTo32);
        say(formatted("heading %.1f", aircraft_.heading));
    }
    // Checked after the heading field, so when one write spans both, the autopilot value sets the
    // heading.
    if (overlaps({offsets::kAutopilotHeading, 2}, offset, size)) {
        // The autopilot turns the aircraft at once, so a follower sees the new heading.
        aircraft_.heading = static_cast<double>(at(offsets::kAutopilotHeading, 2)) * (360.0 / 65536.0);
        say(formatted("autopilot heading %.1f", aircraft_.heading));
    }
    if (overlaps({offsets::kNav1Course, 2}, offset, size))
        say(formatted("NAV1 course %.0f", static_cast<double>(at(offsets::kNav1Course, 2))));
    // Either half changes the frequency, so both are read: extension 0x0105 and ADF 0x0345 give
    // 1000 + 345 + 0.5 = 1345.5 kHz.
    if (overlaps({offsets::kAdf, 2}, offset, size) || overlaps({offsets::kAdfExtension, 2}, offset, size)) {
        const std::uint64_t extension = at(offsets::kAdfExtension, 2);
        const double kHz = ((extension >> 8) & 0xFF) * 1000.0 + bcdDigits(at(offsets::kAdf, 2), 3) +
                           static_cast<double>(extension & 0xFF) / 10.0;
        say(formatted("ADF %.1f kHz", kHz));
    }
    if (overlaps({offsets::kNav1, 2}, offset, size))
        say(formatted("NAV1 %.2f MHz", (10000 + bcdDigits(at(offsets::kNav1, 2), 4)) / 100.0));
    return said;
}

std::optional<std::uint64_t> AircraftValues::readVariable(std::uint32_t number) {
    double value = 0.0;
    if (number == kLatitudeVariable)
        value = aircraft_.latitude * 10001750.0 / 90.0;
    else if (number == kLongitudeVariable)
        value = aircraft_.longitude * kTwoTo48 / 360.0;
    else
        return std::nullopt;
    // The eight bytes are the bit pattern of the double, in units of 10001750 per 90 degrees of
    // latitude or 2^48 per turn of longitude.
    return std::bit_cast<std::uint64_t>(value);
}

bool AircraftValues::writeVariable(std::uint32_t number, std::uint64_t value, const std::string& link) {
    Field field{};
    std::uint32_t width = 8; // what the log shows
    switch (number) {
    case kLatitudeVariable:
        field = {offsets::kLatitude, 8};
        break;
    case kLongitudeVariable:
        field = {offsets::kLongitude, 8};
        break;
    case kAutopilotHeadingCommand:
        // Commands store two bytes but log four: 0xFFFFFFFF00002000 is logged as 0x00002000 and
        // stores 0x2000, 45 degrees.
        field = {offsets::kAutopilotHeading, 2}, width = 4;
        break;
    case kNav1CourseCommand:
        field = {offsets::kNav1Course, 2}, width = 4;
        break;
    default:
        return false;
    }
    storeAircraft();
    // The value's low field.size bytes go straight into the field, in the offset's own units.
    writeLittle(memory_.data() + field.offset, field.size, value);
    char where[16];
    // Variable numbers are logged with two hex digits, unlike offsets.
    std::snprintf(where, sizeof where, "0x%02X", number);
    const std::uint64_t shown = width == 8 ? value : value & 0xFFFFFFFFu;
    log_ << link << " write " << where << " " << hexValue(shown, width) << " "
         << take(field.offset, field.size) << std::endl;
    return true;
}

} // namespace fs9
