/*
 * Decodes a VTP texture list: an array of 8-byte offset and size entries, followed by a name block
 * holding each texture's name, optional type bytes and optional second string. Every decoded entry
 * goes to a visitor in order. specialTextureId runs the same walk with a local visitor that keeps
 * the last matching index.
 */
#include "viewer/reader/texture_list.h"

#include "viewer/reader/byte_reader.h"

#include <algorithm>

namespace tarnbrook {

namespace {

// The NUL-terminated string at pos; pos ends up after the NUL (or at the end of the block).
std::string_view readString(std::span<const std::uint8_t> block, std::size_t& pos) {
    const auto begin = block.begin() + static_cast<std::ptrdiff_t>(pos);
    const auto nul = std::find(begin, block.end(), std::uint8_t{0});
    std::string_view text(reinterpret_cast<const char*>(block.data()) + pos, static_cast<std::size_t>(nul - begin));
    // Skips the NUL only when one was found; without one, pos ends at the block size, so later
    // reads from that position find nothing.
    pos += text.size() + (nul != block.end() ? 1 : 0);
    return text;
}

} // namespace

void walkTextureList(std::span<const std::uint8_t> textures, int textureCount, TextureVisitor& visitor) {
    if (textureCount <= 0)
        return;
    // Clamping to the block makes an oversized count stop the loop when the reader runs dry. For
    // example, a 20-byte block with count 5 yields two entries, then fails on the third entry's
    // size.
    const std::size_t entryBytes = std::min(textures.size(), static_cast<std::size_t>(textureCount) * 8);
    const auto names = textures.subspan(entryBytes);
    ByteReader entries(textures.first(entryBytes));
    for (int k = 0; k < textureCount; ++k) {
        TextureRecord record;
        record.index = k;
        if (!entries.u32(record.offset) || !entries.u32(record.size))
            break;
        // An offset at or past the name block still gets visited, with an empty name, so later ids
        // stay in step.
        if (record.offset < names.size()) {
            std::size_t pos = record.offset;
            record.name = readString(names, pos);
            const std::size_t used = pos - record.offset;
            // The type bytes count only when the entry's size covers more than the name and its
            // NUL. For example, "road" with size 5 uses all 5 bytes, so it has no type.
            if (used < record.size && names.size() - pos >= 2) {
                record.hasType = true;
                record.type = names[pos];
                record.u = names[pos + 1];
                pos += 2;
                if (record.type & 0x10) {
                    record.hasSecond = true;
                    record.second = readString(names, pos);
                }
            }
        }
        visitor.texture(record);
    }
}

int specialTextureId(std::span<const std::uint8_t> textures, int textureCount) {
    struct Finder : TextureVisitor {
        int id = -1;
        void texture(const TextureRecord& record) override {
            if (record.name.starts_with("1211") || record.name.starts_with("1212"))
                id = record.index;
        }
    } finder;
    walkTextureList(textures, textureCount, finder);
    return finder.id;
}

} // namespace tarnbrook
