#pragma once

#include "generator/model/byte_stream.h"

#include <cstdint>
#include <optional>

namespace varnock {

// The map files keep their optional fields, the LOD8 cell list and the store variables as
// tagged values: a 16-bit type code followed by the value in that type's width.
enum class TaggedType : std::uint16_t {
    Empty = 0,
    Int16 = 2,
    Int32 = 3,
    Real32 = 4,
    Real64 = 5,
    Text = 8, // a 16-bit length and that many bytes
    Byte = 17,
};

// Writes v in the given type; Empty writes the code alone.
void writeTagged(ByteWriter& out, TaggedType type, double v = 0);

// Writes an optional number in the narrowest type that holds it exactly: nothing as Empty,
// whole numbers as Int16 or Int32, everything else as Real64.
void writeTaggedNumber(ByteWriter& out, const std::optional<double>& v);

struct TaggedValue {
    TaggedType type = TaggedType::Empty;
    double number = 0; // the value of the number types
};

// Reads one tagged value; nothing when the bytes end inside it or the type code is unknown.
std::optional<TaggedValue> readTagged(ByteReader& in);

} // namespace varnock
