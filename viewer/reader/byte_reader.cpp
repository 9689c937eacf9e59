#include "viewer/reader/byte_reader.h"

namespace tarnbrook {

namespace {

std::uint32_t littleEndian(const std::uint8_t* p, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

} // namespace

bool ByteReader::u8(std::uint8_t& out) {
    if (remaining() < 1)
        return false;
    out = bytes_[pos_++];
    return true;
}

bool ByteReader::u16(std::uint16_t& out) {
    if (remaining() < 2)
        return false;
    out = static_cast<std::uint16_t>(littleEndian(bytes_.data() + pos_, 2));
    pos_ += 2;
    return true;
}

bool ByteReader::i16(std::int16_t& out) {
    std::uint16_t raw = 0;
    if (!u16(raw))
        return false;
    out = static_cast<std::int16_t>(raw);
    return true;
}

bool ByteReader::u24(std::uint32_t& out) {
    if (remaining() < 3)
        return false;
    out = littleEndian(bytes_.data() + pos_, 3);
    pos_ += 3;
    return true;
}

bool ByteReader::u32(std::uint32_t& out) {
    if (remaining() < 4)
        return false;
    out = littleEndian(bytes_.data() + pos_, 4);
    pos_ += 4;
    return true;
}

bool ByteReader::take(std::size_t count, std::span<const std::uint8_t>& out) {
    if (remaining() < count)
        return false;
    out = bytes_.subspan(pos_, count);
    pos_ += count;
    return true;
}

bool ByteReader::skip(std::size_t count) {
    if (remaining() < count)
        return false;
    pos_ += count;
    return true;
}

std::optional<std::uint16_t> u16At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < 2)
        return std::nullopt;
    return static_cast<std::uint16_t>(littleEndian(bytes.data() + offset, 2));
}

std::optional<std::uint32_t> u32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < 4)
        return std::nullopt;
    return littleEndian(bytes.data() + offset, 4);
}

} // namespace tarnbrook
