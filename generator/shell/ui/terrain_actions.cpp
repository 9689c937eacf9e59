/*
 * Carries out the terrain, landclass and elevation actions on the shared GeneratorState. Panel
 * widgets only emit requests: connectPanels wires them here, and run sends each TerrainAction to
 * its terrain command. Long jobs go through the window's busy callback. After each change the
 * window is asked to redraw, refresh its controls, show the main panel or note a picture change,
 * as that action needs. remembered_ holds a copy of the elevation-bitmap settings so CANCEL can
 * restore them.
 */
#include "generator/shell/ui/terrain_actions.h"

#include "generator/model/native_path.h"
#include "generator/shell/elevation_from_command.h"
#include "generator/shell/terrain_commands.h"
#include "generator/shell/ui/elevation_panel_widget.h"
#include "generator/shell/ui/tools_panel_widget.h"
#include "generator/terrain/elevation_mesh.h"
#include "generator/terrain/landclass.h"
#include "generator/terrain/landclass_scenery.h"

#include <QFileDialog>

namespace varnock {

// remembered_ starts as the elevation settings at construction, so a CANCEL before any
// rememberElevation restores those values.
TerrainActions::TerrainActions(GeneratorState& state, Reporter& reporter, Canvas& canvas, Window window,
                               QObject* parent)
    : QObject(parent), state_(state), reporter_(reporter), canvas_(canvas), window_(std::move(window)),
      remembered_(state.settings.elevation) {}

void TerrainActions::connectPanels(TerrainPanelWidget& terrain, ToolsPanelWidget& tools,
                                   ElevationPanelWidget& elevation) {
    connect(&terrain, &TerrainPanelWidget::actionRequested, this, &TerrainActions::run);
    // These handlers change settings values under the widgets, so refreshControls follows each one
    // to make the boxes show the new values.
    connect(&tools, &ToolsPanelWidget::readTsTextRequested, this, [this] {
        readTsTextCommand(state_.settings, reporter_);
        window_.refreshControls();
    });
    connect(&tools, &ToolsPanelWidget::setMainRequested, this, [this] {
        copyToolsToMain(state_.settings.tools, state_.settings.main);
        window_.refreshControls();
    });
    // CANCEL restores the copy from the last rememberElevation, refreshes the boxes, returns to
    // the main panel and redraws.
    connect(&elevation, &ElevationPanelWidget::cancelRequested, this, [this] {
        state_.settings.elevation = remembered_;
        window_.refreshControls();
        window_.showMainPanel();
        window_.redraw();
    });
    connect(&elevation, &ElevationPanelWidget::closeRequested, this, [this] { window_.redraw(); });
    connect(&elevation, &ElevationPanelWidget::fromMainRequested, this, [this] {
        elevationFromMain(state_.settings.main, state_.settings.elevation);
        window_.refreshControls();
    });
    connect(&elevation, &ElevationPanelWidget::fromTerrainRequested, this, [this] {
        elevationFromTerrain(state_.settings.terrain, state_.settings.elevation);
        window_.refreshControls();
    });
}

void TerrainActions::rememberElevation() {
    remembered_ = state_.settings.elevation;
}

void TerrainActions::run(TerrainAction action) {
    // The job is built from the settings once, before the switch, so each case works from the
    // settings as they stood when the button was pressed.
    const TerrainJob job = terrainJob(state_.settings);
    // The pause waits in 10 ms steps and pumps events before each one. For example, 25 ms gives
    // three steps, about 30 ms, and 0 or a negative value does not wait at all.
    const TerrainHooks hooks{window_.redraw, [](int ms, Reporter& r) {
                                 // The pause before the resampler, with the window kept live.
                                 for (int waited = 0; waited < ms; waited += 10) {
                                     r.pumpEvents();
                                     QThread::msleep(10);
                                 }
                             }};
    ProcessRunner& runner = window_.runner();
    TerrainPanel& t = state_.settings.terrain;
    switch (action) {
    case TerrainAction::GenerateTerrain:
        window_.busy([&] { generateTerrain(job, state_.elevationGrid, reporter_, hooks); });
        break;
    case TerrainAction::Resample:
        window_.busy([&] { resampleTerrain(job, state_.elevationGrid, runner, reporter_, hooks); });
        break;
    case TerrainAction::Textures:
        window_.busy([&] { makeTextures(job, runner, reporter_, hooks); });
        break;
    case TerrainAction::TmfMerge:
        window_.busy([&] { mergeTmf(job, runner, reporter_, hooks); });
        break;
    case TerrainAction::Compile:
        window_.busy([&] { compileScenery(job, runner, reporter_, hooks); });
        break;
    case TerrainAction::MakeScenery:
        window_.busy([&] { makeScenery(job, state_.elevationGrid, runner, reporter_, hooks); });
        break;
    case TerrainAction::ElevationFromModel: {
        // The dialog opens in the working folder. Cancelling it returns an empty name, and nothing
        // is run.
        const QString file = QFileDialog::getOpenFileName(nullptr, "Choose the elevation model",
                                                          QString::fromStdString(nativePath(state_.settings.main.workingFolder).string()));
        if (!file.isEmpty())
            window_.busy([&] { elevationFromCommand(state_, reporter_, file.toStdString()); });
        break;
    }
    // Drawing is done straight onto the canvas, so the window gets pictureChanged rather than a
    // redraw of the current view.
    case TerrainAction::PlotTerrain:
        plotTerrain(canvas_, state_.elevationGrid);
        window_.pictureChanged();
        break;
    case TerrainAction::CopyToLc:
        copyMeshToLandclass(t);
        window_.refreshControls();
        break;
    case TerrainAction::CopyToTm:
        copyLandclassToMesh(t);
        window_.refreshControls();
        break;
    case TerrainAction::CopyToMain:
        copyLandclassToMain(t, state_.settings.main);
        window_.refreshControls();
        break;
    // The view is redrawn only when the command reports that a landclass was made.
    case TerrainAction::NewLandclass:
        if (newLandclassCommand(landclassBounds(t), state_.landclass, reporter_))
            window_.redraw();
        break;
    case TerrainAction::LoadLandclass:
        // The bitmap view is shown before loading, so the following redraw shows the landclass on
        // that view.
        window_.showBitmapView();
        if (loadLandclassCommand(job, state_.landclass, reporter_))
            window_.redraw();
        break;
    case TerrainAction::SaveLandclass:
        saveLandclassCommand(job, state_.landclass, reporter_);
        break;
    // Uses the simulator path and working folder from the main settings, not the terrain job.
    case TerrainAction::MakeLcBitmaps:
        window_.busy([&] {
            makeLandclassBitmaps(state_.settings.main.flightSimulatorPath, state_.settings.main.workingFolder, runner,
                                 reporter_);
        });
        break;
    }
}

// Paint results need a full redraw, and a preview has already been drawn onto the canvas. Any
// other result leaves the picture as it is.
void TerrainActions::landclassClicked(double latitude, double longitude, const std::string& statusLine) {
    const LandclassClick result = clickLandclass(state_.landclass, landclassBounds(state_.settings.terrain), latitude,
                                                 longitude, landclassBrush(state_.settings.terrain), canvas_,
                                                 statusLine, reporter_);
    if (result == LandclassClick::Painted)
        window_.redraw();
    else if (result == LandclassClick::Previewed)
        window_.pictureChanged();
}

} // namespace varnock
