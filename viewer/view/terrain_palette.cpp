/*
 * Holds the built-in elevation palettes, converts palettes to and from their stored form of 8
 * bytes per entry, and maps a height to a colour by walking a palette's thresholds. The built-in
 * list is built once, on first use, and builtInPalette returns pointers into it that stay valid
 * for the rest of the program.
 */
#include "viewer/view/terrain_palette.h"

namespace tarnbrook {

namespace {

PaletteEntry e(std::int32_t threshold, int r, int g, int b) {
    return {threshold, rgb555(r, g, b)};
}

// The channel between a and b, truncated toward zero as integer arithmetic does.
int between(int a, int b, std::int64_t part, std::int64_t whole) {
    // The arithmetic is 64-bit because a stored threshold may be any int32, so part and whole can
    // leave the int range; when b is below a, the truncation rounds toward a.
    return static_cast<int>(a + (b - a) * part / whole);
}

} // namespace

const std::vector<NamedPalette>& builtInPalettes() {
    // The low steps come in pairs of one colour, such as 1 and 50 in Default, so the heights
    // between them form a flat band; two steps sharing a threshold, such as the two at 0, give a
    // hard edge.
    static const std::vector<NamedPalette> palettes{
        {"Default",
         {e(-99999, 27, 6, 11), e(0, 27, 6, 11), e(0, 1, 7, 21), e(1, 1, 7, 21), e(1, 17, 24, 8),
          e(50, 17, 24, 8), e(250, 17, 29, 14), e(500, 7, 26, 8), e(1500, 9, 14, 7), e(2500, 20, 22, 20),
          e(4000, 28, 28, 28), e(99999, 31, 31, 31)}},
        {"Blue-Yellow",
         {e(-99999, 27, 6, 11), e(0, 27, 6, 11), e(0, 1, 7, 21), e(1, 1, 7, 21), e(1, 19, 31, 0),
          e(50, 19, 31, 0), e(250, 26, 31, 15), e(500, 25, 31, 31), e(1000, 16, 23, 27), e(2500, 5, 5, 20),
          e(3000, 18, 16, 14), e(99999, 27, 27, 27)}},
        {"Blue-Red",
         {e(-99999, 12, 12, 12), e(0, 12, 12, 12), e(0, 1, 7, 21), e(1, 1, 7, 21), e(1, 11, 27, 23),
          e(100, 11, 27, 23), e(200, 7, 27, 13), e(300, 17, 27, 22), e(500, 16, 22, 23), e(700, 18, 22, 27),
          e(1000, 12, 27, 27), e(1500, 7, 22, 27), e(2000, 4, 10, 19), e(3000, 24, 15, 21),
          e(4000, 27, 6, 17), e(5000, 27, 27, 27), e(99999, 27, 27, 27)}},
    };
    return palettes;
}

const Palette* builtInPalette(const std::string& name) {
    for (const NamedPalette& palette : builtInPalettes())
        if (name == palette.name)
            return &palette.entries;
    return nullptr;
}

Palette fallbackPalette() {
    const Palette& full = builtInPalettes().front().entries;
    // Index 10 is Default's step at 4000 (grey 28); once terminated, it covers every height from
    // 2500 up.
    Palette palette(full.begin(), full.begin() + 11);
    terminatePalette(palette);
    return palette;
}

std::vector<std::uint8_t> paletteBytes(const Palette& palette) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(palette.size() * 8);
    for (const PaletteEntry& entry : palette) {
        // The threshold is written as its two's-complement bit pattern, low byte first, followed
        // by the colour, low byte first, and two zero bytes.
        const auto t = static_cast<std::uint32_t>(entry.threshold);
        for (int k = 0; k < 4; ++k)
            bytes.push_back(static_cast<std::uint8_t>(t >> (8 * k)));
        bytes.push_back(static_cast<std::uint8_t>(entry.colour));
        bytes.push_back(static_cast<std::uint8_t>(entry.colour >> 8));
        bytes.push_back(0);
        bytes.push_back(0);
    }
    return bytes;
}

std::optional<Palette> paletteFromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() % 8 != 0)
        return std::nullopt;
    Palette palette;
    for (std::size_t at = 0; at < bytes.size(); at += 8) {
        // The top byte is widened to unsigned before its shift so the shift cannot overflow a
        // signed int; the two padding bytes are never read, and the result is not terminated.
        const std::uint32_t t = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                static_cast<std::uint32_t>(bytes[at + 3]) << 24;
        palette.push_back(
            {static_cast<std::int32_t>(t), static_cast<Pixel555>(bytes[at + 4] | bytes[at + 5] << 8)});
    }
    return palette;
}

void terminatePalette(Palette& palette) {
    if (!palette.empty())
        palette.back().threshold = kPaletteTerminator;
}

Pixel555 elevationColour(const Palette& palette, int elevation, bool blend) {
    // An empty palette draws black.
    if (palette.empty())
        return 0;
    std::size_t i = 0;
    // Stopping at the last entry keeps i in range, so a height at or above every threshold takes
    // the last colour; the loop passes every equal threshold, so height 0 in Default skips both
    // steps at 0 and lands on the blue step at 1.
    while (i + 1 < palette.size() && palette[i].threshold <= elevation)
        ++i;
    const PaletteEntry& hi = palette[i];
    // A stored palette need not start below every height or rise step by step; blending then
    // has no step below to start from.
    if (!blend || i == 0 || hi.threshold <= elevation || hi.threshold <= palette[i - 1].threshold)
        return hi.colour;
    // Here lo.threshold <= elevation < hi.threshold, so part / whole is below 1 and the colour
    // runs from lo's toward hi's without ever reaching it.
    const PaletteEntry& lo = palette[i - 1];
    const std::int64_t part = static_cast<std::int64_t>(elevation) - lo.threshold;
    const std::int64_t whole = static_cast<std::int64_t>(hi.threshold) - lo.threshold;
    return rgb555(between(red555(lo.colour), red555(hi.colour), part, whole),
                  between(green555(lo.colour), green555(hi.colour), part, whole),
                  between(blue555(lo.colour), blue555(hi.colour), part, whole));
}

} // namespace tarnbrook
