#pragma once

#include "viewer/export/source_text.h"
#include "viewer/reader/cell_region.h"
#include "viewer/reader/terrain_section.h"

#include <string_view>

namespace tarnbrook {

// Writes one VTP section as macro source: the head, the texture list, every cell that lies in the
// region and the index of the written cells. Returns the number of cells written.
int writeVtpSource(SourceText& out, const TerrainSection& section, const CellRegion& region, std::string_view createdAt);

} // namespace tarnbrook
