#pragma once

namespace tarnbrook {

struct PaintContext;
class VtpSummaryCache;

// Draws every VTP section whose file-list row is checked: lines in their layer's pen, fans and
// strips as filled polygons, method-2 areas clipped to their LOD8 cell. Cells that cannot leave
// anything at this zoom are passed over by their summaries.
void paintVtpSections(PaintContext& context, VtpSummaryCache& summaries);

} // namespace tarnbrook
