#pragma once

#include "viewer/reader/tmf_render_library.h"
#include "viewer/shell/about_dialog.h"
#include "viewer/shell/export_request.h"
#include "viewer/shell/recent_files.h"
#include "viewer/shell/viewer_config.h"
#include "viewer/view/terrain_painter.h"

#include <QMainWindow>

#include <memory>
#include <string>
#include <vector>

class QMenu;
class QSettings;

namespace tarnbrook {

class CTarnbrookDoc;
class ControlsPanel;
class LandclassWindow;
class MapWidget;
class Prompts;
class SimulatorCommands;
class StatusPanes;

// What the main window is built from: where its settings live, where its boxes go, and where the
// terrain library is looked for (empty: beside the program, then the system's library search).
struct FrameSetup {
    QSettings* settings = nullptr;
    Prompts* prompts = nullptr;
    QString tmfRenderPath;
};

// The viewer's main window: the map, the menus, the status bar and the controls panel around the
// one document. It reads the stored configuration when created and writes it when closed.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    CMainFrame(CTarnbrookDoc& doc, const FrameSetup& setup, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The command line: every path opened without any message.
    void openQuietly(const QStringList& paths);
    // File/Open, a recent file or a dropped file: opened with the reader's message on failure.
    int openByUser(const QString& path);
    // Dropped files, in the order given.
    void openDropped(const QStringList& paths);
    void closeAll();
    // Loads the simulator's scenery around a position, as "Load this area", the coordinates
    // dialog and following do; true when anything was loaded.
    bool loadAreaAround(double latitude, double longitude);
    // Asks about every loaded file changed on disk since it was read; runs on every activation.
    void checkChangedFiles();
    // The status panes for a point of the map.
    void showStatusFor(const QPoint& point);

    // The commands that open dialogs.
    void openFileDialog();
    void loadByCoordinates();
    void exportData(ExportMode mode);
    void showAbout();
    // "Choose Palette" and the controls panel's "?": picks the terrain palette and redraws.
    void choosePalette();
    // "Edit Landclass": a landclass grid for the area at the position, shown in the window.
    void editLandclassAt(double latitude, double longitude);
    LandclassWindow& landclassWindow() { return *landclass_; }

    ControlsPanel& controls() { return *controls_; }
    StatusPanes& statusPanes() { return *status_; }
    MapWidget& map() { return *map_; }
    SimulatorCommands& simulator() { return *simulator_; }
    const ViewerConfig& config() const { return config_; }
    const RecentFiles& recentFiles() const { return recent_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void bindTerrainLibrary(const QString& path);
    void buildMenus();
    QAction* addCommand(QMenu* menu, const char* name, const char* text);
    void showRecentFiles();
    void showContextMenu(const QPoint& point);
    void buildSimulatorCommands(QMenu* fs, QAction* copy);
    void copyCoords();
    void afterFilesChanged();
    void refreshCommands();
    void redraw();

    CTarnbrookDoc& doc_;
    QSettings& settings_;
    Prompts& prompts_;
    ViewerConfig config_;
    TmfRenderLibrary terrainLibrary_;
    Palette palette_; // empty without the terrain library
    TerrainPainter terrain_{&palette_};
    RecentFiles recent_;
    MapWidget* map_ = nullptr;
    std::unique_ptr<SimulatorCommands> simulator_;
    ControlsPanel* controls_ = nullptr;
    LandclassWindow* landclass_ = nullptr;
    std::unique_ptr<StatusPanes> status_;
    QMenu* fileMenu_ = nullptr;
    QMenu* contextMenu_ = nullptr;
    QList<QAction*> recentActions_;
    QAction* exitAction_ = nullptr;
    QAction* exportBitmap_ = nullptr;
    QAction* exportSource_ = nullptr;
    QAction* copyCoords_ = nullptr;
    QAction* flyTo_ = nullptr;
    bool checkingFiles_ = false;
    bool closed_ = false;
    bool panelPlaced_ = false;
    std::vector<std::string> startMessages_; // shown once the window is on the screen
    bool hadMapData_ = false; // the document held map data after the last change of files
    bool fitPending_ = false; // map data arrived in an empty document before the map was shown
};

} // namespace tarnbrook
