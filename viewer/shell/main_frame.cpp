/*
 * Builds the main window around the document: it binds the terrain library, reads the stored
 * viewer settings, and wires the map, controls panel, simulator commands and landclass window to
 * menus and context-menu actions. File opens, area loads and landclass edits all end in
 * afterFilesChanged, which fits the view to the first data, refreshes the file rows, re-enables
 * commands and repaints. refreshCommands dereferences actions that buildMenus creates, so it must
 * not run before the menus exist. Start-up messages are queued until the window is first shown,
 * and settings are saved once on close.
 */
#include "viewer/shell/main_frame.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/shell/area_loader.h"
#include "viewer/shell/changed_files.h"
#include "viewer/shell/controls_panel.h"
#include "viewer/shell/coordinates_dialog.h"
#include "viewer/shell/export_dialog.h"
#include "viewer/shell/export_routine.h"
#include "viewer/shell/landclass_grid.h"
#include "viewer/shell/landclass_window.h"
#include "viewer/shell/map_widget.h"
#include "viewer/shell/palette_dialog.h"
#include "viewer/shell/palette_store.h"
#include "viewer/shell/prompts.h"
#include "viewer/shell/simulator_commands.h"
#include "viewer/shell/status_panes.h"
#include "viewer/shell/status_text.h"
#include "viewer/view/map_painter.h"
#include "viewer/view/view_geometry.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

namespace tarnbrook {

namespace {

// The stored folder of the simulator, standing in for its registry key.
constexpr const char* kSimulatorSetting = "Simulator/EXE Path";

// Paths go to the document and the library as local 8-bit bytes.
std::string toBytes(const QString& path) {
    return path.toLocal8Bit().toStdString();
}

} // namespace

CMainFrame::CMainFrame(CTarnbrookDoc& doc, const FrameSetup& setup, QWidget* parent)
    : QMainWindow(parent), doc_(doc), settings_(*setup.settings), prompts_(*setup.prompts) {
    setWindowTitle("Tarnbrook");
    // statusBar() makes the window's status bar if there is none, so the panes always have one.
    status_ = std::make_unique<StatusPanes>(*statusBar());
    // The library is bound before the settings are read, because readViewerConfig is told whether
    // terrain drawing is available.
    bindTerrainLibrary(setup.tmfRenderPath);
    const bool terrain = terrainLibrary_.api() != nullptr;

    config_ = readViewerConfig(settings_, terrain);
    recent_.read(settings_);
    map_ = new MapWidget(doc_, config_.options, this);
    setCentralWidget(map_);
    simulator_ = std::make_unique<SimulatorCommands>(
        doc_, config_.options, prompts_, *map_,
        [this](double latitude, double longitude) { return loadAreaAround(latitude, longitude); });
    map_->view().setHooks(&simulator_->marker());
    // A palette is only loaded when the terrain library gave its interface.
    if (terrain)
        palette_ = loadPalette(settings_, config_.palette, prompts_);
    map_->view().setTerrain(&terrain_);
    doc_.setClientSizePort(&map_->view());
    doc_.setMessagePort(&prompts_);
    doc_.setTmfRender(terrainLibrary_.api());

    controls_ = new ControlsPanel(doc_, config_.options, terrain, this);
    landclass_ = new LandclassWindow(
        doc_, prompts_, [this](const QString& proposed) { return QFileDialog::getSaveFileName(this, "Write", proposed); },
        this);
    // The not-found message is queued only once per settings store: the warning bit is set in the
    // config, which closeEvent writes back.
    if (terrainLibrary_.status() == TmfRenderLibrary::Status::NotFound &&
        (config_.warnings & kWarnedTmfRender) == 0) {
        startMessages_.push_back(kTmfRenderNotFound);
        config_.warnings |= kWarnedTmfRender;
    }
    status_->setText(StatusPanes::kInfoLabel, QString::fromStdString(infoLabel(config_.options.infoType)));
    if (config_.options.trails)
        doc_.StartTrail();

    // refreshCommands at the end uses the copy, fly-to and export actions made here.
    buildMenus();
    connect(controls_, &ControlsPanel::redrawWanted, this, &CMainFrame::redraw);
    connect(controls_, &ControlsPanel::terrainCachesStale, this, [this] { doc_.ResetTerrainCaches(); });
    connect(controls_, &ControlsPanel::paletteWanted, this, &CMainFrame::choosePalette);
    connect(controls_, &ControlsPanel::trailsToggled, this, [this](bool on) {
        if (on)
            doc_.StartTrail();
        else
            doc_.StopTrail();
    });
    connect(controls_, &ControlsPanel::infoTypeChanged, this, [this](int type) {
        status_->setText(StatusPanes::kInfoLabel, QString::fromStdString(infoLabel(type)));
        status_->setText(StatusPanes::kInfo, QString());
    });
    connect(map_, &MapWidget::statusPoint, this, &CMainFrame::showStatusFor);
    connect(map_, &MapWidget::contextMenuWanted, this, &CMainFrame::showContextMenu);
    connect(map_, &MapWidget::filesDropped, this, &CMainFrame::openDropped);
    resize(1000, 700);
    refreshCommands();
    simulator_->findLinks();
}

CMainFrame::~CMainFrame() {
    // Unhooks the simulator marker from the view, since simulator_ is destroyed after this body
    // while the map widget still lives.
    map_->view().setHooks(nullptr);
    // The document outlives the window; it must not call back into the destroyed view.
    doc_.setClientSizePort(nullptr);
    doc_.setMessagePort(nullptr);
    doc_.setTmfRender(nullptr);
}

void CMainFrame::bindTerrainLibrary(const QString& path) {
    // An explicit path is the only one tried.
    if (!path.isEmpty()) {
        terrainLibrary_.load(toBytes(path));
    } else {
        // As Windows does for a library named without a folder: the program's folder first.
        const QString beside = QCoreApplication::applicationDirPath() + "/" + kTmfRenderLibraryName;
        // Falls back to the library's own default load when no copy sits beside the program or
        // that copy fails to load.
        if (!QFileInfo::exists(beside) ||
            terrainLibrary_.load(toBytes(beside)) != TmfRenderLibrary::Status::Loaded)
            terrainLibrary_.load();
    }
    // A bind failure is only reported after the window shows, with the other start-up messages.
    if (terrainLibrary_.status() == TmfRenderLibrary::Status::BindFailed)
        startMessages_.push_back(kTmfRenderBindFailed);
}

QAction* CMainFrame::addCommand(QMenu* menu, const char* name, const char* text) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    // A null menu leaves the action unplaced; showRecentFiles places the exit action later.
    if (menu)
        menu->addAction(action);
    return action;
}

void CMainFrame::buildMenus() {
    fileMenu_ = menuBar()->addMenu("&File");
    QAction* open = addCommand(fileMenu_, "open", "&Open...\tCtrl+O");
    open->setShortcut(QKeySequence("Ctrl+O"));
    connect(open, &QAction::triggered, this, &CMainFrame::openFileDialog);
    QAction* coords = addCommand(fileMenu_, "openByCoords", "Open by Coords...\tCtrl+L");
    coords->setShortcut(QKeySequence("Ctrl+L"));
    connect(coords, &QAction::triggered, this, &CMainFrame::loadByCoordinates);
    QAction* closeAllAction = addCommand(fileMenu_, "closeAll", "&Close All\tCtrl+W");
    closeAllAction->setShortcut(QKeySequence("Ctrl+W"));
    closeAllAction->setStatusTip("Close all open files");
    connect(closeAllAction, &QAction::triggered, this, &CMainFrame::closeAll);
    fileMenu_->addSeparator();
    // Exit is kept out of the menu so showRecentFiles can place it after the recent entries.
    exitAction_ = addCommand(nullptr, "exit", "E&xit");
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    showRecentFiles();
    // The recent list is rebuilt each time the File menu opens, so paths added by openByUser
    // appear.
    connect(fileMenu_, &QMenu::aboutToShow, this, &CMainFrame::showRecentFiles);

    QMenu* edit = menuBar()->addMenu("&Edit");
    // The same action serves the Edit menu and the context menu; buildSimulatorCommands connects
    // it and keeps it in copyCoords_.
    QAction* copy = addCommand(edit, "copyCoords", "Copy Coords\tCtrl+C");
    copy->setShortcuts({QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Insert")});
    QAction* palette = addCommand(edit, "choosePalette", "Choose Palette\tCtrl+P");
    palette->setShortcut(QKeySequence("Ctrl+P"));
    connect(palette, &QAction::triggered, this, &CMainFrame::choosePalette);

    QMenu* fs = menuBar()->addMenu("FS2004");
    buildSimulatorCommands(fs, copy);

    QMenu* exportMenu = menuBar()->addMenu("Export");
    exportBitmap_ = addCommand(exportMenu, "exportBitmap", "Bitmap...");
    connect(exportBitmap_, &QAction::triggered, this, [this] { exportData(ExportMode::Bitmap); });
    exportSource_ = addCommand(exportMenu, "exportSource", "Source...");
    connect(exportSource_, &QAction::triggered, this, [this] { exportData(ExportMode::Source); });
    // Opening the menu refreshes whether there is anything to export.
    connect(exportMenu, &QMenu::aboutToShow, this, &CMainFrame::refreshCommands);

    QMenu* help = menuBar()->addMenu("&Help");
    QAction* about = addCommand(help, "about", "&About Tarnbrook...");
    connect(about, &QAction::triggered, this, &CMainFrame::showAbout);

    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName("contextMenu");
    contextMenu_->addAction(copy);
    QAction* heading = addCommand(contextMenu_, "setHdg", "Set HDG");
    heading->setStatusTip("Set HDG indicator to fly to current location");
    connect(heading, &QAction::triggered, this,
            [this] { simulator_->setHeadingTowards(map_->view().lastPoint()); });
    QAction* place = addCommand(contextMenu_, "placeHere", "Place here");
    connect(place, &QAction::triggered, this, [this] { simulator_->flyTo(map_->view().lastPoint()); });
    QAction* nav = addCommand(contextMenu_, "setNav", "Set NAV");
    nav->setStatusTip("Set radio to this beacon");
    connect(nav, &QAction::triggered, this, [this] { simulator_->setNav(map_->view().lastPoint()); });
    // The NAV entry's text and state depend on what lies under the last pointed-at pixel, so they
    // are recomputed before each showing.
    connect(contextMenu_, &QMenu::aboutToShow, this, [this, nav] {
        const auto [text, enabled] = simulator_->navCommandAt(map_->view().lastPoint());
        nav->setText(text);
        nav->setEnabled(enabled);
        refreshCommands();
    });
    QAction* area = addCommand(contextMenu_, "loadThisArea", "Load this area");
    connect(area, &QAction::triggered, this, [this] {
        const QPoint at = map_->view().lastPoint();
        // The pixel's y gives the latitude and its x the longitude.
        loadAreaAround(doc_.PixelToLatitude(at.y()), doc_.PixelToLongitude(at.x()));
    });
    QAction* landclass = addCommand(contextMenu_, "editLandclass", "Edit Landclass");
    connect(landclass, &QAction::triggered, this, [this] {
        const QPoint at = map_->view().lastPoint();
        editLandclassAt(doc_.PixelToLatitude(at.y()), doc_.PixelToLongitude(at.x()));
    });
}

void CMainFrame::buildSimulatorCommands(QMenu* fs, QAction* copy) {
    copyCoords_ = copy;
    connect(copy, &QAction::triggered, this, &CMainFrame::copyCoords);
    flyTo_ = addCommand(fs, "flyTo", "Fly &To...\tEnd");
    connect(flyTo_, &QAction::triggered, this,
            [this] { simulator_->flyTo(QPoint(map_->width() / 2, map_->height() / 2)); });
    QAction* follow = addCommand(fs, "follow", "Follow");
    follow->setCheckable(true);
    // Both directions are connected so the check mark follows changes that the simulator commands
    // make themselves.
    connect(follow, &QAction::triggered, simulator_.get(), &SimulatorCommands::setFollowing);
    connect(simulator_.get(), &SimulatorCommands::followingChanged, follow, &QAction::setChecked);
    connect(fs, &QMenu::aboutToShow, this, &CMainFrame::refreshCommands);
    connect(map_, &MapWidget::simulatorRequest, this, [this](ViewResponse::Request request, const QPoint& at) {
        switch (request) {
        case ViewResponse::Request::FlyTo: simulator_->flyTo(at); break;
        case ViewResponse::Request::Follow: simulator_->followStep(); break;
        case ViewResponse::Request::Heading: simulator_->setHeadingTowards(at); break;
        // Other view requests are ignored here.
        default: break;
        }
    });
}

void CMainFrame::copyCoords() {
    // The shortcut can fire without a menu opening, so the enabled state is refreshed before it is
    // checked.
    refreshCommands();
    if (!copyCoords_->isEnabled())
        return;
    // Copies the status bar's latitude and longitude joined by a comma and a space.
    QGuiApplication::clipboard()->setText(status_->text(StatusPanes::kLatitude) + ", " +
                                          status_->text(StatusPanes::kLongitude));
}

void CMainFrame::showRecentFiles() {
    for (QAction* action : recentActions_) {
        fileMenu_->removeAction(action);
        // Removed actions are deleted through the event loop rather than at once.
        action->deleteLater();
    }
    recentActions_.clear();
    // Exit is taken off and added back at the end so it stays below the recent entries and their
    // separator.
    fileMenu_->removeAction(exitAction_);
    if (recent_.paths().isEmpty()) {
        // With no recent paths, one disabled placeholder keeps the section visible.
        QAction* none = addCommand(fileMenu_, "recentFile", "Recent File");
        none->setEnabled(false);
        recentActions_.append(none);
    }
    for (int i = 0; i < recent_.paths().size(); ++i) {
        const QString path = recent_.paths()[i];
        // Entries are numbered from 1 behind an ampersand, so each number is the entry's keyboard
        // accelerator.
        QAction* action =
            addCommand(fileMenu_, "recentFile", qPrintable(QString("&%1 %2").arg(i + 1).arg(path)));
        connect(action, &QAction::triggered, this, [this, path] {
            openByUser(path);
            afterFilesChanged();
        });
        recentActions_.append(action);
    }
    // The separator is listed too, so the next rebuild removes it with the entries.
    recentActions_.append(fileMenu_->addSeparator());
    fileMenu_->addAction(exitAction_);
}

void CMainFrame::showContextMenu(const QPoint& point) {
    contextMenu_->popup(map_->mapToGlobal(point));
}

void CMainFrame::openQuietly(const QStringList& paths) {
    for (const QString& path : paths)
        doc_.OpenTerrainFile(toBytes(path), true, false);
    afterFilesChanged();
}

int CMainFrame::openByUser(const QString& path) {
    const int sections = doc_.OpenTerrainFile(toBytes(path), false, false);
    // Only a file that gave at least one section joins the recent list. Callers run
    // afterFilesChanged themselves, so several dropped files update the view once.
    if (sections > 0)
        recent_.add(path);
    return sections;
}

void CMainFrame::openDropped(const QStringList& paths) {
    for (const QString& path : paths)
        openByUser(path);
    afterFilesChanged();
}

void CMainFrame::openFileDialog() {
    const QString path = QFileDialog::getOpenFileName(this, "Open");
    if (path.isEmpty())
        return;
    openByUser(path);
    afterFilesChanged();
}

void CMainFrame::closeAll() {
    doc_.ClearSections();
    doc_.fileList().clear();
    // The window's grid list stores indexes of the class sections just cleared, so it is emptied
    // with them.
    landclass_->grids().clear();
    afterFilesChanged();
}

bool CMainFrame::loadAreaAround(double latitude, double longitude) {
    SceneryContext context{doc_, prompts_,
                           simulatorFolder(toBytes(settings_.value(kSimulatorSetting).toString())),
                           config_.warnings};
    // The value 4 in the terrain flags decides whether loadArea also takes landclass.
    const bool landclass = (config_.options.terrainFlags() & 4) != 0;
    const bool loaded = loadArea(context, latitude, longitude, landclass);
    // The view only changes when loadArea reports success; the result also answers the simulator
    // commands' callback.
    if (loaded)
        afterFilesChanged();
    return loaded;
}

void CMainFrame::loadByCoordinates() {
    // The dialog starts from the coordinates shown in the status bar.
    CoordinatesDialog dialog(prompts_, status_->text(StatusPanes::kLatitude),
                             status_->text(StatusPanes::kLongitude), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Asked after the coordinates are accepted; declining keeps the open files and adds the area
    // to them.
    if (prompts_.askYesNo("Dialog", "Close all existing files?"))
        closeAll();
    loadAreaAround(dialog.latitude(), dialog.longitude());
}

void CMainFrame::checkChangedFiles() {
    // The question box takes the activation away and gives it back: ask only once at a time.
    if (checkingFiles_)
        return;
    checkingFiles_ = true;
    if (reloadChangedFiles(doc_, prompts_))
        afterFilesChanged();
    // The flag is cleared after reloading, whether or not anything changed.
    checkingFiles_ = false;
}

void CMainFrame::showStatusFor(const QPoint& point) {
    const std::optional<StatusTexts> texts =
        statusTextsAt(doc_, point.x(), point.y(), config_.options.minutes);
    // When no texts come back, the panes keep what they last showed.
    if (!texts)
        return;
    status_->show(*texts);
    status_->setText(StatusPanes::kInfo,
                     QString::fromStdString(map_->view().infoImage().readout(point.x(), point.y())));
}

void CMainFrame::exportData(ExportMode mode) {
    refreshCommands();
    // Both export modes are gated by the bitmap action, which refreshCommands enables only when
    // m_lwmSections or m_vtpSections holds sections.
    if (!exportBitmap_->isEnabled())
        return;
    ExportDialog::Cells cells;
    cells.all = documentCells(doc_);
    const double s = scaleOf(doc_);
    // The centre pixel is turned into map units by dividing by the scale and removing the pan,
    // then into a cell number counted from the document's lowest cell.
    cells.centreX = truncToInt32((map_->width() / 2 / s - doc_.m_panX) / kUnitsPerCell + doc_.m_minCellX);
    cells.centreY = truncToInt32((map_->height() / 2 / s - doc_.m_panY) / kUnitsPerCell + doc_.m_minCellY);
    // The painter, the context and the dialog's callback refer to each other by reference; all
    // live until exec returns, which blocks.
    MapPainter painter(doc_, config_.options);
    painter.setTerrain(&terrain_);
    painter.setExporting(true);
    ExportContext context{doc_, config_.options, prompts_,
                          [&painter](QPainter& p, const QSize& surface) { painter.paint(p, surface); }};
    ExportDialog dialog(
        defaultExportRequest(doc_, mode), cells, prompts_,
        [&context](const ExportRequest& request) {
            const ExportOutcome outcome = runExport(context, request);
            return std::make_pair(outcome.completed, outcome.cells);
        },
        this);
    dialog.exec();
}

void CMainFrame::showAbout() {
    AboutDialog about(simulator_->detected(), this);
    about.exec();
}

void CMainFrame::choosePalette() {
    PaletteDialog dialog(paletteNames(settings_), config_.palette, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    config_.palette = dialog.selection();
    palette_ = loadPalette(settings_, config_.palette, prompts_);
    // Terrain caches are reset so terrain is drawn again with the new palette.
    doc_.ResetTerrainCaches();
    redraw();
}

void CMainFrame::editLandclassAt(double latitude, double longitude) {
    const std::optional<LandclassArea> area = landclassAreaAt(latitude, longitude);
    if (!area) {
        prompts_.showInfo("Landclass error", "Location is out of bounds");
        return;
    }
    // Shown first; then the new grid is appended to the document and listed by its section index.
    landclass_->show();
    landclass_->addGrid(addLandclassGrid(doc_, *area));
    // Caches are reset so the new grid appears in the next drawing, and afterFilesChanged fits the
    // view if it is the first data.
    doc_.ResetTerrainCaches();
    afterFilesChanged();
}

void CMainFrame::afterFilesChanged() {
    // The first files of an empty document are shown whole wherever the view stood; later files
    // leave the user's view alone.
    const bool data = !doc_.m_lwmSections.empty() || !doc_.m_vtpSections.empty() ||
                      !doc_.m_tmfElevationSections.empty() || !doc_.m_tmfClassSections.empty();
    if (data && !hadMapData_)
        fitPending_ = true;
    hadMapData_ = data;
    // A hidden map cannot fit, so the pending fit waits for showEvent.
    if (fitPending_ && map_->isVisible()) {
        fitPending_ = false;
        map_->fitAll();
    }
    controls_->showFileRows();
    refreshCommands();
    redraw();
}

void CMainFrame::refreshCommands() {
    // Export needs sections in m_lwmSections or m_vtpSections; copying and Fly To need any loaded
    // data, terrain grids included.
    const bool data = !doc_.m_lwmSections.empty() || !doc_.m_vtpSections.empty();
    exportBitmap_->setEnabled(data);
    exportSource_->setEnabled(data);
    const bool terrain = data || !doc_.m_tmfElevationSections.empty() || !doc_.m_tmfClassSections.empty();
    copyCoords_->setEnabled(terrain);
    flyTo_->setEnabled(terrain);
}

void CMainFrame::redraw() {
    map_->view().clearMarkerOnly();
    map_->update();
}

bool CMainFrame::event(QEvent* event) {
    // Each activation checks the open files through reloadChangedFiles.
    if (event->type() == QEvent::WindowActivate)
        checkChangedFiles();
    return QMainWindow::event(event);
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Messages of the start-up wait for the window, so they stand over it rather than alone on
    // the desktop before anything else is there.
    if (!startMessages_.empty())
        QTimer::singleShot(0, this, [this] {
            const std::vector<std::string> messages = std::move(startMessages_);
            // A moved-from vector's state is unspecified, so it is cleared; a later show then
            // finds nothing to repeat.
            startMessages_.clear();
            for (const std::string& text : messages)
                prompts_.showError(text);
        });
    // Picks up a fit that afterFilesChanged deferred while the map was hidden.
    if (fitPending_) {
        fitPending_ = false;
        map_->fitAll();
    }
    if (panelPlaced_)
        return;
    panelPlaced_ = true;
    // The panel floats beside the main window's right edge where the screen allows, else over it.
    controls_->adjustSize();
    QPoint at = frameGeometry().topRight() + QPoint(8, 0);
    if (const QScreen* screen = this->screen();
        screen && at.x() + controls_->width() > screen->availableGeometry().right())
        at = geometry().topRight() - QPoint(controls_->width() + 16, -40);
    controls_->move(at);
    controls_->show();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Settings are written and the document cleared only on the first close event; every close is
    // accepted.
    if (!closed_) {
        closed_ = true;
        // Saving the config also stores the warning bits, so a once-only warning stays shown only
        // once.
        writeViewerConfig(settings_, config_);
        recent_.write(settings_);
        settings_.sync();
        doc_.ClearSections();
        simulator_->shutdown();
    }
    event->accept();
}

} // namespace tarnbrook
