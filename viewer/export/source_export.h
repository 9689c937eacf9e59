#pragma once

#include "viewer/export/lwm_source_writer.h"
#include "viewer/reader/cell_region.h"
#include "viewer/reader/file_list.h"

#include <string>
#include <vector>

namespace tarnbrook {

class CTarnbrookDoc;

// The four controls-panel boxes the source export reads. The defaults are the panel's own.
struct SourceExportBoxes {
    bool drawLwms = true;          // "Draw LWMs": write the LWM files
    bool drawVtps = true;          // "Draw VTPs": write the VTP files
    bool positionInMinutes = true; // "Position in minutes"
    bool adjustMsFiles = true;     // "Adjust MS Files"
};

// A rectangle of LOD8 cells, corners included.
struct ExportCells {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// The export dialog's cells checked against the document's extent: a corner outside it is moved
// inside, and changed says that anything moved (the export is then refused).
struct CheckedCells {
    ExportCells cells;
    bool changed = false;
};
CheckedCells checkExportCells(const CTarnbrookDoc& doc, const ExportCells& cells);

// The whole loaded extent.
ExportCells documentCells(const CTarnbrookDoc& doc);

// The surface a source export draws on: 16 pixels per cell, its corner at (x0, y0), as large as
// the region.
CellRegion sourceExportRegion(const CTarnbrookDoc& doc, const ExportCells& cells);

// The output path without its last 4 characters ("C:\Source.bgs" gives "C:\Source").
std::string exportBaseName(const std::string& path);

struct SourceExportRequest {
    std::string baseName;  // files are named baseName + "_LWM000.bgs", "_VTP000.bgs", ...
    CellRegion region;     // usually sourceExportRegion(...)
    SourceExportBoxes boxes;
    const FileList* rows = nullptr; // whose ticks decide; the document's file list when null
    std::string createdAt;          // the date in the comment block; localDateTime() when empty
};

struct SourceExportResult {
    std::vector<std::string> files; // written, in order
    int fileCount = 0;              // what the report counts
    std::vector<std::string> errors; // files that could not be written whole
};

// Writes one ".bgs" file per LWM and per VTP section whose file-list row is ticked, each holding
// the section's cells that lie in the region. A file that cannot be created is skipped silently
// and not counted; one whose writing fails is removed, reported in errors and not counted.
SourceExportResult exportSource(const CTarnbrookDoc& doc, const SourceExportRequest& request);

// "%d file%s saved\n" for the report.
std::string savedReport(int fileCount);

} // namespace tarnbrook
