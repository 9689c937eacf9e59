/*
 * Tests AircraftValues against the simulator's units and its log format, Aircraft::fly against
 * hand-computed positions, and serveRequests against request lists built byte by byte. readValue
 * and writeValue go through the public read and write and expect both to succeed; writes are
 * logged under the link name FSUIPC.
 */
#include "standins/fs9/aircraft_values.h"

#include "standins/fs9/little_endian.h"
#include "standins/fs9/request_list.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace fs9 {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint64_t readValue(AircraftValues& values, std::uint32_t offset, std::uint32_t size) {
    Bytes bytes(size);
    EXPECT_TRUE(values.read(offset, bytes));
    return readLittle(bytes.data(), size);
}

void writeValue(AircraftValues& values, std::uint32_t offset, std::uint32_t size, std::uint64_t value) {
    Bytes bytes(size);
    writeLittle(bytes.data(), size, value);
    EXPECT_TRUE(values.write(offset, bytes, "FSUIPC"));
}

TEST(AircraftValues, ServesThePositionAndHeadingInTheSimulatorsUnits) {
    std::ostringstream log;
    // A heading of 450 normalises to 90, and longitude -180 lands at the bottom of the signed
    // range.
    AircraftValues values({51.5, -180.0, 450.0, 0.0}, log);
    EXPECT_EQ(static_cast<std::int64_t>(readValue(values, offsets::kLatitude, 8)), 24581058237417244);
    EXPECT_EQ(readValue(values, offsets::kLongitude, 8), 0x8000000000000000u);
    EXPECT_EQ(readValue(values, offsets::kHeading, 4), 0x40000000u);            // 90 degrees
    EXPECT_EQ(longitudeUnits(180.0), std::numeric_limits<std::int64_t>::min()); // the same meridian
    EXPECT_EQ(longitudeUnits(90.0), 0x4000000000000000);
    EXPECT_NEAR(latitudeDegrees(latitudeUnits(-33.25)), -33.25, 1e-12);
    EXPECT_EQ(log.str(), ""); // reads are not logged
}

TEST(AircraftValues, WritesMoveAndTurnTheAircraftAndAreLogged) {
    std::ostringstream log;
    AircraftValues values({10.0, 20.0, 0.0, 0.0}, log);
    writeValue(values, offsets::kLatitude, 8, static_cast<std::uint64_t>(latitudeUnits(-12.5)));
    writeValue(values, offsets::kLongitude, 8, static_cast<std::uint64_t>(longitudeUnits(100.25)));
    writeValue(values, offsets::kAutopilotHeading, 2, 0x4000);
    writeValue(values, offsets::kNav1Course, 2, 270);
    writeValue(values, offsets::kAdf, 2, 0x0345);
    writeValue(values, offsets::kAdfExtension, 2, 0x0105);
    writeValue(values, offsets::kNav1, 2, 0x1345);
    // 0x0389 decodes to nothing, so its log line ends at the value.
    writeValue(values, 0x0389, 1, 2);
    EXPECT_NEAR(values.aircraft().latitude, -12.5, 1e-9);
    EXPECT_NEAR(values.aircraft().longitude, 100.25, 1e-9);
    // Set exactly by the autopilot write: 0x4000 of 65536 is a quarter turn.
    EXPECT_EQ(values.aircraft().heading, 90.0);
    EXPECT_EQ(readValue(values, offsets::kNav1Course, 2), 270u);
    EXPECT_EQ(log.str(), "FSUIPC write 0x0560 0xFFEACDB40E38E38E latitude -12.500000\n"
                         "FSUIPC write 0x0568 0x4749F49F49F4A000 longitude 100.250000\n"
                         "FSUIPC write 0x07CC 0x4000 autopilot heading 90.0\n"
                         "FSUIPC write 0x0C4E 0x010E NAV1 course 270\n"
                         "FSUIPC write 0x034C 0x0345 ADF 345.0 kHz\n"
                         "FSUIPC write 0x0356 0x0105 ADF 1345.5 kHz\n"
                         "FSUIPC write 0x0350 0x1345 NAV1 113.45 MHz\n"
                         "FSUIPC write 0x0389 0x02\n");

    std::ostringstream fsConnectLog;
    AircraftValues fsConnect({0.0, 0.0, 0.0, 0.0}, fsConnectLog);
    // Only the low two bytes, 0x2000, reach the autopilot field: 45 degrees.
    EXPECT_TRUE(fsConnect.writeVariable(kAutopilotHeadingCommand, 0xFFFFFFFF00002000u, "FSConnect"));
    // 0x50 is not a served number, so it is refused and logs nothing.
    EXPECT_FALSE(fsConnect.writeVariable(0x50, 1, "FSConnect"));
    EXPECT_EQ(fsConnectLog.str(), "FSConnect write 0x51 0x00002000 autopilot heading 45.0\n");
    EXPECT_EQ(fsConnect.aircraft().heading, 45.0);
}

TEST(AircraftValues, FliesAlongItsHeading) {
    Aircraft east{0.0, 179.9, 90.0, 60.0};
    east.fly(3600.0); // one nautical mile an minute: one degree at the equator, across 180
    EXPECT_NEAR(east.latitude, 0.0, 1e-9);
    EXPECT_NEAR(east.longitude, -179.1, 1e-9);
    Aircraft north{60.0, 5.0, 0.0, 120.0};
    // 120 knots for half an hour is 60 nautical miles, one degree north; heading 0 leaves
    // longitude alone.
    north.fly(1800.0);
    EXPECT_NEAR(north.latitude, 61.0, 1e-9);
    EXPECT_NEAR(north.longitude, 5.0, 1e-9);
}

// A section built request by request, as a client lays it out.
struct Section {
    // The 0xEE filler shows which bytes were never written; u32 and data write at the cursor, and
    // each case stays within the 256 bytes.
    Bytes bytes = Bytes(256, 0xEE);
    std::size_t at = 0;
    Section& u32(std::uint32_t v) {
        writeLittle(bytes.data() + at, 4, v);
        at += 4;
        return *this;
    }
    Section& data(Bytes b) {
        std::copy(b.begin(), b.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        at += b.size();
        return *this;
    }
};

TEST(RequestList, ServesReadsAndWritesInOrderUpToTheEndMark) {
    std::ostringstream log;
    AircraftValues values({0.0, 0.0, 0.0, 0.0}, log);
    Section s;
    // A write request as laid out here: kind 2, offset, size, then the data.
    s.u32(2).u32(offsets::kAutopilotHeading).u32(2).data({0x00, 0x80}); // 180 degrees
    // A read request: kind 1, offset, size, a token, then room for the data; it starts at byte 14,
    // so the token sits at 26 and the data at 30.
    s.u32(1).u32(offsets::kHeading).u32(4).u32(77).data({0, 0, 0, 0});
    // Kind 0 ends the list.
    s.u32(0);
    ASSERT_TRUE(serveRequests(s.bytes, values, "FDSConnection"));
    EXPECT_EQ(readLittle(s.bytes.data() + 26, 4), 77u); // the token comes back unchanged
    // The heading read after the autopilot write of 0x8000 is 180 degrees, 0x80000000.
    EXPECT_EQ(readLittle(s.bytes.data() + 30, 4), 0x80000000u);
    EXPECT_EQ(log.str(), "FDSConnection write 0x07CC 0x8000 autopilot heading 180.0\n");
}

TEST(RequestList, RefusesAMalformedList) {
    std::ostringstream log;
    AircraftValues values({0.0, 0.0, 0.0, 0.0}, log);
    Section unknownKind;
    // Kind 3 is neither a read nor a write.
    unknownKind.u32(3).u32(0).u32(4).u32(0);
    Section pastTheSection;
    // A 250-byte read whose data would run past the 256-byte section.
    pastTheSection.u32(1).u32(0).u32(250).u32(0);
    Section hugeSize;
    // A size close to 2^32.
    hugeSize.u32(2).u32(0).u32(0xFFFFFFF8);
    Section outsideTheSpace;
    // A 2-byte read at 0xFFFF that passes the end of the 0x10000-byte space.
    outsideTheSpace.u32(1).u32(0xFFFF).u32(2).u32(0).data({0, 0}).u32(0);
    Section headPastTheSection;
    headPastTheSection.bytes.assign(8, 0);
    // Eight bytes hold only the kind and offset, leaving no room for the size.
    headPastTheSection.u32(2).u32(0x4000);
    for (Section* s : {&unknownKind, &pastTheSection, &hugeSize, &outsideTheSpace, &headPastTheSection})
        EXPECT_FALSE(serveRequests(s->bytes, values, "FSUIPC"));
    EXPECT_EQ(log.str(), "");
}

} // namespace
} // namespace fs9
