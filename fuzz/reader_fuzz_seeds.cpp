// Writes a seed corpus for reader_fuzz into the folder given: one small file of each form the
// reader knows, built with the same fixtures as the unit tests.

#include "viewer/reader/bgl_fixture.h"

#include <cstdio>
#include <string>

using namespace tarnbrook::fixture;

// Writes five files: three LWM files, then "vtp", "tmf" and "nav", all built with the bgl_fixture
// helpers.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: reader_fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];

    // Each version names its file in decimal, so 0x0100, 0x0201 and 0x0300 give "lwm256", "lwm513"
    // and "lwm768".
    for (std::uint32_t version : {0x0100u, 0x0201u, 0x0300u}) {
        LwmSpec lwm;
        lwm.version = version;
        lwm.cells.push_back({0x19064203, Bytes().u16(0x0020).u16(5).u8(1).u16(0x0048).v});
        // This cell's key packs 100 at bit 22 and 101 at bit 12: 419430400 + 413696 = 419844096.
        // The bytes that follow are written field by field.
        lwm.cells.push_back({(100u << 22) | (101u << 12),
                             Bytes().u16(7 | (1 << 3)).u8(1).u8(0x83).u16(0).u8(0).u16(0).u8(0).u24(0x010203).u24(0x040506).u24(0x070809)
                                 .u8(0).u16(0).u8(0).u16(0).u8(0).u8(0).u16(0).u8(0).u16(0).u8(0)
                                 .u8(0).u16(0).u8(0).u16(0).u8(0).u8(0).u16(0).u8(0).u16(0).u8(0)
                                 .u8(0).u16(0).u8(0).u16(0).u8(0).u8(0).u16(0).u8(0).u16(0).u8(0)
                                 .u8(0).u16(0).u8(0).u16(0).u8(0).u8(0).u16(0).u8(0).u16(0).u8(0)
                                 .u8(0).u16(0).u8(0).u16(0).u8(0)
                                 .v});
        writeFile(dir + "/lwm" + std::to_string(version), lwmFile(lwm));
    }

    TerrainSpec vtp;
    vtp.vtp = VtpSpec{};
    vtp.vtp->dataBeforeIndex = true;
    // The four fields do not overlap: 4335 sits below bit 14, 4080 fills bits 15 to 26 and 2
    // starts at bit 29, giving 1207455983. It is written further down, after the 0x23 byte.
    const std::uint32_t wide = (4080 + 255) | (1u << 14) | (4080u << 15) | (2u << 29);
    vtp.vtp->cells.push_back({(100u << 22) | (100u << 12),
                              Bytes()
                                  .u16(2 | (3 << 6))
                                  .u8(0x84).u8(2)
                                  .u8(0x81).u8(2).u8(0x43).u32(1).u32(2).u32(3).u8(0x83).u32(4).u32(5).u32(6)
                                  .u8(0x05).u8(0x85).u8(0)
                                  .u8(0x03).u16(4080).u16(4080).u16(12240).u16(12240).u16(0).u16(0)
                                  .u8(0x23).u32(wide).u8(0x28).u8(0xFE).u8(0x0F).u8(0x00).u24(0x00FFFF).u8(0x10)
                                  .u8(0x1F).u16(0)
                                  .v});
    // The second texture entry joins "1211road", two single bytes and "second" into one byte
    // string.
    vtp.vtp->textures = {Bytes().str("grass").v, Bytes().str("1211road").u8(0x13).u8(1).str("second").v};
    writeFile(dir + "/vtp", terrainBgl(vtp));

    TerrainSpec tmf;
    Bytes index;
    // The elevation and landclass sections share these four u32 values and the same eight data
    // bytes.
    index.u32(1).u32(2).u32(2).u32(8);
    tmf.elevation = TmfSpec{{}, index.v, {1, 2, 3, 4, 5, 6, 7, 8}};
    tmf.landclass = TmfSpec{{}, index.v, {1, 2, 3, 4, 5, 6, 7, 8}};
    writeFile(dir + "/tmf", terrainBgl(tmf));

    // Digits 12, 13 and 14 at the 38^4, 38^3 and 38^2 places sum to 25755184; times 32 this is
    // 824165888, which still fits in 32 bits.
    const std::uint32_t ident = (12u * 38 * 38 * 38 * 38 + 13u * 38 * 38 * 38 + 14u * 38 * 38) * 32;
    auto vor = vorRecord(1, 113600000, 10, 10, ident);
    // The name record is appended to the VOR record, so section 0x13 holds both as one entry.
    const auto name = nameRecord("VOR NAME");
    vor.insert(vor.end(), name.begin(), name.end());
    writeFile(dir + "/nav", sectionBgl({{0x13, {{2, vor}}}, {0x17, {{1, ndbRecord(375000, 11, 11, ident, "NDB")}}}}));
    return 0;
}
