#pragma once

#include "viewer/reader/bgl_file.h"
#include "viewer/reader/terrain_section.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarnbrook {

inline constexpr std::uint32_t kVorSectionType = 0x13;
inline constexpr std::uint32_t kNdbSectionType = 0x17;

// Reads the VOR and NDB beacons of a section-form file, all sections together, in file order.
// tableOffset and sectionCount come from the file header.
//
// Every structure read is charged against the file's size: an honest file uses each of its bytes
// once, so a damaged table that sends many sections or subsections to the same records stops
// once it has read more than the file holds instead of multiplying it. A name subrecord whose
// length is below its own 6-byte head or runs past the end of the file ends its subsection.
std::vector<NavaidRecord> readNavaids(const BglFile& file, std::uint32_t tableOffset, std::uint32_t sectionCount);

// The five characters of a packed ident: base 38 digits of value >> 5, the last character lowest,
// with 0 a space, 1 "?", 2-11 the digits and 12-37 the letters.
std::string unpackIdent(std::uint32_t packed);

} // namespace tarnbrook
