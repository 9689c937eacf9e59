#pragma once

#include "standins/tmf/tmf_file.h"

#include <cstdint>
#include <vector>

namespace tmf {

// A terrain-form BGL file holding the TMF file's sections: the 0xA8-byte BGL header with the
// bounds of all its data cells, the 100-byte terrain header at 0xA8 pointing to the elevation
// section (field 0x10) and the class section (field 0x14), then the sections as tmf2bgl lays
// them out (README.md of standins/tmf).
std::vector<std::uint8_t> terrainBgl(const TmfFile& file);

} // namespace tmf
