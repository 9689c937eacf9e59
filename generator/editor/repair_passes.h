#pragma once

#include "generator/editor/editor_bitmap.h"
#include "generator/editor/index_targets.h"
#include "generator/model/reporter.h"
#include "generator/tracing/start_scan.h"

namespace varnock {

// The corner pass: every coloured pixel strictly inside the box (already fitted to the bitmap)
// that has two same-coloured neighbours at a right angle (N and E, E and S, S and W, or W and N)
// is the inner pixel of an L-shaped step and becomes background. Rows from the top, so a pixel
// cleared earlier counts as background for the later ones.
void cornerPass(EditorBitmap& bitmap, const ReadInBox& box, Reporter& reporter);

// The same rule on the border pixels of the whole bitmap, corners excepted, with the neighbours
// that exist there.
void edgeCornerPass(EditorBitmap& bitmap, Reporter& reporter);

// A border pixel of an LWM line with no pixel of its index among its three inward neighbours is
// a stub sticking onto the border; it becomes background. Corners excepted.
void borderStubPass(EditorBitmap& bitmap, IndexTargets& targets);

} // namespace varnock
