#pragma once

#include "generator/shell/project_settings.h"
#include "generator/shell/ui/scrolled_panel.h"

namespace varnock {

class Bindings;

// The buttons of the TERRAIN panel that reach beyond it.
enum class TerrainAction {
    GenerateTerrain,
    Resample,
    Textures,
    TmfMerge,
    Compile,
    MakeScenery,
    PlotTerrain,
    CopyToLc,
    CopyToTm,
    CopyToMain,
    NewLandclass,
    LoadLandclass,
    SaveLandclass,
    MakeLcBitmaps,
    ElevationFromModel,
};

// The TERRAIN panel: the terrain project's folders and boxes, the terrain mesh and landclass
// steps, and its own RUN FS.
class TerrainPanelWidget : public ScrolledPanel {
    Q_OBJECT
public:
    TerrainPanelWidget(TerrainPanel& panel, Bindings& bindings, QWidget* parent = nullptr);

signals:
    // RUN FS at the panel's LATITUDE and LONGITUDE.
    void runFsRequested(double latitude, double longitude);
    void actionRequested(varnock::TerrainAction action);
};

} // namespace varnock
