/*
 * Writes and reads the tagged values of the map files through ByteWriter and ByteReader: a 16-bit
 * type code, then a payload whose width that code fixes. writeTaggedNumber chooses the type, and
 * readTagged hands back the number with the type it was stored in.
 */
#include "generator/mapfiles/tagged_value.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace varnock {

void writeTagged(ByteWriter& out, TaggedType type, double v) {
    out.u16(static_cast<std::uint16_t>(type));
    switch (type) {
    case TaggedType::Empty:
        break;
    case TaggedType::Text: // the empty text: the map files hold numbers only
        out.u16(0);
        break;
    case TaggedType::Int16:
        // writeTaggedNumber chooses Int16 or Int32 only for whole values inside their ranges, so
        // for its calls these casts lose nothing.
        out.i16(static_cast<std::int16_t>(v));
        break;
    case TaggedType::Int32:
        out.i32(static_cast<std::int32_t>(v));
        break;
    case TaggedType::Real32:
        out.f32(static_cast<float>(v));
        break;
    case TaggedType::Real64:
        out.f64(v);
        break;
    case TaggedType::Byte:
        out.u8(static_cast<std::uint8_t>(v));
        break;
    }
}

void writeTaggedNumber(ByteWriter& out, const std::optional<double>& v) {
    if (!v) {
        writeTagged(out, TaggedType::Empty);
        return;
    }
    const double x = *v;
    // NaN and infinities are not whole, so they go to Real64. For example, 32767 becomes Int16,
    // 32768 becomes Int32, and 0.5 or 4e9 become Real64.
    const bool whole = std::isfinite(x) && x == std::trunc(x);
    if (whole && x >= std::numeric_limits<std::int16_t>::min() &&
        x <= std::numeric_limits<std::int16_t>::max())
        writeTagged(out, TaggedType::Int16, x);
    else if (whole && x >= std::numeric_limits<std::int32_t>::min() &&
             x <= std::numeric_limits<std::int32_t>::max())
        writeTagged(out, TaggedType::Int32, x);
    else
        writeTagged(out, TaggedType::Real64, x);
}

std::optional<TaggedValue> readTagged(ByteReader& in) {
    std::uint16_t code = 0;
    if (!in.u16(code))
        return std::nullopt;
    TaggedValue v;
    // Any code is cast first; a code that names no enumerator reaches the default case and gives
    // nothing.
    v.type = static_cast<TaggedType>(code);
    bool ok = true;
    switch (v.type) {
    case TaggedType::Empty:
        break;
    case TaggedType::Int16: {
        std::int16_t x = 0;
        ok = in.i16(x);
        v.number = x;
        break;
    }
    case TaggedType::Int32: {
        std::int32_t x = 0;
        ok = in.i32(x);
        v.number = x;
        break;
    }
    case TaggedType::Real32: {
        float x = 0;
        ok = in.f32(x);
        v.number = x;
        break;
    }
    case TaggedType::Real64:
        ok = in.f64(v.number);
        break;
    case TaggedType::Byte: {
        std::uint8_t x = 0;
        ok = in.u8(x);
        v.number = x;
        break;
    }
    // The text is read past but not kept: number stays 0 and only type shows that it was text,
    // while the reader moves beyond its bytes.
    case TaggedType::Text: {
        std::uint16_t length = 0;
        std::string_view ignored;
        ok = in.u16(length) && in.text(length, ignored);
        break;
    }
    default:
        return std::nullopt;
    }
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace varnock
