#include "viewer/reader/navaid_records.h"

namespace tarnbrook {

namespace {

// Positions count in 2^32 steps around the world from 180 degrees west, and in 2^29 steps of
// latitude southwards from the North Pole.
double readLongitude(ByteReader& in) {
    std::uint32_t raw = 0;
    in.u32(raw);
    return raw * 4.470348358154297e-07 - 180.0;
}

double readLatitude(ByteReader& in) {
    std::uint32_t raw = 0;
    in.u32(raw);
    return 90.0 - raw * 3.3527612686157227e-07;
}

} // namespace

SectionTableEntry::SectionTableEntry(ByteReader& in) {
    in.u32(type);
    in.skip(4);
    in.u32(subsectionCount);
    in.u32(firstSubsectionPos);
    in.skip(4);
}

SubsectionHeader::SubsectionHeader(ByteReader& in) {
    in.skip(4);
    in.u32(recordCount);
    in.u32(firstRecordPos);
    in.skip(4);
}

ItemHead::ItemHead(ByteReader& in) {
    in.u16(id);
    in.u32(size);
}

NdbRecord::NdbRecord(ByteReader& in) {
    in.skip(ItemHead::kSize + 2); // the section's type says what its records are
    in.u32(frequencyHz);
    longitudeDegrees = readLongitude(in);
    latitudeDegrees = readLatitude(in);
    in.skip(0x20 - 0x14); // 0x1C holds a float the map does not use
    in.u32(packedIdent);
    in.skip(kSize - 0x24);
}

VorRecord::VorRecord(ByteReader& in) {
    in.skip(ItemHead::kSize); // read before, to tell the record from other items
    in.u8(type);
    in.skip(1);
    longitudeDegrees = readLongitude(in);
    latitudeDegrees = readLatitude(in);
    in.skip(4);
    in.u32(frequencyHz);
    in.skip(0x20 - 0x18); // 0x1C holds a float the map does not use
    in.u32(packedIdent);
    in.skip(kSize - 0x24);
}

} // namespace tarnbrook
