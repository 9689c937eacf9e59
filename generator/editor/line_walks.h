#pragma once

#include "generator/editor/editor_bitmap.h"
#include "generator/editor/index_targets.h"
#include "generator/editor/undo_buffer.h"
#include "generator/tracing/trace_context.h"

#include <optional>

namespace varnock {

// The direction (0 N ... 7 NW, clockwise) nearest to the way from `from` to `to`; nothing when
// they are the same pixel.
std::optional<int> directionTowards(Pixel from, Pixel to);

// What a walk changes, and where it remembers its start direction between walks.
struct LineWalk {
    EditorBitmap& bitmap;
    UndoBuffer& undo;
    IndexTargets& targets;
    int& startDirection; // kept from one walk to the next: a walk towards its own start keeps it
};

// The section walk: from `a` along the line of a's index towards `b`, giving every pixel passed
// the index `newIndex` and recording it for UNDO (the buffer holds this walk only); `a` itself
// last. Neighbours are tried clockwise from the direction towards b less one step, so the walk
// sets off the way b lies. A walk on a no-VTP section (251) carries on into the LWM line it
// meets. Where the line stops short of the border, a gap of up to 3 pixels to more of the line
// is jumped. The walk ends at b, or with no `b` (the whole-line walk) where the line cannot be
// followed further; it never takes more steps than the bitmap has pixels.
void walkLine(LineWalk walk, Pixel a, std::optional<Pixel> b, int newIndex);

// Where a whole-line walk through `p` starts: the line of p's index (with its no-VTP and node
// pixels) followed once around from p, to the pixel before p on a closed line or to the end of an
// open one; a node point there gives way to the pixel before it.
Pixel precedingPixel(const EditorBitmap& bitmap, Pixel p);

} // namespace varnock
