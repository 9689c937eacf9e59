/*
 * Builds editor bitmaps and writes pixels and palette entries back into the loaded file's bytes.
 * The bytes outside the pixel rows and the palette entries written here are left as they were
 * loaded. The file palette is laid out as four bytes per entry from layout_.paletteOffset. Each
 * row is placed at layout_.rowOffset(y), so top-down and bottom-up files are handled by the sign
 * of rowStep alone.
 */
#include "generator/editor/editor_bitmap.h"

#include <algorithm>

namespace varnock {

EditorBitmap::EditorBitmap(int width, int height, std::vector<std::uint8_t> pixels,
                           const std::array<PaletteEntry, 256>& palette, std::vector<std::uint8_t> fileImage,
                           const BitmapFileLayout& layout)
    : width_(width), height_(height), pixels_(std::move(pixels)), palette_(palette),
      fileImage_(std::move(fileImage)), layout_(layout) {}

// Negative sizes become 0, so the pixel vector is never sized from a negative product.
EditorBitmap::EditorBitmap(int width, int height, const std::array<PaletteEntry, 256>& palette)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0), palette_(palette) {}

void EditorBitmap::setSavedPaletteEntry(int index, PaletteEntry colour) {
    setPaletteEntry(index, colour);
    const auto k = static_cast<std::size_t>(index);
    // An index beyond the file's palette changes the project palette only.
    if (k >= layout_.paletteEntries)
        return;
    const std::size_t at = layout_.paletteOffset + 4 * k;
    // The file image may be shorter than the layout claims, so a write that would run past it is
    // skipped.
    if (at + 3 > fileImage_.size())
        return;
    // File palette entries are stored in blue, green, red order, and the fourth byte is left as it
    // was.
    fileImage_[at] = colour.blue;
    fileImage_[at + 1] = colour.green;
    fileImage_[at + 2] = colour.red;
}

std::vector<std::uint8_t> EditorBitmap::fileBytes() const {
    std::vector<std::uint8_t> bytes = fileImage_;
    for (int y = 0; y < height_; ++y)
        std::copy_n(row(y), width_, bytes.begin() + static_cast<std::ptrdiff_t>(layout_.rowOffset(y)));
    return bytes;
}

} // namespace varnock
