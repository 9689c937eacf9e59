#pragma once

#include "generator/model/map_point_store.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace varnock {

// Where the pixels and the palette lie in the bitmap file the editor loaded, so that saving writes
// the pixels back in the file's own layout and leaves every other byte as it was.
struct BitmapFileLayout {
    std::size_t firstRowOffset = 0; // where picture row 0 (the top row) begins
    std::ptrdiff_t rowStep = 0;     // from one picture row to the next: negative for bottom-up files
    std::size_t paletteOffset = 54;
    std::size_t paletteEntries = 0; // entries the file's palette holds

    std::size_t rowOffset(int y) const {
        return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(firstRowOffset) +
                                        static_cast<std::ptrdiff_t>(y) * rowStep);
    }
};

// The editor bitmap: one colour index per pixel, row 0 at the top, with the project palette and
// the bytes of the file it came from. Reads outside the bitmap give 0 (background) and writes
// outside it change nothing, so neighbour tests and squares at the edges never leave it.
class EditorBitmap {
public:
    EditorBitmap() = default;
    EditorBitmap(int width, int height, std::vector<std::uint8_t> pixels,
                 const std::array<PaletteEntry, 256>& palette, std::vector<std::uint8_t> fileImage,
                 const BitmapFileLayout& layout);

    // A blank bitmap of background pixels with no file behind it, for building bitmaps in code.
    EditorBitmap(int width, int height, const std::array<PaletteEntry, 256>& palette);

    bool loaded() const { return width_ > 0 && height_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::int64_t pixelCount() const { return std::int64_t{width_} * height_; }

    bool inside(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    bool onBorder(int x, int y) const { return x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1; }
    int at(int x, int y) const { return inside(x, y) ? pixels_[offset(x, y)] : 0; }
    void set(int x, int y, int index) {
        if (inside(x, y))
            pixels_[offset(x, y)] = static_cast<std::uint8_t>(index);
    }

    // Row y as a plain array of width() indexes, for the passes over every pixel.
    std::uint8_t* row(int y) { return pixels_.data() + offset(0, y); }
    const std::uint8_t* row(int y) const { return pixels_.data() + offset(0, y); }
    const std::uint8_t* data() const { return pixels_.data(); }

    const std::array<PaletteEntry, 256>& palette() const { return palette_; }
    // Grey entries (red = green = blue) are background: they never lie on a line.
    bool isGrey(int index) const {
        const PaletteEntry& p = palette_[static_cast<std::size_t>(index & 0xff)];
        return p.red == p.green && p.green == p.blue;
    }
    // Whether pixels of this index lie on a line: index 0 is background whatever colour the file
    // gives it, and so is every grey entry. Asking the line type of index 0 would store a road
    // record in row 0.
    bool onLine(int index) const { return index != 0 && !isGrey(index); }
    // Changes the project palette only, as the forced entries of loading do.
    void setPaletteEntry(int index, PaletteEntry colour) {
        palette_[static_cast<std::size_t>(index)] = colour;
    }
    // Changes the project palette and the palette of the file image, so that a saved bitmap keeps
    // the colour; an entry the file's palette has no room for stays in the project palette only.
    void setSavedPaletteEntry(int index, PaletteEntry colour);

    // The file as it is to be saved: the loaded bytes with every pixel written back into its row.
    std::vector<std::uint8_t> fileBytes() const;
    bool hasFile() const { return !fileImage_.empty(); }

private:
    std::size_t offset(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::array<PaletteEntry, 256> palette_{};
    std::vector<std::uint8_t> fileImage_;
    BitmapFileLayout layout_;
};

} // namespace varnock
