#pragma once

#include "generator/tracing/trace_context.h"

#include <optional>

namespace varnock {

// A polygon outline that stops at `current` without a same-coloured neighbour. In this order:
// on the bitmap's right, bottom, left or top border the edge is followed clockwise, one border
// point per pixel, until the outline comes back to the edge (the border points stay) or the edge
// ends (they are dropped); then "Line break found at" is logged and squares of growing radius up
// to the LWM search radius are searched for the colour; when nothing is found the break is fatal:
// logged, the pixel set to 250, and nothing returned. Returns the pixel the polygon continues at.
std::optional<Pixel> bridgePolygonBreak(TraceContext& ctx, Pixel current, int colour);

} // namespace varnock
