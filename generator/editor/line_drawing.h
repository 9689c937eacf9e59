#pragma once

#include "generator/editor/editor_bitmap.h"
#include "generator/editor/undo_buffer.h"
#include "generator/tracing/trace_context.h"

namespace varnock {

// LINES: a straight line of `index` from `from` to `to`, one pixel per row when it is steeper
// than 45 degrees and one per column otherwise, both ends included. Every pixel set is recorded
// for UNDO (the buffer holds this line only). Nothing happens when an end lies outside the bitmap
// or both ends are the same pixel.
void drawEditorLine(EditorBitmap& bitmap, UndoBuffer& undo, Pixel from, Pixel to, int index);

} // namespace varnock
