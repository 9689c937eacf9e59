#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarnbrook {

// Little-endian reads from a block of bytes that never step past its end. Every read either
// delivers the whole value and advances, or fails and leaves the position where it was, so a
// walker over a damaged block stops cleanly at the first record that does not fit.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool atEnd() const { return pos_ >= bytes_.size(); }

    bool u8(std::uint8_t& out) {
        if (remaining() < 1)
            return false;
        out = bytes_[pos_++];
        return true;
    }
    bool u16(std::uint16_t& out) { return fixed(2, out); }
    bool i16(std::int16_t& out) {
        std::uint16_t raw = 0;
        if (!u16(raw))
            return false;
        out = static_cast<std::int16_t>(raw);
        return true;
    }
    bool u24(std::uint32_t& out) { return fixed(3, out); }
    bool u32(std::uint32_t& out) { return fixed(4, out); }
    bool i32(std::int32_t& out) {
        std::uint32_t raw = 0;
        if (!u32(raw))
            return false;
        out = static_cast<std::int32_t>(raw);
        return true;
    }
    bool take(std::size_t count, std::span<const std::uint8_t>& out) {
        if (remaining() < count)
            return false;
        out = bytes_.subspan(pos_, count);
        pos_ += count;
        return true;
    }
    bool skip(std::size_t count) {
        if (remaining() < count)
            return false;
        pos_ += count;
        return true;
    }

private:
    // The walkers read every byte through here, so it stays inline.
    template <typename T>
    bool fixed(int width, T& out) {
        if (remaining() < static_cast<std::size_t>(width))
            return false;
        std::uint32_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | bytes_[pos_ + static_cast<std::size_t>(i)];
        out = static_cast<T>(value);
        pos_ += static_cast<std::size_t>(width);
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

} // namespace tarnbrook
