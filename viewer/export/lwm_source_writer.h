#pragma once

#include "viewer/export/source_text.h"
#include "viewer/reader/cell_region.h"
#include "viewer/reader/terrain_section.h"

#include <string_view>

namespace tarnbrook {

// The two controls-panel boxes that shape the position comments of version-0x0300 polygons.
struct PositionStyle {
    bool inMinutes = true;     // "Position in minutes"
    bool adjustMsFiles = true; // "Adjust MS Files": points placed by (b - 1) x 256 / 254
};

// Writes one LWM section as macro source: the head, every cell that lies in the region (a run of
// cells once, when any of its cells does), and the index of the written cells. Returns the number
// of cells written.
int writeLwmSource(SourceText& out, const TerrainSection& section, const CellRegion& region, const PositionStyle& style,
                   std::string_view createdAt);

} // namespace tarnbrook
