#pragma once

#include "viewer/export/source_export.h"

#include <cstdint>
#include <string>

namespace tarnbrook {

class CTarnbrookDoc;

enum class ExportMode { Bitmap = 0, Source = 1 };

// The fields of the "Export Data" dialog: the file name as typed, the LOD8 cells of the top-left
// (x0, y0) and bottom-right (x1, y1) corners and the pixels per cell.
struct ExportRequest {
    ExportMode mode = ExportMode::Bitmap;
    std::string fileName;
    ExportCells cells;
    int pixelsPerCell = 1000;
};

inline constexpr const char* kDefaultBitmapName = "C:\\Temp.bmp";
inline constexpr const char* kDefaultSourceName = "C:\\Source.bgs";
inline constexpr int kMaxPixelsPerCell = 16383;

// The dialog's defaults for a mode: the document's whole extent at 1000 pixels per cell.
ExportRequest defaultExportRequest(const CTarnbrookDoc& doc, ExportMode mode);

// The picture size of a request: whole cells times pixels per cell, in 64 bits so that no field
// combination overflows.
struct ExportSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};
ExportSize exportSize(const ExportCells& cells, int pixelsPerCell);

// "%d x %d (%d %cb)": width, height and the size in Kb, or in Mb from 1024 Kb on.
std::string exportSizeText(const ExportCells& cells, int pixelsPerCell);

} // namespace tarnbrook
