/*
 * Builds 32-bit cell ids from a LOD8 column and row plus a few low bits that differ by kind. Every
 * part goes through checkedField first, so a part too large for its bits throws SourceError
 * instead of spilling into its neighbour.
 */
#include "standins/bglc/cell_id.h"

#include "standins/bglc/field_range.h"

namespace bglc {
namespace {

// The LOD8 grid has 768 columns and 512 rows.
std::uint32_t place(double x, double y)
{
    auto column = checkedField(x, 0, 767, "LOD8 column");
    auto row = checkedField(y, 0, 511, "LOD8 row");
    // The checked ranges keep the fields apart: column 400 and row 120 give 400<<12 | 120<<22 =
    // 0x1E190000.
    return static_cast<std::uint32_t>(column << 12 | row << 22);
}

} // namespace

std::uint32_t packLwmCellId(double extension, double run, double cls, double x, double y)
{
    auto n = checkedField(extension, 0, 511, "LWMCellID run extension");
    auto r = checkedField(run, 0, 1, "LWMCellID run flag");
    auto c = checkedField(cls, 0, 3, "LWMCellID class");
    // Class 3 with no run adds 3<<10 = 0xC00 to that, giving 0x1E190C00.
    return place(x, y) | static_cast<std::uint32_t>(n | r << 9 | c << 10);
}

std::uint32_t packVtpCellId(double value, double x, double y)
{
    auto v = checkedField(value, 0, 4095, "VTPCellID value");
    return place(x, y) | static_cast<std::uint32_t>(v);
}

} // namespace bglc
