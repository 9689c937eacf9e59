/*
 * Reads the fixed 100-byte terrain header field by field, skipping unused gaps so the reader ends
 * right after it.
 */
#include "viewer/reader/terrain_header.h"

namespace tarnbrook {

TerrainHeader::TerrainHeader(ByteReader& in, std::uint32_t pos) : at(pos) {
    in.u32(size);
    in.u32(version);
    in.skip(0x10 - 0x08);
    in.u32(elevationOffset);
    in.u32(landclassOffset);
    in.skip(0x38 - 0x18);
    in.u32(lwmOffset);
    in.u32(vtpOffset);
    in.skip(kSize - 0x40);
}

} // namespace tarnbrook
