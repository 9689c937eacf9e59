#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tarnbrook {

// One texture of a VTP section's texture list.
struct TextureRecord {
    int index = 0; // the texture id the cell blocks use
    std::uint32_t offset = 0; // the entry's raw fields
    std::uint32_t size = 0;
    std::string_view name;
    bool hasType = false; // a type byte t and a byte u follow the name
    std::uint8_t type = 0; // t: bits 0-3 type, bit 4 a second string follows, bits 5-7 a further value
    std::uint8_t u = 0;
    bool hasSecond = false;
    std::string_view second;
};

class TextureVisitor {
public:
    virtual ~TextureVisitor() = default;
    virtual void texture(const TextureRecord&) = 0;
};

// Walks the texture list block (textureCount entries of 8 bytes, then the name block) and hands
// every entry to the visitor, in order, so the ids keep matching. Strings end at their NUL or at
// the end of the name block; an entry that points outside the block gives an empty name.
void walkTextureList(std::span<const std::uint8_t> textures, int textureCount, TextureVisitor& visitor);

// The id of the last texture whose name begins with "1211" or "1212", which the map draws in its
// own style; -1 when there is none.
int specialTextureId(std::span<const std::uint8_t> textures, int textureCount);

} // namespace tarnbrook
