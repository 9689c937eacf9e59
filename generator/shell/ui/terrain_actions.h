#pragma once

#include "generator/display/canvas.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/ui/terrain_panel_widget.h"
#include "generator/writers/process_runner.h"

#include <QObject>
#include <QThread>

#include <functional>

namespace varnock {

class ElevationPanelWidget;
class ToolsPanelWidget;

// The terrain buttons of the TERRAIN, Tools and elevation-bitmap panels, run on the window's
// state. The window lends what reaches beyond the state: its runner, reporter and picture, and
// the redraws and panel switches.
class TerrainActions : public QObject {
    Q_OBJECT
public:
    struct Window {
        std::function<ProcessRunner&()> runner;
        std::function<void()> redraw;          // the current view
        std::function<void()> showBitmapView;  // switch to the bitmap view and redraw
        std::function<void()> pictureChanged;  // something was drawn onto the canvas
        std::function<void()> refreshControls; // panel values changed under the controls
        std::function<void()> showMainPanel;
        std::function<void(const std::function<void()>&)> busy;
    };

    TerrainActions(GeneratorState& state, Reporter& reporter, Canvas& canvas, Window window, QObject* parent = nullptr);

    void connectPanels(TerrainPanelWidget& terrain, ToolsPanelWidget& tools, ElevationPanelWidget& elevation);

    void run(TerrainAction action);
    // Main panel SET: the elevation-bitmap panel's values as they are now, for CANCEL.
    void rememberElevation();
    // A click on the bitmap view at a geographic point while a landclass is loaded.
    void landclassClicked(double latitude, double longitude, const std::string& statusLine);

private:
    GeneratorState& state_;
    Reporter& reporter_;
    Canvas& canvas_;
    Window window_;
    ElevationBitmapPanel remembered_;
};

} // namespace varnock
