#pragma once

#include "generator/tracing/trace_context.h"

namespace varnock {

// Traces the open VTP line found at `start` from one end to the other: a start inside the line
// is first walked to an end. Gaps up to the VTP search radius are bridged, a line that ends short
// of another is extended to it, and its start is snapped onto a neighbouring line. Traced pixels
// become 250 (node pixels, 253, stay). Throws StoreFullError when the store has no room left.
void traceLine(TraceContext& ctx, Pixel start, int colour);

// LWM ONLY: the VTP line found at `start` is erased to 250 without storing anything.
void eraseLine(TraceContext& ctx, Pixel start, int colour);

// The end of the line through p: following the line clockwise-first from p until no pixel of the
// colour (or 251, 253) continues it. On a closed ring the pixel before p is the end. Pixels are
// not marked; a walk that runs into a loop not through p ends where it notices the repetition.
Pixel walkToLineEnd(const PixelGrid& grid, Pixel p, int colour);

} // namespace varnock
