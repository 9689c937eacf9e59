/*
 * Reads little-endian fields at an absolute offset in a span and returns no value when the field
 * would run past the end; bytes {0x34, 0x12} at offset 0 give 0x1234.
 */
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

std::optional<std::uint16_t> u16At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // Testing offset > size first keeps size - offset from wrapping for offsets past the end.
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
