#pragma once

namespace tarnbrook {

struct PaintContext;

// Draws every VTP section whose file-list row is checked: lines in their layer's pen, fans and
// strips as filled polygons, method-2 areas clipped to their LOD8 cell.
void paintVtpSections(PaintContext& context);

} // namespace tarnbrook
