#pragma once

#include "generator/model/map_point_store.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace varnock {

// An 8-bit colour-index bitmap as read-in sees it: colour indexes row by row from the top, and
// the 256-entry palette.
struct BmpImage {
    int width = 0;
    int height = 0;
    std::array<PaletteEntry, 256> palette{};
    std::vector<std::uint8_t> pixels; // row 0 is the top row of the picture

    std::uint8_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Either the image or the reason it was refused, as the status line shows it.
struct BmpDecoding {
    std::optional<BmpImage> image;
    std::string refusal;
};

// A bitmap file that passed every check: its size, its palette and where each picture row lies
// among the file's bytes, which must outlive the view. Read-in copies the rows straight into the
// pixel grid, so the picture is not held a third time on the way.
class BmpView {
public:
    BmpView(std::span<const std::uint8_t> bytes, int width, int height, std::size_t pixelOffset,
            std::size_t rowStride, bool topDown, const std::array<PaletteEntry, 256>& palette,
            std::size_t paletteOffset, std::size_t paletteEntries)
        : bytes_(bytes), width_(width), height_(height), pixelOffset_(pixelOffset), rowStride_(rowStride),
          topDown_(topDown), palette_(palette), paletteOffset_(paletteOffset),
          paletteEntries_(paletteEntries) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const std::array<PaletteEntry, 256>& palette() const { return palette_; }
    // Where the palette lies among the file's bytes (blue, green, red and a spare byte an entry)
    // and how many entries the file holds there, for an editor that writes entries back.
    std::size_t paletteOffset() const { return paletteOffset_; }
    std::size_t paletteEntries() const { return paletteEntries_; }
    // Where picture row y (0 at the top) begins among the file's bytes.
    std::size_t rowOffset(int y) const { return static_cast<std::size_t>(row(y) - bytes_.data()); }

    // The colour indexes of picture row y (0 at the top), width() of them.
    const std::uint8_t* row(int y) const {
        const std::size_t fileRow =
            topDown_ ? static_cast<std::size_t>(y) : static_cast<std::size_t>(height_ - 1 - y);
        return bytes_.data() + pixelOffset_ + fileRow * rowStride_;
    }

private:
    std::span<const std::uint8_t> bytes_;
    int width_;
    int height_;
    std::size_t pixelOffset_;
    std::size_t rowStride_;
    bool topDown_;
    std::array<PaletteEntry, 256> palette_;
    std::size_t paletteOffset_;
    std::size_t paletteEntries_;
};

// Either the view or the reason the file was refused, as the status line shows it.
struct BmpCheck {
    std::optional<BmpView> view;
    std::string refusal;
};

// Coordinates of traced pixels travel in 16-bit fields (read-in box, junction list), and the grid
// takes two bytes a pixel; beyond these limits a bitmap is refused before anything is allocated.
inline constexpr int kMaxBitmapSide = 32767;
inline constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 28;

// Checks the bytes of a bitmap file. A well-formed 8-bit uncompressed palette BMP is read as its
// header describes it: pixel data at the header's offset, rows padded to four bytes, bottom-up or
// top-down, the palette after the info header. Anything else that is not clearly another kind of
// BMP is read with the fixed layout the editor writes: 16-bit width and height at bytes 18 and
// 22, the palette at 54, one byte a pixel from byte 1078 without row padding, bottom row first.
// Files that declare more pixel data than they hold, or a size beyond the limits above, are
// refused; nothing is read outside the bytes given.
BmpCheck checkBmp(std::span<const std::uint8_t> bytes);

// checkBmp, and the picture copied out of the file.
BmpDecoding decodeBmp(std::span<const std::uint8_t> bytes);

// The whole file, or nothing when it cannot be opened.
std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path);

} // namespace varnock
