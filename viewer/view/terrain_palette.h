#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarnbrook {

// A terrain pixel: 5 bits each of red (bits 10-14), green (5-9) and blue (0-4).
using Pixel555 = std::uint16_t;

constexpr Pixel555 rgb555(int r, int g, int b) {
    return static_cast<Pixel555>((r & 31) << 10 | (g & 31) << 5 | (b & 31));
}
constexpr int red555(Pixel555 p) {
    return p >> 10 & 31;
}
constexpr int green555(Pixel555 p) {
    return p >> 5 & 31;
}
constexpr int blue555(Pixel555 p) {
    return p & 31;
}

// One step of an elevation palette: heights below threshold (and at or above the step before)
// take colour. Stored as 8 bytes: int32 threshold, uint16 colour, uint16 0.
struct PaletteEntry {
    std::int32_t threshold = 0;
    Pixel555 colour = 0;
    bool operator==(const PaletteEntry&) const = default;
};
using Palette = std::vector<PaletteEntry>;

// The threshold of a palette's last entry, whose colour also covers everything above.
inline constexpr std::int32_t kPaletteTerminator = 99999;

struct NamedPalette {
    const char* name;
    Palette entries;
};

// "Default", "Blue-Yellow" and "Blue-Red", in the order they are first stored.
const std::vector<NamedPalette>& builtInPalettes();
// A built-in palette by name, or nothing.
const Palette* builtInPalette(const std::string& name);
// What is drawn with when no stored palette is usable: the first 11 entries of "Default", the
// last made the terminator.
Palette fallbackPalette();

std::vector<std::uint8_t> paletteBytes(const Palette& palette);
// The entries of a stored value; nothing when its size is not a whole number of entries or it is
// empty.
std::optional<Palette> paletteFromBytes(std::span<const std::uint8_t> bytes);
// Makes the last entry the terminator, whatever threshold it had.
void terminatePalette(Palette& palette);

// The colour of an elevation: the first entry whose threshold is above it (the last entry when
// none is), or with blend the colour between that entry and the one before, per channel.
Pixel555 elevationColour(const Palette& palette, int elevation, bool blend);

} // namespace tarnbrook
