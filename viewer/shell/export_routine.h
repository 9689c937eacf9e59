#pragma once

#include "viewer/shell/export_request.h"

#include <functional>

class QPainter;
class QSize;

namespace tarnbrook {

class CTarnbrookDoc;
class Prompts;
struct DrawOptions;

inline constexpr const char* kInputAltered = "Your input values were not valid. Some have been altered.";
inline constexpr const char* kAllocateFailed = "Failed to allocate bitmap memory";
inline constexpr const char* kCreateDcFailed = "Failed to create DC";
inline constexpr const char* kOpenFailed = "Couldn't open file for writing.";
inline constexpr const char* kTextOpenFailed = "Failed to open text file for writing";
inline constexpr const char* kBitmapSaved = "Bitmap saved.";
inline constexpr const char* kExportComplete = "Export complete";

// The map's paint into any surface, with the document's current zoom and pan.
using MapPaint = std::function<void(QPainter& painter, const QSize& surface)>;

struct ExportContext {
    CTarnbrookDoc& doc;
    const DrawOptions& options;
    Prompts& prompts;
    MapPaint paint;
};

struct ExportOutcome {
    bool completed = false; // the dialog closes
    ExportCells cells;      // the cells after the check, corrected where they lay outside the area
};

// The "Save" of the export dialog. Checks the cells against the loaded area (refusing the export
// when any had to move), then either writes the source files of the ticked LWM and VTP rows over
// the cells, or draws the cells at the request's pixels per cell into an image and writes it as
// an 8-bit bitmap with the export colour table, followed, for a ".BMP" name, by its companion
// text file. File names may be typed Windows-style. Reports go to the prompts.
ExportOutcome runExport(ExportContext& context, const ExportRequest& request);

} // namespace tarnbrook
