/*
 * Converts between the editor bitmap the program keeps and the EditorImage that imports draw on.
 * editorImageOf copies the pixels and palette into an image. editorBitmapOf copies them back in
 * one of two ways. When the import applied the template and the sizes agree, it wraps them in the
 * template's file image. Otherwise it writes the rows into the previous bitmap for a merge, or
 * into a fresh bitmap.
 */
#include "generator/shell/imported_bitmap.h"

#include "generator/mapfiles/blank_template.h"

#include <algorithm>

namespace varnock {

namespace {

// Flattens the grid row by row, top row first, into width x height bytes, each narrowed to 8 bits.
std::vector<std::uint8_t> indexesOf(const PixelGrid& grid) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(grid.width()) * static_cast<std::size_t>(grid.height()));
    for (int y = 0; y < grid.height(); ++y) {
        const PixelGrid::Row row = grid.row(y);
        for (int x = 0; x < grid.width(); ++x)
            pixels.push_back(static_cast<std::uint8_t>(row[x]));
    }
    return pixels;
}

bool hasTemplateLayout(const EditorImage& image) {
    const auto w = static_cast<std::size_t>(image.pixels.width());
    const auto h = static_cast<std::size_t>(image.pixels.height());
    // The file image must be exactly the header plus one byte per pixel; at 64 x 48 that is
    // kTemplateHeaderBytes + 3072.
    return image.fileImage.size() == kTemplateHeaderBytes + w * h;
}

} // namespace

EditorImage editorImageOf(const EditorBitmap& bitmap) {
    EditorImage image;
    image.pixels.allocate(bitmap.width(), bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y) {
        const std::uint8_t* row = bitmap.row(y);
        for (int x = 0; x < bitmap.width(); ++x)
            image.pixels.set(x, y, row[x]);
    }
    image.palette = bitmap.palette();
    return image;
}

EditorBitmap editorBitmapOf(const EditorImage& image, bool templateApplied, bool merged, const EditorBitmap& before) {
    const int w = image.pixels.width();
    const int h = image.pixels.height();
    std::vector<std::uint8_t> pixels = indexesOf(image.pixels);
    if (templateApplied && hasTemplateLayout(image)) {
        BitmapFileLayout layout;
        // BMP rows are stored bottom first, so the top row is the last one stored. At 64 x 48 it
        // starts at header + 47 x 64, and each next row is 64 bytes earlier.
        layout.firstRowOffset =
            kTemplateHeaderBytes + static_cast<std::size_t>(h - 1) * static_cast<std::size_t>(w);
        layout.rowStep = -static_cast<std::ptrdiff_t>(w);
        layout.paletteOffset = 54;
        layout.paletteEntries = 256;
        return EditorBitmap(w, h, std::move(pixels), image.palette, image.fileImage, layout);
    }
    // For a merge, the previous bitmap, with its file and layout, takes the new pixels; otherwise
    // a fresh bitmap of the image's size and palette does.
    EditorBitmap bitmap = merged ? before : EditorBitmap(w, h, image.palette);
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * w, w, bitmap.row(y));
    return bitmap;
}

} // namespace varnock
