/*
 * Implements ByteWriter's bounds-checked writes: put and text each throw std::logic_error before
 * writing a single byte when the write would end past the buffer.
 */
#include "standins/bglc/byte_writer.h"

#include <stdexcept>

namespace bglc {

void ByteWriter::put(std::uint32_t v, int width)
{
    if (position_ + width > bytes_.size())
        throw std::logic_error("bglc: write past the laid-out size");
    // Least significant byte first: put(0x012345, 3) stores 45 23 01, and any bits above the width
    // are dropped.
    for (int i = 0; i < width; ++i)
        bytes_[position_++] = static_cast<std::uint8_t>(v >> (8 * i));
}

void ByteWriter::text(std::string_view s)
{
    if (position_ + s.size() > bytes_.size())
        throw std::logic_error("bglc: write past the laid-out size");
    for (char c : s)
        bytes_[position_++] = static_cast<std::uint8_t>(c);
}

} // namespace bglc
