#pragma once

#include "generator/mapfiles/editor_image.h"
#include "generator/mapfiles/import_drawer.h"
#include "generator/mapfiles/shape_index.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace varnock {

class Reporter;

enum class ImportMode {
    Load,      // Tools "LOAD": into a new bitmap of the O/P BITMAP SIZE
    Merge,     // Tools "MERGE": on top of the current editor bitmap
    SetBounds, // Tools "SET BOUNDS": only the data's extent, for the Tools panel's area
};

struct ImportRequest {
    ImportMode mode = ImportMode::Load;
    std::filesystem::path file;          // the import file, a path of this machine
    std::filesystem::path blankTemplate; // {working folder}\bitmaps\blank.bmp
    ImportArea area;
    bool loadAll = false;
    std::array<std::string, ShapeIndexes::kBoxes> parameters{"1", "1", "1", "1", "1", "1",
                                                             "1", "1", "1", "1", "1", "1"};
};

enum class ImportOutcome {
    Completed,
    DataLost,        // "Error may have occurred - some import data may be lost!"
    TemplateMissing, // drawn, but blank.bmp is missing: the bitmap has no header to be saved with
    FileNotFound,    // "File not found.": the editor bitmap is left as it was
    UnknownFormat,   // not ".mp", ".bln", ".BLN", ".ung" or ".dat"
    Refused,         // no bitmap of that size can be made, or none to merge into
};

// The Tools panel's area that SET BOUNDS gives: the middle of the data and its spans.
struct ImportBounds {
    double centreLatitude = 0;
    double centreLongitude = 0;
    double sizeX = 0;
    double sizeY = 0;
};

struct ImportResult {
    ImportOutcome outcome = ImportOutcome::Completed;
    std::optional<ImportBounds> bounds; // SET BOUNDS, when the file held points
    long pointsRead = 0;
};

inline constexpr const char* kImportDataLost = "Error may have occurred - some import data may be lost!";

// Tools LOAD, MERGE and SET BOUNDS: reads the import file and draws its shapes into the editor
// image (LOAD on a new cleared bitmap, MERGE on the current one), lists the data's extent in the
// diagnostics list and, except for SET BOUNDS, makes blank.bmp the image's file image and
// palette. Nothing of the image changes when the file is missing or of an unknown kind.
ImportResult importData(const ImportRequest& request, EditorImage& image, Reporter& reporter);

// The steps every import kind shares, so a data set read by another reader reports alike.

// "Loading data....", "Merging data...." or " Setting bounds....".
std::string importStartText(ImportMode mode);

// Makes ready the bitmap the shapes are drawn into: LOAD a new cleared one of the area's size,
// MERGE the current one. A result only when the import is refused. Called once the data is known
// to be there, so a mistyped name loses no editor bitmap.
std::optional<ImportResult> prepareImportTarget(ImportMode mode, const ImportArea& area, EditorImage& image,
                                                Reporter& reporter);

// The diagnostics lines of the data's extent.
void listImportExtent(const DataExtent& extent, Reporter& reporter);

// SET BOUNDS' area: the middle of the extent and its spans; nothing for no data.
std::optional<ImportBounds> importBoundsOf(const DataExtent& extent);

// The closing status: the last says the worst that happened; the mode's own end text only
// follows a clean run.
void reportImportEnd(ImportMode mode, ImportResult& result, bool complete, bool templateFound,
                     Reporter& reporter);

} // namespace varnock
