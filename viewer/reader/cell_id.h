#pragma once

#include <cstdint>

namespace tarnbrook {

// Terrain classes shared by LWM cell ids, fill records and polygon groups.
enum LwmClass { kWaterClass = 0, kLandClass = 1, kFlattenClass = 2, kTransparentClass = 3 };

// The LWM cell id of an index entry: which LOD8 cell, its class as a whole, and whether the block
// is shared by a run of cells to the east.
struct LwmCellId {
    int column = 0;    // LOD8 column, bits 12-21
    int row = 0;       // LOD8 row, bits 22-31
    int cellClass = 0; // bits 10-11
    bool run = false;  // bit 9
    int extension = 0; // bits 0-8: further cells of the run

    // Cells the block applies to: column, column + 1, ... on the same row.
    int runLength() const { return run ? extension + 1 : 1; }
    int lastColumn() const { return run ? column + extension : column; }
};

inline LwmCellId decodeLwmCellId(std::uint32_t id) {
    LwmCellId cell;
    cell.extension = static_cast<int>(id & 0x1FF);
    cell.run = (id >> 9) & 1;
    cell.cellClass = static_cast<int>((id >> 10) & 3);
    cell.column = static_cast<int>((id >> 12) & 0x3FF);
    cell.row = static_cast<int>(id >> 22);
    return cell;
}

// The VTP cell id: the LOD8 cell and a 12-bit value the exporter writes back unchanged.
struct VtpCellId {
    int column = 0;
    int row = 0;
    int low = 0; // bits 0-11
};

inline VtpCellId decodeVtpCellId(std::uint32_t id) {
    return VtpCellId{static_cast<int>((id >> 12) & 0x3FF), static_cast<int>(id >> 22), static_cast<int>(id & 0xFFF)};
}

} // namespace tarnbrook
