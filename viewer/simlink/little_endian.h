#pragma once

#include <cstddef>
#include <cstdint>

namespace tarnbrook {

// The link's numbers are little-endian on the wire and in the shared sections.
inline std::uint64_t loadLittle(const std::uint8_t* bytes, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = (value << 8) | bytes[i];
    return value;
}

inline void storeLittle(std::uint8_t* bytes, std::size_t size, std::uint64_t value) {
    for (std::size_t i = 0; i < size; ++i, value >>= 8)
        bytes[i] = static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace tarnbrook
