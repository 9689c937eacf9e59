/*
 * Reads and writes the little-endian binary values whose inline members are declared in the
 * header. Every typed read goes through get, which checks the remaining bytes before changing
 * anything and builds the value low byte first. The typed reads then narrow or reinterpret that
 * 64-bit result. Floats are written and read as their bit patterns through bit_cast, so a written
 * value reads back bit for bit.
 */
#include "generator/model/byte_stream.h"

#include <bit>

namespace varnock {

void ByteWriter::f32(float v) {
    put(std::bit_cast<std::uint32_t>(v), 4);
}

void ByteWriter::f64(double v) {
    put(std::bit_cast<std::uint64_t>(v), 8);
}

// The bounds check comes before any change, which is how a failed read keeps both v and the
// position. Byte k is shifted by 8k, so the bytes 04 03 02 01 give 0x01020304. The cast to
// unsigned char stops a byte such as 0xfe from sign-extending where char is signed.
bool ByteReader::get(int count, std::uint64_t& v) {
    if (remaining() < static_cast<std::size_t>(count))
        return false;
    std::uint64_t r = 0;
    for (int k = 0; k < count; ++k)
        r |= std::uint64_t{static_cast<unsigned char>(bytes_[position_ + static_cast<std::size_t>(k)])}
             << (8 * k);
    position_ += static_cast<std::size_t>(count);
    v = r;
    return true;
}

bool ByteReader::u8(std::uint8_t& v) {
    std::uint64_t r = 0;
    if (!get(1, r))
        return false;
    v = static_cast<std::uint8_t>(r);
    return true;
}

bool ByteReader::i16(std::int16_t& v) {
    std::uint64_t r = 0;
    if (!get(2, r))
        return false;
    // Going through uint16 first makes 0xfffe become -2 rather than a large unsigned value.
    v = static_cast<std::int16_t>(static_cast<std::uint16_t>(r));
    return true;
}

bool ByteReader::u16(std::uint16_t& v) {
    std::uint64_t r = 0;
    if (!get(2, r))
        return false;
    v = static_cast<std::uint16_t>(r);
    return true;
}

bool ByteReader::i32(std::int32_t& v) {
    std::uint64_t r = 0;
    if (!get(4, r))
        return false;
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(r));
    return true;
}

bool ByteReader::f32(float& v) {
    std::uint64_t r = 0;
    if (!get(4, r))
        return false;
    v = std::bit_cast<float>(static_cast<std::uint32_t>(r));
    return true;
}

bool ByteReader::f64(double& v) {
    std::uint64_t r = 0;
    if (!get(8, r))
        return false;
    v = std::bit_cast<double>(r);
    return true;
}

// The result views the reader's own bytes, so it stays valid only as long as they do.
bool ByteReader::text(std::size_t length, std::string_view& v) {
    if (remaining() < length)
        return false;
    v = bytes_.substr(position_, length);
    position_ += length;
    return true;
}

} // namespace varnock
