#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace varnock {

// The generator's binary files are little-endian whatever the machine. The writer appends to a
// byte string; the reader checks every access against the end of its bytes, so a short or damaged
// file gives a failed read and never a read past the end.
class ByteWriter {
public:
    void reserve(std::size_t n) { bytes_.reserve(n); }

    void u8(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
    void i16(std::int16_t v) { put(static_cast<std::uint16_t>(v), 2); }
    void u16(std::uint16_t v) { put(v, 2); }
    void i32(std::int32_t v) { put(static_cast<std::uint32_t>(v), 4); }
    void f32(float v);
    void f64(double v);
    void text(std::string_view v) { bytes_.append(v); }

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

private:
    void put(std::uint64_t v, int count) {
        for (int k = 0; k < count; ++k)
            bytes_.push_back(static_cast<char>(v >> (8 * k)));
    }

    std::string bytes_;
};

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    // Each read returns false, leaving the value and the position as they were, when the bytes
    // end before the value does.
    bool u8(std::uint8_t& v);
    bool i16(std::int16_t& v);
    bool u16(std::uint16_t& v);
    bool i32(std::int32_t& v);
    bool f32(float& v);
    bool f64(double& v);
    bool text(std::size_t length, std::string_view& v);

    std::size_t remaining() const { return bytes_.size() - position_; }
    bool atEnd() const { return position_ == bytes_.size(); }

private:
    bool get(int count, std::uint64_t& v);

    std::string_view bytes_;
    std::size_t position_ = 0;
};

} // namespace varnock
