#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

namespace tarnbrook {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// The colour table of an exported bitmap: the map's drawing colours, then black up to 32 entries.
inline constexpr int kExportColourCount = 32;
const std::array<Rgb, kExportColourCount>& exportColours();

// The table index of a drawn colour: the entry that equals it, else the nearest one (colours that
// are not in the table, such as some water shades and the navaid icons, still land on a close
// entry instead of an arbitrary one).
std::uint8_t exportColourIndex(Rgb colour);

// Sizes of an 8-bit bitmap of width x height pixels: rows padded to 4 bytes, 182 bytes of header
// and colour table. Nothing when a side is not positive, when the file or image sizes do not fit
// the file's 32-bit fields, or when the RGB picture it is drawn from (4 bytes a pixel) would
// pass maxDrawingBytes: such an export fails before anything is allocated.
struct BitmapLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t stride = 0;
    std::uint32_t imageBytes = 0;
    std::uint32_t fileSize = 0;
};
inline constexpr std::int64_t kMaxDrawingBytes = 0x7FFFFFFF;
std::optional<BitmapLayout> bitmapLayout(std::int64_t width, std::int64_t height,
                                         std::int64_t maxDrawingBytes = kMaxDrawingBytes);

inline constexpr std::uint32_t kBitmapHeaderBytes = 182;

// File header, information block and colour table.
std::vector<std::uint8_t> bitmapHeader(const BitmapLayout& layout);

// Writes the whole file. fillRow(y, out) gives the colour indexes of picture row y (0 is the top)
// into out[0..width); rows are stored bottom row first, padded with zeros. False when the stream
// failed.
bool writeIndexedBitmap(std::ostream& out, const BitmapLayout& layout,
                        const std::function<void(std::uint32_t y, std::uint8_t* out)>& fillRow);

} // namespace tarnbrook
