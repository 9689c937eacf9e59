#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tmf {

// Appends little-endian fields to a growing buffer; put32 fills in a field reserved earlier.
class ByteSink {
public:
    void u8(std::uint32_t v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
    void u16(std::uint32_t v) { put(v, 2); }
    void u32(std::uint32_t v) { put(v, 4); }
    void raw(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    void zeros(std::size_t n) { bytes_.resize(bytes_.size() + n, 0); }
    void put32(std::size_t at, std::uint32_t v);

    std::size_t size() const { return bytes_.size(); }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    void put(std::uint32_t v, int width);

    std::vector<std::uint8_t> bytes_;
};

// Reads little-endian fields from bytes that came from a file: every read is checked, and a field
// that does not lie wholly inside the bytes reads as nothing.
class ByteSource {
public:
    explicit ByteSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::uint32_t> u8(std::size_t at) const { return get(at, 1); }
    std::optional<std::uint32_t> u16(std::size_t at) const { return get(at, 2); }
    std::optional<std::uint32_t> u32(std::size_t at) const { return get(at, 4); }
    std::size_t size() const { return bytes_.size(); }
    // The n bytes from `at`, or nothing when they run past the end.
    std::optional<std::span<const std::uint8_t>> span(std::uint64_t at, std::uint64_t n) const;

private:
    std::optional<std::uint32_t> get(std::size_t at, int width) const;

    std::span<const std::uint8_t> bytes_;
};

} // namespace tmf
