#pragma once

namespace tarnbrook {

struct PaintContext;

// Draws every LWM section whose file-list row is checked: for each cell on the surface its
// class's background, then its fill records and polygons, from the last cell of a run back to
// the first.
void paintLwmSections(PaintContext& context);

} // namespace tarnbrook
