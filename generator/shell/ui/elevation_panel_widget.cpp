#include "generator/shell/ui/elevation_panel_widget.h"

#include "generator/shell/ui/panel_builder.h"

namespace varnock {

ElevationPanelWidget::ElevationPanelWidget(ElevationBitmapPanel& e, Bindings& bindings, QWidget* parent)
    : ScrolledPanel("panel.Elevation", parent) {
    SettingsPanelBuilder b(content(), bindings, elevationSettings(), e);
    b.heading("Elevation bitmap");
    b.text(e.centreLatitude);
    b.text(e.centreLongitude);
    b.text(e.sizeX);
    b.text(e.sizeY);
    b.text(e.scale);
    b.button("OK", "OK", "Back to the Main panel", [this] { emit closeRequested(); });
}

} // namespace varnock
