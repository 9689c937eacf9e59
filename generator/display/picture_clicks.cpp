/*
 * Turns picture clicks into a status-line line-type row or a new bitmap offset; offsets pass
 * through saturatedInt, so any input stops at the ends of the int range.
 */
#include "generator/display/picture_clicks.h"

#include "generator/display/picture_geometry.h"
#include "generator/display/view_settings.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/linetypes/polygon_records.h"
#include "generator/model/map_point_store.h"
#include "generator/model/number_format.h"

namespace varnock {

std::optional<int> clickedLineTypeRow(const MapPointStore& store, int i) {
    const std::optional<int> recordRow = polygonRecordRow(store, polygonStartOf(store, i));
    // Without a polygon record the next entry's type is used; after the last entry held, -1 leads
    // to nothing.
    const int row = recordRow ? *recordRow : (store.holds(i + 1) ? store.type[std::size_t(i + 1)] : -1);
    if (row < 0 || row >= LineTypeTable::kRows)
        return std::nullopt;
    return row;
}

void dragBitmapTo(ViewSettings& view, PicturePosition mouse) {
    // Adds the mouse's distance to the drag target: offset 100 and mouse x 8000.4 give 100 +
    // R(99.6) = 200.
    view.bitmapOffsetX = saturatedInt(view.bitmapOffsetX + R(kDragTargetX - mouse.x));
    view.bitmapOffsetY = saturatedInt(view.bitmapOffsetY + R(kDragTargetY - mouse.y));
}

// The numbers come from a line of the diagnostics list, which may hold any number at all.
void jumpToDiagnosticsTarget(ViewSettings& view, const std::array<double, 4>& target) {
    // Sets the offset outright instead of adding: pixel size 3 and target x 100 give 8100 - 300 =
    // 7800.
    view.bitmapOffsetX = saturatedInt(R(kJumpTargetX - view.pixelSize * target[0]));
    view.bitmapOffsetY = saturatedInt(R(kJumpTargetY - view.pixelSize * target[1]));
}

} // namespace varnock
