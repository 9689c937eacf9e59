#pragma once

#include <cstddef>
#include <cstdint>

namespace fs9 {

// Every number the links carry is little-endian, whatever the machine.
inline std::uint64_t readLittle(const std::uint8_t* bytes, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = (value << 8) | bytes[i];
    return value;
}

inline void writeLittle(std::uint8_t* bytes, std::size_t size, std::uint64_t value) {
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(value & 0xFF);
        value >>= 8;
    }
}

} // namespace fs9
