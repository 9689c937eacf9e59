#pragma once

#include "generator/display/canvas.h"
#include "generator/display/indexed_bitmap.h"
#include "generator/model/map_point_store.h"
#include "generator/terrain/terrain_job.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace varnock {

// The landclass bitmap being painted: one landclass type a cell, row 0 the north row, its palette
// and the file image (header, palette, pixels) that SAVE writes the cells into.
struct LandclassBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;
    std::array<PaletteEntry, 256> palette{};
    std::vector<std::uint8_t> image;

    bool empty() const { return width == 0 || height == 0; }
    std::uint8_t at(int x, int y) const { return cells[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    std::uint8_t& at(int x, int y) { return cells[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    // The display's look at it, for the bitmap view's overlay.
    IndexedBitmap view() const { return {width, height, cells.data(), std::size_t(width), &palette}; }
};

// The template NEW copies its header and palette from.
inline constexpr const char* kBlankLandclassTemplate = "c:\\varnock\\bitmaps\\blank_lc.bmp";
// Where the texture previews lie.
inline constexpr const char* kPreviewTextureFolder = "c:\\varnock\\terrain\\textures\\generic1";

// Cells of a new landclass bitmap over `bounds`: 256 cells to 3.75 degrees across and to 2.8125
// degrees down, raised to a multiple of 4 and of 2.
std::pair<int, int> newLandclassSize(const GeoBounds& bounds);

// NEW: a bitmap of transparent cells (254) with the header and palette of the template's bytes.
// Nothing when the template is missing or too short to hold a header and palette.
std::optional<LandclassBitmap> newLandclass(const GeoBounds& bounds, std::span<const std::uint8_t> templateBytes);

// The cells and palette of a landclass file image; the file image is kept (and made long enough
// for every cell) for SAVE. Either the bitmap or the status text that refuses the file.
struct LandclassDecoding {
    std::optional<LandclassBitmap> bitmap;
    std::string refusal;
};
LandclassDecoding decodeLandclass(std::span<const std::uint8_t> bytes);

// The file image with the cells written from byte 1078, bottom row first.
std::vector<std::uint8_t> encodeLandclass(const LandclassBitmap& bitmap);

// NEW, LOAD and SAVE with their messages; the landclass file is {directory}\{project}\textures.bmp.
bool newLandclassCommand(const GeoBounds& bounds, LandclassBitmap& bitmap, Reporter& reporter);
bool loadLandclassCommand(const TerrainJob& job, LandclassBitmap& bitmap, Reporter& reporter);
bool saveLandclassCommand(const TerrainJob& job, const LandclassBitmap& bitmap, Reporter& reporter);

// The texture a landclass type shows in the preview (0 for types without one), and its file name.
int previewTexture(int landclassType);
std::string previewFileName(int texture);

// A click on the landclass at a geographic point. `drawLc`: paint the cell and the square of
// radius max(0, Int(size - 1)) around it with type R(type); else look the cell's type up and
// draw its texture preview. `statusLine` is the status line's text before the click.
struct LandclassBrush {
    bool drawLc = false;
    double type = 5;
    double size = 1;
};
enum class LandclassClick { Outside, Painted, Previewed, PreviewMissing };
LandclassClick clickLandclass(LandclassBitmap& bitmap, const GeoBounds& bounds, double latitude, double longitude,
                              const LandclassBrush& brush, Canvas& canvas, const std::string& statusLine,
                              Reporter& reporter);

// A preview texture's file image drawn at the top left: 256 rows of 256 texels, 10 units each,
// in the order of the file's pixel bytes. A short file draws what it holds.
void drawTexturePreview(Canvas& canvas, std::span<const std::uint8_t> bytes);

} // namespace varnock
