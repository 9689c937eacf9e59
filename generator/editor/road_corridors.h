#pragma once

#include "generator/editor/editor_bitmap.h"
#include "generator/model/reporter.h"

namespace varnock {

// The widest corridor MAKE ROADS draws: the work band keeps this margin from every edge, so a
// corridor square always lies inside the bitmap.
inline constexpr int kMaxRoadHalfWidth = 35;

// MAKE ROADS: every line pixel of the work band (35 pixels clear of every edge) becomes the
// centre of a square of corridor index 255 with half-width `halfWidth`, over background only.
// Palette entries 0 and 255 become black and (255, 255, 254), in the file's palette too. A width
// above 35 would reach past the band's margin and is refused, changing nothing: false.
bool makeRoads(EditorBitmap& bitmap, int halfWidth, Reporter& reporter);

// ROAD EDGES: the corridors' outlines of thickness `thickness` in index 180, their insides back to
// background.
void roadEdges(EditorBitmap& bitmap, int thickness, Reporter& reporter);

inline constexpr int kCorridorIndex = 255;
inline constexpr int kRoadEdgeIndex = 180;

} // namespace varnock
