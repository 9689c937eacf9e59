/*
 * Fills the export dialog's defaults from the document's extent and turns the cells and pixels per
 * cell into a picture size and its text.
 */
#include "viewer/shell/export_request.h"

#include "viewer/reader/tarnbrook_doc.h"

#include <cstdio>

namespace tarnbrook {

ExportRequest defaultExportRequest(const CTarnbrookDoc& doc, ExportMode mode) {
    ExportRequest request;
    request.mode = mode;
    request.fileName = mode == ExportMode::Bitmap ? kDefaultBitmapName : kDefaultSourceName;
    request.cells = documentCells(doc);
    return request;
}

ExportSize exportSize(const ExportCells& cells, int pixelsPerCell) {
    // Both corners count, so x0 equal to x1 gives one cell; widening to 64 bits before subtracting
    // keeps the product from overflowing.
    return ExportSize{(static_cast<std::int64_t>(cells.x1) - cells.x0 + 1) * pixelsPerCell,
                      (static_cast<std::int64_t>(cells.y1) - cells.y0 + 1) * pixelsPerCell};
}

std::string exportSizeText(const ExportCells& cells, int pixelsPerCell) {
    const ExportSize size = exportSize(cells, pixelsPerCell);
    // Width times height counts as bytes, rounded up to whole Kb; from 1024 Kb the text shows
    // k/1024 Mb, truncated, so 5860 Kb shows as 5 Mb.
    const long long k = (size.width * size.height + 1023) / 1024;
    const bool mega = k > 1023;
    char text[128];
    std::snprintf(text, sizeof text, "%lld x %lld (%lld %cb)", static_cast<long long>(size.width),
                  static_cast<long long>(size.height), mega ? k / 1024 : k, mega ? 'M' : 'K');
    return text;
}

} // namespace tarnbrook
