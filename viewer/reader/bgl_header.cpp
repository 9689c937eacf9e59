/*
 * Decodes the fixed 0xA8-byte file header twice, once per form. BglHeader takes the whole header
 * from the caller's reader, and each form then reads its own fields through a fresh reader over
 * those same bytes, so neither form's reads shift the other's. The terrain form turns its raw
 * bounds into degrees with fixed unit scales.
 */
#include "viewer/reader/bgl_header.h"

#include <span>

namespace tarnbrook {

namespace {

// The bounds count in their own units: latitudes in 1/111130.5 degree, longitudes in 1/11930465
// degree (2^32 units around the world).
constexpr double kDegreesPerLatitudeUnit = 8.998429774004436e-06;
constexpr double kDegreesPerLongitudeUnit = 8.381902968576665e-08;

double latitudeDegrees(ByteReader& in) {
    std::int32_t raw = 0;
    in.i32(raw);
    return raw * kDegreesPerLatitudeUnit;
}

double longitudeDegrees(ByteReader& in) {
    std::int32_t raw = 0;
    in.i32(raw);
    return raw * kDegreesPerLongitudeUnit;
}

std::span<const std::uint8_t> wholeHeader(ByteReader& in) {
    std::span<const std::uint8_t> bytes;
    // When fewer than kSize bytes remain, take fails and the span stays empty. Every field read
    // then fails, the fields keep their zero defaults, and matches() is false for both forms.
    in.take(BglHeader::kSize, bytes);
    return bytes;
}

// Each form reads the same bytes from their start.
template <typename Form>
Form readForm(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    return Form(in);
}

} // namespace

TerrainFormHeader::TerrainFormHeader(ByteReader& in) {
    in.u16(form);
    northDegrees = latitudeDegrees(in);
    southDegrees = latitudeDegrees(in);
    eastDegrees = longitudeDegrees(in);
    westDegrees = longitudeDegrees(in);
    // After the form word and four bounds the reader stands at 0x12, so each skip is the next
    // field's offset minus the current position.
    in.skip(0x36 - 0x12);
    in.u32(terrainHeaderPos);
    in.skip(0x76 - 0x3A);
    in.u32(magic);
    in.skip(BglHeader::kSize - 0x7A);
}

SectionFormHeader::SectionFormHeader(ByteReader& in) {
    in.u16(form);
    in.u16(mark);
    in.u32(sectionTablePos);
    in.skip(0x14 - 0x08);
    in.u32(sectionCount);
    in.skip(BglHeader::kSize - 0x18);
}

BglHeader::BglHeader(ByteReader& in) : BglHeader(wholeHeader(in)) {}

// Both members get the same span, and each readForm call starts its own reader at offset 0.
BglHeader::BglHeader(std::span<const std::uint8_t> bytes)
    : terrain(readForm<TerrainFormHeader>(bytes)), section(readForm<SectionFormHeader>(bytes)) {}

} // namespace tarnbrook
