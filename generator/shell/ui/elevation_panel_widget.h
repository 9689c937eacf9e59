#pragma once

#include "generator/shell/project_settings.h"
#include "generator/shell/ui/scrolled_panel.h"

namespace varnock {

class Bindings;

// The elevation-bitmap panel: where the elevation bitmap lies and the elevation of grey 255.
class ElevationPanelWidget : public ScrolledPanel {
    Q_OBJECT
public:
    ElevationPanelWidget(ElevationBitmapPanel& panel, Bindings& bindings, QWidget* parent = nullptr);

signals:
    void closeRequested();  // OK
    void cancelRequested(); // CANCEL: the values from before SET come back first
    void fromMainRequested();
    void fromTerrainRequested();
};

} // namespace varnock
