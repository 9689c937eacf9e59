#pragma once

#include "generator/tracing/trace_context.h"

#include <optional>

namespace varnock {

// Traces the outline of the polygon whose top-left pixel is `start`, clockwise, storing its kept
// points and a closing separator entry and marking the traced pixels (11000 + elevation, 32000
// for islands). A start pixel without a neighbour of its colour or a node is consumed (11000) and
// gives no points. Throws StoreFullError when the store has no room left.
void tracePolygon(TraceContext& ctx, Pixel start, int colour);

// The island test: an odd number of traced outlines crossed on the start row left of `start`.
bool isInsideTracedPolygon(const PixelGrid& grid, Pixel start);

// The elevation of the outline around an island: the first traced lake pixel met walking left
// from the start while outside island outlines.
std::optional<int> surroundingElevation(const PixelGrid& grid, Pixel start);

} // namespace varnock
