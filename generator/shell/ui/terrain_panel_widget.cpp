#include "generator/shell/ui/terrain_panel_widget.h"

#include "generator/shell/ui/panel_builder.h"
#include "generator/shell/writer_operations.h"

namespace varnock {

TerrainPanelWidget::TerrainPanelWidget(TerrainPanel& t, Bindings& bindings, QWidget* parent)
    : ScrolledPanel("panel.Terrain", parent) {
    SettingsPanelBuilder b(content(), bindings, terrainSettings(), t);
    b.heading("TERRAIN");
    b.text(t.projectName);
    b.text(t.workingFolder);
    b.text(t.sceneryBglPath);
    b.text(t.sceneryPath);
    b.text(t.lod);
    for (std::string& box : t.boxes)
        b.text(box);
    b.check(t.copyToFs);
    b.check(t.tmOnly);
    b.check(t.lcOnly);
    b.button("RUNFS", "RUN FS", "Start Flight Simulator flight at the latitude and longitude above",
             [this, &t] {
                 const auto [latitude, longitude] = terrainRunFsPosition(t);
                 emit runFsRequested(latitude, longitude);
             });
}

} // namespace varnock
