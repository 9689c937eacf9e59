#pragma once

#include "generator/mapfiles/data_import.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace varnock {

struct LineTypeTable;

// The colour indexes of features no mapping rule is asked about: polygons take the first line
// type of kind "water" going to "both" files, lines the first going to "vtp" alone (0: none).
struct DefaultIndexes {
    int polygon = 0;
    int line = 0;
};
DefaultIndexes defaultIndexes(const LineTypeTable& table);

// How far an import has come, from 0 to 1, told every few thousand points while a large data set
// is read and drawn. Answering false stops the import; the editor image is then left as it was.
using ImportProgress = std::function<bool(double done)>;

struct VectorImportRequest {
    ImportMode mode = ImportMode::Load;
    std::filesystem::path file;          // any vector data set GDAL opens
    std::filesystem::path blankTemplate; // {working folder}\bitmaps\blank.bmp
    ImportArea area;                     // the frame: centre, size and the O/P BITMAP SIZE
    std::optional<std::filesystem::path> mapping; // rules choosing the colour index per feature
    DefaultIndexes defaults;
    ImportProgress progress; // none: the import runs to its end
};

// Whether a file goes to the vector import rather than to the readers of the four old formats
// (".mp", ".bln", ".BLN", ".ung", ".dat").
bool isVectorDataSet(const std::filesystem::path& file);

// LOAD, MERGE and SET BOUNDS for a vector data set: its features in WGS 84 (transformed from the
// data set's own reference system), each polygon ring drawn as a one-pixel outline and each line
// as a line in its colour index, cut to the frame, a position going to the pixel whose centre
// read-in gives that latitude and longitude. A polygon the frame cuts is closed along the frame's
// edge with the no-VTP index, as BITMAP EDGES closes one. The extent is listed as for the old formats, and the
// bitmap gets blank.bmp's header and palette. A data set that does not open, a mapping file that
// is missing or names a layer or attribute the data set lacks, a data set without features, or
// one with nothing inside the frame is refused with its message, and the editor image is left
// exactly as it was; so is an import its progress callback stops.
ImportResult importVector(const VectorImportRequest& request, EditorImage& image, Reporter& reporter);

} // namespace varnock
