/*
 * Writes and reads little-endian integers one byte at a time, lowest byte first; the sink only
 * appends or overwrites, and the source checks every read.
 */
#include "standins/tmf/le_bytes.h"

namespace tmf {

void ByteSink::put(std::uint32_t v, int width) {
    for (int i = 0; i < width; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteSink::put32(std::size_t at, std::uint32_t v) {
    // at() throws std::out_of_range when the reserved field does not lie inside the buffer.
    for (int i = 0; i < 4; ++i)
        bytes_.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
}

std::optional<std::uint32_t> ByteSource::get(std::size_t at, int width) const {
    // Testing at > size first keeps size - at from wrapping; with 6 bytes, a 4-byte read at 4
    // leaves 2 bytes and reads nothing.
    if (at > bytes_.size() || bytes_.size() - at < static_cast<std::size_t>(width))
        return std::nullopt;
    std::uint32_t v = 0;
    for (int i = 0; i < width; ++i)
        v |= static_cast<std::uint32_t>(bytes_[at + i]) << (8 * i);
    return v;
}

std::optional<std::span<const std::uint8_t>> ByteSource::span(std::uint64_t at, std::uint64_t n) const {
    if (at > bytes_.size() || bytes_.size() - at < n)
        return std::nullopt;
    return bytes_.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(n));
}

} // namespace tmf
