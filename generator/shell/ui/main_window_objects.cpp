// The main window's side of the Objects panel: UPDATE POLY on the selected point, WRITE FILES
// with the placed objects marked on the map, CALL AIRPORT.
#include "generator/shell/ui/main_window.h"

#include "generator/display/map_view.h"
#include "generator/objects/static_placement.h"
#include "generator/shell/objects_commands.h"
#include "generator/shell/ui/objects_panel_widget.h"
#include "generator/shell/ui/picture_widget.h"
#include "generator/shell/ui/point_boxes.h"
#include "generator/shell/ui/window_reporter.h"

namespace varnock {

void MainWindow::wireObjects(ObjectsPanelWidget* panel) {
    objectsPanel_ = panel;
    connect(panel, &ObjectsPanelWidget::updatePolyRequested, this, [this] {
        updatePoly(objectsPanel_->panelState(), state_.store, pointBoxes_->index(),
                   state_.lists.objectAssignments);
    });
    connect(panel, &ObjectsPanelWidget::writeFilesRequested, this, [this] {
        busy([this] {
            const ObjectPassResult r =
                writeObjectsCommand(state_, objectsPanel_->boxes(), *runner_, *reporter_);
            bindings_.refresh(); // the tiled write empties the READ-IN BOX
            if (display_.mode != ViewMode::Map)
                return;
            const MapTransform t = MapTransform::of(state_.settings.view);
            for (const ObjectMark& m : r.marks)
                canvas_.point(t.pictureX(m.x), t.pictureY(m.y), {255, 0, 0}, kObjectMarkPenWidth);
            picture_->update();
        });
    });
    connect(panel, &ObjectsPanelWidget::callAirportRequested, this,
            [this] { callAirportCommand(state_, false, *runner_, *reporter_); });
}

// A line double-clicked on the map: the Objects panel shows its colour index's assignment.
void MainWindow::showObjectAssignment(int entry) {
    if (!state_.store.holds(entry))
        return;
    const int type = state_.store.type[std::size_t(entry)];
    if (type >= 0 && type < int(state_.lists.objectAssignments.size()))
        objectsPanel_->showAssignment(state_.lists.objectAssignments[std::size_t(type)]);
}

} // namespace varnock
