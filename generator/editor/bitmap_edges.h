#pragma once

#include "generator/editor/editor_bitmap.h"
#include "generator/editor/undo_buffer.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/reporter.h"

#include <string>
#include <string_view>

namespace varnock {

// The record BITMAP EDGES gives colour index 251.
inline constexpr std::string_view kEdgesNoVtpRecord =
    "1050,  water, both, 100, 0, 3, 8, 0,  0,  ***** no VTP *****";

// BITMAP EDGES: closes the polygons the border cuts off. The border is walked clockwise from the
// top left pixel (the two bottom corners are not visited); an inside flag, set at the start when
// that pixel lies in water, flips at every shoreline the walk enters, and every pixel passed while
// it is set becomes 251 (recorded for UNDO). Then the edge corner pass runs, 251 gets its record
// and the NO VTP colour, in the file's palette too.
void bitmapEdges(EditorBitmap& bitmap, UndoBuffer& undo, LineTypeTable& table, bool pixelZeroWater,
                 const std::string& noVtpColour, Reporter& reporter);

} // namespace varnock
