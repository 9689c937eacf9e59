#pragma once

#include "generator/editor/editor_bitmap.h"
#include "generator/mapfiles/editor_image.h"

namespace varnock {

// The editor bitmap is the one the program keeps; an import works on an EditorImage made from it
// and the result is turned back into the editor bitmap.

// The editor bitmap's pixels and palette, for MERGE to draw on.
EditorImage editorImageOf(const EditorBitmap& bitmap);

// The editor bitmap after an import into `image`. When the import gave the image the blank
// template's header and palette, the bitmap is saved in that layout (pixels from byte 1078, bottom
// row first). Without a template a merged bitmap keeps the file it had (`before`), and a new one
// has none, so SAVE refuses it rather than writing a file without a header.
EditorBitmap editorBitmapOf(const EditorImage& image, bool templateApplied, bool merged, const EditorBitmap& before);

} // namespace varnock
