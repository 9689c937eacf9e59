#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnbrook {

struct TerrainSection;

// What one VTP cell can put on the surface: whether it holds fans or strips, which are drawn at
// any zoom, and the widest width code of its lines, which decides the zoom from which any of
// them shows. Zoomed out, most cells hold only lines too thin to draw, and the painter skips them
// without walking their blocks again.
struct VtpCellSummary {
    bool hasAreas = false;
    int widestCode = 0;
    // The box of every point of the cell's figures, in sub-cell units from the cell's north-west
    // corner (method-2 points reach past the cell), so that a cell wholly off the surface, or off
    // a band of it, is not walked at all.
    bool hasPoints = false;
    double west = 0.0;
    double north = 0.0;
    double east = 0.0;
    double south = 0.0;
};

// The summaries of every cell of every VTP section, made by one walk of a section the first time
// it is painted and kept while the section is unchanged. A section counts as unchanged while its
// file name, modification time, data block and index are the same: a reload happens only for a
// changed modification time, and reopening after Close All gives the same bytes for the same file
// and time.
class VtpSummaryCache {
public:
    const std::vector<VtpCellSummary>& of(std::size_t sectionIndex, const TerrainSection& section);

private:
    struct Key {
        std::string fileName;
        std::int64_t fileTime = 0;
        const std::uint8_t* data = nullptr;
        std::size_t dataSize = 0;
        const void* cells = nullptr;
        std::size_t cellCount = 0;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        std::vector<VtpCellSummary> cells;
    };
    std::vector<Entry> entries_;
};

} // namespace tarnbrook
