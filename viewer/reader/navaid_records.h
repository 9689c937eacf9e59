#pragma once

#include "viewer/reader/byte_reader.h"

#include <cstddef>
#include <cstdint>

namespace tarnbrook {

// One entry of a section-form file's section table.
struct SectionTableEntry {
    static constexpr std::size_t kSize = 20;
    explicit SectionTableEntry(ByteReader& in);

    std::uint32_t type = 0;
    std::uint32_t subsectionCount = 0;
    std::uint32_t firstSubsectionPos = 0; // file position; the others follow it directly
};

struct SubsectionHeader {
    static constexpr std::size_t kSize = 16;
    explicit SubsectionHeader(ByteReader& in);

    std::uint32_t recordCount = 0;    // records (NDB) or items (VOR)
    std::uint32_t firstRecordPos = 0; // file position
};

// The head every item of a VOR subsection and every name subrecord starts with.
struct ItemHead {
    static constexpr std::size_t kSize = 6;
    explicit ItemHead(ByteReader& in);

    std::uint16_t id = 0;
    std::uint32_t size = 0; // bytes of the whole item, this head included
};

// An NDB record; a name subrecord always follows it.
struct NdbRecord {
    static constexpr std::size_t kSize = 40;
    explicit NdbRecord(ByteReader& in);

    std::uint32_t frequencyHz = 0;
    double longitudeDegrees = 0.0;
    double latitudeDegrees = 0.0;
    std::uint32_t packedIdent = 0;
};

// A VOR record of a VOR subsection (item id 0x13).
struct VorRecord {
    static constexpr std::size_t kSize = 40;
    explicit VorRecord(ByteReader& in);

    std::uint8_t type = 0; // type 4 is not kept
    double longitudeDegrees = 0.0;
    double latitudeDegrees = 0.0;
    std::uint32_t frequencyHz = 0;
    std::uint32_t packedIdent = 0;
};

} // namespace tarnbrook
