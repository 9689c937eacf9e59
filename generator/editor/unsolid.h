#pragma once

#include "generator/editor/editor_bitmap.h"
#include "generator/model/reporter.h"

namespace varnock {

// UNSOLID: filled polygons become their outlines. A pixel of index 1 to 249 whose eight
// neighbours all lie in the bitmap and hold its index (or the mark 255 of a pixel already found
// inside) is marked 255; then every 255 becomes background. Records nothing for UNDO.
void unsolid(EditorBitmap& bitmap, Reporter& reporter);

} // namespace varnock
