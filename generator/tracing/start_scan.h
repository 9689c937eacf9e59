#pragma once

#include "generator/model/map_point_store.h"
#include "generator/model/pixel_grid.h"
#include "generator/model/reporter.h"
#include "generator/tracing/trace_context.h"

#include <array>
#include <optional>

namespace varnock {

// The part of the bitmap read-in scans, in pixels, edges included.
struct ReadInBox {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool operator==(const ReadInBox&) const = default;
};

// The box as typed, fitted to a bitmap of w x h: right and bottom edges beyond the bitmap come
// back to its last column and row, and a box with both horizontal (or both vertical) edges at 0
// spans the whole width (or height).
ReadInBox clampReadInBox(ReadInBox typed, int width, int height);

// Whether a pixel value starts a trace: a colour index below 1001 that is not background. Grey
// palette entries, 0 and the marks 250 to 1000 are background, but 251 (no-VTP) and 254 (island)
// always start traces; 253 (node) never does.
bool startsTrace(int value, const std::array<PaletteEntry, 256>& palette);

// The first start pixel from `from` on, within the box: the rest of from's row, then the rows
// below, each from the box's left column. Read-in resumes at the last start pixel rather than at
// the start of its row: every start pixel is consumed by its trace and tracing never makes a
// start value, so the pixels before it on its row cannot start anything and the result is the
// same. Lets the user interface process events once per scanned row.
std::optional<Pixel> findStartPixel(const PixelGrid& grid, const std::array<PaletteEntry, 256>& palette,
                                    const ReadInBox& box, Pixel from, Reporter& reporter);

} // namespace varnock
