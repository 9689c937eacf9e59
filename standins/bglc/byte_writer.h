#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace bglc {

// Writes little-endian fields into a buffer whose size the first pass has already fixed. Every
// write is checked against that size: a macro that emits more bytes than it announced is a bug in
// this program, and it must not silently overwrite the next record.
class ByteWriter {
public:
    explicit ByteWriter(std::size_t size) : bytes_(size, 0) {}

    void seek(std::size_t position) { position_ = position; }
    std::size_t position() const { return position_; }

    void u8(std::uint32_t v) { put(v, 1); }
    void u16(std::uint32_t v) { put(v, 2); }
    void u24(std::uint32_t v) { put(v, 3); }
    void u32(std::uint32_t v) { put(v, 4); }
    void text(std::string_view s);

    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    void put(std::uint32_t v, int width);

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace bglc
