/*
 * Maps a latitude and longitude to one of 96 by 64 landclass areas and names that area. It appends
 * a grid of class 100 for the area to the document and writes the grid as a raw byte file plus the
 * INF text that describes it. addLandclassGrid fills the bounds that landclassInf later reads
 * back, and writeLandclassGrid refuses grids that are not 257 by 257.
 */
#include "viewer/shell/landclass_grid.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/terrain_painter.h"

#include <QSaveFile>
#include <QString>

#include <cmath>
#include <cstdio>

namespace tarnbrook {

namespace {

// 257 points a side span the area's 256 cell widths: 3.75 / 256 = 0.0146484375 degrees, the cell
// size given in the INF.
constexpr int kGridSide = 257;
constexpr std::uint8_t kInitialClass = 100;

// QSaveFile writes to a temporary file that only commit renames over the target, so a short write
// leaves any old file untouched.
bool writeWhole(const std::string& path, const char* bytes, std::size_t size) {
    QSaveFile file(QString::fromLocal8Bit(path.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(bytes, static_cast<qint64>(size)) == static_cast<qint64>(size) && file.commit();
}

} // namespace

std::optional<LandclassArea> landclassAreaAt(double latitude, double longitude) {
    // Floored, so points just beyond the date line or a pole fall outside instead of into the
    // first area.
    const double column = std::floor(std::floor((longitude + 180.0) * 768.0 / 360.0) / 8.0);
    // Example 51.5, -0.5: floor(179.5 * 768 / 360) = 382, and / 8 gives column 47; floor(38.5 *
    // 512 / 180) = 109, and / 8 gives row 13.
    const double row = std::floor(std::floor((90.0 - latitude) * 512.0 / 180.0) / 8.0);
    // Written as a negation, so NaN, which fails every comparison, is refused too.
    if (!(column >= 0 && column <= 95 && row >= 0 && row <= 63))
        return std::nullopt;
    return LandclassArea{static_cast<int>(column), static_cast<int>(row)};
}

std::string landclassGridName(const LandclassArea& area) {
    char name[16];
    // Precision 2 pads each number with zeros to two digits: column 4, row 0 gives LC0400.
    std::snprintf(name, sizeof name, "LC%2.2d%2.2d", area.column, area.row);
    return name;
}

int addLandclassGrid(CTarnbrookDoc& doc, const LandclassArea& area) {
    TerrainSection grid;
    grid.fileName = landclassGridName(area);
    grid.listRow = doc.fileList().add(grid.fileName);
    grid.version = 1;
    grid.data.assign(static_cast<std::size_t>(kGridSide) * kGridSide, kInitialClass);
    grid.dataSize = static_cast<std::int32_t>(grid.data.size());
    grid.cellCount = 1;
    const double west = area.column * 3.75 - 180.0;
    const double north = 90.0 - area.row * 2.8125;
    // Kept as the library's bounds are: the western edge in `east`, the eastern in `west`.
    grid.east = west;
    grid.west = west + 3.75;
    grid.north = north;
    grid.south = north - 2.8125;
    doc.m_tmfClassSections.push_back(std::move(grid));
    return doc.m_tmfClassSectionCount() - 1;
}

std::string landclassInf(const TerrainSection& grid) {
    char text[1024];
    std::snprintf(text, sizeof text,
                  "[Destination]\n\tLOD = Auto\n\tDestDir = \"Scenery\"\n"
                  "\tDestBaseFileName = \"%s\"\n\tUseSourceDimensions = 1\n\n"
                  "[Source]\n\tType = ClassU8\n\tSourceDir = \".\"\n"
                  "\tSourceFile = \"%s.raw\"\n\tLat = %.12lf\n\tLon = %.12lf\n"
                  "\tNumOfCellsPerLine = 257\n\tNumOfLines = 257\n"
                  "\tCellXDimensionDeg = 0.0146484375\n\tCellYDimensionDeg = 0.010986328125\n",
                  grid.fileName.c_str(), grid.fileName.c_str(), grid.north, westEdgeOf(grid));
    return text;
}

bool writeLandclassGrid(const std::string& folder, const TerrainSection& grid) {
    // Checked first, so a grid of another size leaves no file at all.
    if (grid.data.size() != static_cast<std::size_t>(kGridSide) * kGridSide)
        return false;
    if (!writeWhole(folder + grid.fileName + ".raw", reinterpret_cast<const char*>(grid.data.data()),
                    grid.data.size()))
        return false;
    const std::string inf = landclassInf(grid);
    return writeWhole(folder + grid.fileName + ".inf", inf.data(), inf.size());
}

} // namespace tarnbrook
