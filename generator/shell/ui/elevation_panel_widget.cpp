/*
 * Builds the elevation-bitmap panel with SettingsPanelBuilder, which binds each text box to its
 * ElevationBitmapPanel field through Bindings. The four buttons change nothing themselves. They
 * only emit signals, and the window or the terrain actions then copy values from the Main panel or
 * the terrain mesh, restore the earlier values, or return to Main.
 */
#include "generator/shell/ui/elevation_panel_widget.h"

#include "generator/shell/ui/panel_builder.h"

namespace varnock {

ElevationPanelWidget::ElevationPanelWidget(ElevationBitmapPanel& e, Bindings& bindings, QWidget* parent)
    : ScrolledPanel("panel.Elevation", parent) {
    SettingsPanelBuilder b(content(), bindings, elevationSettings(), e);
    b.heading("ELEVATION BITMAP");
    b.heading("SETTINGS");
    b.text(e.centreLatitude);
    b.text(e.centreLongitude);
    b.text(e.sizeX);
    b.text(e.sizeY);
    b.text(e.scale);
    b.button("FROMMAIN", "FROM MAIN", "The Main panel's centre and size", [this] { emit fromMainRequested(); });
    b.button("FROMTERRAIN", "FROM TERRAIN", "The terrain mesh's bounds and SCALE x 255",
             [this] { emit fromTerrainRequested(); });
    b.button("OK", "OK", "Back to the Main panel", [this] { emit closeRequested(); });
    b.button("CANCEL", "CANCEL", "Back to the Main panel with the values from before", [this] { emit cancelRequested(); });
}

} // namespace varnock
