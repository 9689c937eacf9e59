/*
 * Ties the Qt shell to the generator's state. The window owns the project state, display state,
 * bindings, canvas, reporter and process runner. It builds the picture area, point boxes,
 * navigation bar, function selector, panel stack and processing chain, and connects their signals
 * to handlers that call the generator functions. Panels and the chain only emit requests; the
 * window runs them, mostly inside busy(), which disables the window and shows the progress bar for
 * the length of the call. Every redraw goes through redraw(), which picks the bitmap or map view
 * from display_.mode. Selecting a point keeps the store's selectedPoint, the point boxes and the
 * map mark in step.
 */
#include "generator/shell/ui/main_window.h"

#include "generator/display/bitmap_clicks.h"
#include "generator/display/bitmap_view.h"
#include "generator/display/diagnostics_jump.h"
#include "generator/display/display_colours.h"
#include "generator/display/map_view.h"
#include "generator/display/navigation.h"
#include "generator/display/picture_clicks.h"
#include "generator/display/point_index.h"
#include "generator/display/point_information.h"
#include "generator/display/view_settings.h"
#include "generator/linetypes/polygon_records.h"
#include "generator/linetypes/unused_line_types.h"
#include "generator/model/bitmap_frame.h"
#include "generator/model/decimal_text.h"
#include "generator/model/map_point_store.h"
#include "generator/model/native_path.h"
#include "generator/model/number_format.h"
#include "generator/shell/bitmap_project_name.h"
#include "generator/shell/info.h"
#include "generator/shell/load_settings.h"
#include "generator/shell/lwm_command.h"
#include "generator/shell/read_in_command.h"
#include "generator/shell/save_settings.h"
#include "generator/shell/settings_file.h"
#include "generator/shell/settings_paths.h"
#include "generator/shell/start_up.h"
#include "generator/shell/ui/editor_panel_widget.h"
#include "generator/shell/ui/elevation_panel_widget.h"
#include "generator/shell/ui/function_selector.h"
#include "generator/shell/ui/line_types_panel_widget.h"
#include "generator/shell/ui/lod8_panel_widget.h"
#include "generator/shell/ui/main_panel_widget.h"
#include "generator/shell/ui/navigation_bar.h"
#include "generator/shell/ui/objects_panel_widget.h"
#include "generator/shell/ui/panel_builder.h"
#include "generator/shell/ui/picture_widget.h"
#include "generator/shell/ui/point_boxes.h"
#include "generator/shell/ui/process_runner_qt.h"
#include "generator/shell/ui/processing_chain.h"
#include "generator/shell/ui/terrain_actions.h"
#include "generator/shell/ui/terrain_panel_widget.h"
#include "generator/shell/ui/tools_panel_widget.h"
#include "generator/shell/ui/window_reporter.h"
#include "generator/shell/vtp_command.h"
#include "generator/writers/auto_run.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStackedWidget>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace varnock {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), runner_(std::make_unique<QtProcessRunner>()) {
    setWindowTitle("Varnock");
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);

    status_ = new QLineEdit(central);
    status_->setObjectName("status");
    status_->setReadOnly(true);
    layout->addWidget(status_);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildPictureArea(), 1);
    pointBoxes_ = new PointBoxes(central);
    left->addWidget(pointBoxes_);
    auto* navigation = new NavigationBar(central);
    left->addWidget(navigation);
    middle->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* selector = new FunctionSelector(central);
    right->addWidget(selector);
    panels_ = new QStackedWidget(central);
    panels_->setObjectName("panels");
    panels_->setMinimumWidth(330);
    right->addWidget(panels_, 1);
    middle->addLayout(right);
    layout->addLayout(middle, 1);
    auto* chain = new ProcessingChain(state_.settings.mainWindow, bindings_, central);
    layout->addWidget(chain);

    // The reporter needs the status box, the diagnostics list and the picture, so it is made only
    // after the layout has created them. It must also come before buildPanels, which hands
    // *reporter_ to TerrainActions.
    reporter_ = std::make_unique<WindowReporter>(*status_, *diagnostics_, canvas_, *picture_);
    buildPanels();
    setCentralWidget(central);
    resize(defaultWindowSize());

    // Panel values are used as stack page indexes, so buildPanels must add the pages in the same
    // order.
    connect(selector, &FunctionSelector::panelChosen, panels_, &QStackedWidget::setCurrentIndex);
    connect(pointBoxes_, &PointBoxes::stepRequested, this,
            [this](int delta) { selectPoint(stepPointIndex(state_.store, pointBoxes_->index(), delta)); });
    connect(pointBoxes_, &PointBoxes::nextPolygonRequested, this, &MainWindow::nextPolygon);
    connect(navigation, &NavigationBar::navigateRequested, this, [this](NavigationButton b) {
        navigate(display_.mode, state_.settings.view, b);
        redraw();
    });
    connect(navigation, &NavigationBar::centreRequested, this, &MainWindow::centreOnSelected);
    connect(navigation, &NavigationBar::saveViewRequested, this,
            [this] { saveView(state_.settings.view, display_); });
    connect(navigation, &NavigationBar::recallViewRequested, this, [this] {
        recallView(display_.mode, state_.settings.view, display_);
        redraw();
    });
    connect(chain, &ProcessingChain::readDataRequested, this, &MainWindow::readData);
    connect(chain, &ProcessingChain::fillRequested, this, &MainWindow::fill);
    // The write results are not used here; the outcome reaches the user through the reporter the
    // commands are given.
    connect(chain, &ProcessingChain::writeLwmRequested, this, [this] { busy([this] { writeLwmSource(); }); });
    connect(chain, &ProcessingChain::writeVtpRequested, this, [this] { busy([this] { writeVtpSource(); }); });
    connect(chain, &ProcessingChain::autoRunRequested, this, &MainWindow::autoRun);
    connect(chain, &ProcessingChain::viewerRequested, this,
            [this] { openViewerCommand(state_, *runner_, *reporter_); });
    connect(chain, &ProcessingChain::runFsRequested, this,
            [this] { runFs(currentLatitude_, currentLongitude_); });
    connect(chain, &ProcessingChain::diagnosticsToggleRequested, this,
            [this] { setDiagnosticsShown(!display_.diagnosticsShown); });
    connect(chain, &ProcessingChain::finishRequested, this, &MainWindow::finish);
}

MainWindow::~MainWindow() = default;

Reporter& MainWindow::reporter() {
    return *reporter_;
}

// Replaces the runner made in the constructor. compileAndCopy, runFs, the viewer and the terrain
// actions' getter all read runner_ when they are called, so a runner set later is used by all of
// them.
void MainWindow::setProcessRunner(std::unique_ptr<ProcessRunner> runner) {
    runner_ = std::move(runner);
}

QWidget* MainWindow::buildPictureArea() {
    picture_ = new PictureWidget(canvas_, this);
    picture_->setObjectName("pic");
    // Only records the position. The press, release and double-click handlers read display_.mouse
    // instead of receiving a position.
    connect(picture_, &PictureWidget::mouseMoved, this, [this](PicturePosition at) { display_.mouse = at; });
    connect(picture_, &PictureWidget::pressed, this, &MainWindow::picturePressed);
    connect(picture_, &PictureWidget::released, this, &MainWindow::pictureReleased);
    connect(picture_, &PictureWidget::doubleClicked, this, &MainWindow::pictureDoubleClicked);
    connect(picture_, &PictureWidget::wheelTurned, this, &MainWindow::wheelZoom);

    // The diagnostics list lies over the picture and is shown on demand.
    diagnostics_ = new QListWidget(picture_);
    diagnostics_->setObjectName("diagnostics");
    diagnostics_->hide();
    connect(diagnostics_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { diagnosticsDoubleClicked(item->text()); });

    progress_ = new QProgressBar(picture_);
    progress_->setObjectName("progress");
    progress_->setRange(0, 0); // the operations say what they do, not how far they are
    progress_->setGeometry(10, 10, 200, 16);
    progress_->hide();
    return picture_;
}

// The panels in the selector's order; each edits its part of the settings and asks the window for
// what reaches beyond it.
void MainWindow::buildPanels() {
    ProjectSettings& s = state_.settings;
    auto* main = new MainPanelWidget(s.main, bindings_);
    connect(main, &MainPanelWidget::browseRequested, this, &MainWindow::browseBitmap);
    connect(main, &MainPanelWidget::elevationPanelRequested, this,
            [this] {
                // The elevation values are remembered before the panel opens, so its CANCEL can
                // put them back. terrainActions_ is created further down, but this runs only on a
                // click, after construction.
                terrainActions_->rememberElevation();
                panels_->setCurrentIndex(FunctionSelector::Elevation);
            });
    connect(main, &MainPanelWidget::readDataRequested, this, &MainWindow::readData);
    connect(main, &MainPanelWidget::loadRequested, this, &MainWindow::loadProjectSettings);
    connect(main, &MainPanelWidget::saveRequested, this, [this] {
        // A save that went well says so and where; a failed one has said why.
        if (saveSettings(state_.settings, state_.lineTypes, state_.lists, SettingsSource::Project, *reporter_))
            reporter_->status(" Settings saved: " +
                              describedPath(settingsFileName(state_.settings.main.projectName, SettingsSource::Project)));
    });
    connect(main, &MainPanelWidget::infoRequested, this, [this] { reporter_->status(infoBanner()); });
    connect(main, &MainPanelWidget::quickDrawChanged, this, &MainWindow::redrawMapIfShown);

    lineTypesPanel_ = new LineTypesPanelWidget(lineTypePanel_, state_.lists.parameterList, bindings_);
    connect(lineTypesPanel_, &LineTypesPanelWidget::useParameterRequested, this, [this] {
        useParameter(lineTypePanel_, state_.lists.parameterList, state_.lineTypes, state_.store,
                     recordDestination(), *reporter_);
    });
    connect(lineTypesPanel_, &LineTypesPanelWidget::updatePolygonRequested, this, [this] {
        updatePolygon(lineTypePanel_, state_.lineTypes, state_.store, recordDestination(), *reporter_);
    });
    connect(lineTypesPanel_, &LineTypesPanelWidget::clearRequested, this, [this] {
        busy([this] { clearUnusedLineTypes(state_.lineTypes, state_.workspace.grid, *reporter_); });
    });
    // NEXT POLY from the panel always steps one polygon forward.
    connect(lineTypesPanel_, &LineTypesPanelWidget::nextPolygonRequested, this, [this] { nextPolygon(1); });

    lod8Panel_ = new Lod8PanelWidget(s.lod8, bindings_);
    auto* objects = new ObjectsPanelWidget(s.objects, state_.lists, bindings_);
    wireObjects(objects);

    auto* tools = new ToolsPanelWidget(s.tools, bindings_);
    connect(tools, &ToolsPanelWidget::gotoXYRequested, this, &MainWindow::gotoXY);
    wireMaps(main, tools);
    // The background bars redraw the view shown, the grid bars the map.
    connect(tools, &ToolsPanelWidget::colourBarChanged, this, [this](int k) {
        if (k < 3)
            redraw();
        else
            redrawMapIfShown();
    });

    auto* terrain = new TerrainPanelWidget(s.terrain, bindings_);
    connect(terrain, &TerrainPanelWidget::runFsRequested, this, &MainWindow::runFs);

    auto* editor = new EditorPanelWidget(s.editor, bindings_);
    connect(editor, &EditorPanelWidget::viewToggleRequested, this, &MainWindow::toggleView);
    connect(editor, &EditorPanelWidget::frameRequested, this, &MainWindow::frameBitmap);
    connect(editor, &EditorPanelWidget::gotoXYRequested, this, &MainWindow::gotoXY);
    connect(editor, &EditorPanelWidget::drawingOptionsChanged, this, [this] {
        // Drawing options only affect the bitmap view, so the map is not redrawn.
        if (display_.mode == ViewMode::Bitmap)
            redrawBitmap();
    });
    wireEditor(editor);

    auto* elevation = new ElevationPanelWidget(s.elevation, bindings_);
    connect(elevation, &ElevationPanelWidget::closeRequested, this,
            [this] { panels_->setCurrentIndex(FunctionSelector::Main); });

    // TerrainActions gets the window's services as callbacks. The runner getter reads runner_ on
    // each call, so setProcessRunner still takes effect. It is built after the terrain, tools and
    // elevation panels because connectPanels wires all three.
    terrainActions_ = new TerrainActions(
        state_, *reporter_, canvas_,
        {[this]() -> ProcessRunner& { return *runner_; }, [this] { redraw(); },
         [this] {
             if (display_.mode != ViewMode::Bitmap)
                 toggleView();
         },
         [this] { picture_->update(); }, [this] { bindings_.refresh(); },
         [this] { panels_->setCurrentIndex(FunctionSelector::Main); },
         [this](const std::function<void()>& operation) { busy(operation); }},
        this);
    terrainActions_->connectPanels(*terrain, *tools, *elevation);

    // Added in Panel order, Main to Elevation, so the selector's indexes and
    // FunctionSelector::Elevation pick the right page.
    for (QWidget* panel : std::initializer_list<QWidget*>{main, lineTypesPanel_, lod8Panel_, objects, tools,
                                                          terrain, editor, elevation})
        panels_->addWidget(panel);
}

// Start-up in its order: the default settings, the panels and the view, point 0, the catalogue.
void MainWindow::startUp() {
    varnock::startUp(state_, display_, *reporter_);
    panels_->setCurrentIndex(FunctionSelector::Main);
    setDiagnosticsShown(false);
    // Refreshed after the defaults are in place, so every bound control shows them before the
    // lists and squares are filled.
    bindings_.refresh();
    lineTypesPanel_->refillParameterList();
    objectsPanel_->refresh();
    lod8Panel_->showSquares(state_.store.n8.boxTexts());
    // Point 0 is the store's placeholder, so showPoint(0) below shows only its index and sets no
    // position.
    state_.store.selectedPoint = 0;
    pointBoxes_->setIndex(0);
    redraw();
    showPoint(0);
    // The catalogue is filled when the Line types panel is built.
    const BitmapFrame position = positionFrame(state_.settings.main);
    // Until a point with a latitude is shown, RUN FS from the chain uses the bitmap frame's
    // centre.
    currentLatitude_ = position.centreLatitude;
    currentLongitude_ = position.centreLongitude;
}

// Brings everything that shows the state back in step after a load: the bound controls, both
// lists, the LOD8 squares and the picture.
void MainWindow::refresh() {
    bindings_.refresh();
    lineTypesPanel_->refillParameterList();
    objectsPanel_->refresh();
    lod8Panel_->showSquares(state_.store.n8.boxTexts());
    redraw();
}

void MainWindow::redraw() {
    if (display_.mode == ViewMode::Bitmap)
        redrawBitmap();
    else
        redrawMap();
}

void MainWindow::redrawMap() {
    const DisplayColours colours = displayColours(state_.settings.tools.colourBars);
    reporter_->setBackground(colours.background);
    const MapTransform t = MapTransform::of(state_.settings.view);
    varnock::redrawMap(canvas_, state_.store, t,
                       {state_.settings.main.quickDrawSmall, state_.settings.main.quickDrawReduced}, colours);
    // The canvas has just been drawn anew, so the remembered mark no longer matches it. Resetting
    // it before moveMark keeps the old mark from being used.
    display_.lastMark.reset();
    moveMark(canvas_, state_.store, t, state_.store.selectedPoint, display_);
    reporter_->pictureRedrawn();
    picture_->update();
}

void MainWindow::redrawBitmap() {
    const DisplayColours colours = displayColours(state_.settings.tools.colourBars);
    reporter_->setBackground(colours.background);
    BitmapDrawOptions options;
    options.quickDraw = state_.settings.editor.quickDraw;
    options.lwmOnly = state_.settings.editor.lwmOnly;
    // Decided per colour index, from the line-type table together with the workspace's current
    // record.
    options.vtpOnly = [this](int c) {
        return targetOf(state_.lineTypes, c, state_.workspace.current) == LineTarget::Vtp;
    };
    options.background = colours.background;
    options.random = state_.random.get();
    // Held in a local so that the pointer stored in options stays valid for the whole draw. The
    // pointer is set only when a landclass is loaded.
    const IndexedBitmap landclass = state_.landclass.view();
    if (!state_.landclass.empty())
        options.landclass = &landclass;
    const ViewSettings& v = state_.settings.view;
    varnock::redrawBitmap(canvas_, landclassBase(), v.bitmapOffsetX, v.bitmapOffsetY, v.pixelSize, options);
    reporter_->pictureRedrawn();
    picture_->update();
}

void MainWindow::redrawMapIfShown() {
    if (display_.mode == ViewMode::Map)
        redrawMap();
}

void MainWindow::showPoint(int i) {
    PointInformation info = pointInformation(state_.store, i, bitmapFrame(state_.settings.main));
    // Entry 0 is the store's placeholder and entries past the last one hold nothing yet; their
    // numbers would only puzzle, so the boxes show just the index.
    if (i < 1 || i > state_.store.lastIndex)
        info = PointInformation{info.index};
    pointBoxes_->showPoint(info);
    // Only a point the store holds that has a latitude moves the RUN FS position; other points
    // leave it where it was.
    if (state_.store.holds(i) && !info.latitude.empty()) {
        currentLatitude_ = decimalOr0(info.latitude);
        currentLongitude_ = decimalOr0(info.longitude);
    }
}

void MainWindow::selectPoint(int i) {
    MapPointStore& store = state_.store;
    store.selectedPoint = i;
    // The polygon start is recomputed from i on every selection, so it never refers to an earlier
    // selection's polygon.
    store.polygonStart = polygonStartOf(store, i);
    showPoint(i);
    // In the bitmap view only the boxes change; the mark moves only while the map is shown.
    if (display_.mode == ViewMode::Map) {
        moveMark(canvas_, store, MapTransform::of(state_.settings.view), i, display_);
        picture_->update();
    }
}

// The wheel does what the ZOOM buttons "+" and "-" do, a notch at a time, in the view shown.
void MainWindow::wheelZoom(int steps) {
    // Positive steps zoom in. For example, steps = -3 presses ZOOM - three times and then draws
    // once.
    const NavigationButton button = steps > 0 ? NavigationButton::ZoomIn : NavigationButton::ZoomOut;
    for (int k = 0; k < std::abs(steps); ++k)
        navigate(display_.mode, state_.settings.view, button);
    redraw();
}

// 1500 x 900 where the screen has room, else the screen's free area.
QSize MainWindow::defaultWindowSize() const {
    QSize size(1500, 900);
    if (const QScreen* s = screen())
        size = size.boundedTo(s->availableGeometry().size() - QSize(16, 40));
    return size.expandedTo(minimumSizeHint());
}

void MainWindow::setDiagnosticsShown(bool shown) {
    display_.diagnosticsShown = shown;
    // Sized to the picture each time, so the list covers the picture after a resize.
    diagnostics_->setGeometry(picture_->rect());
    diagnostics_->setVisible(shown);
    // Hiding redraws here, while hideDiagnostics leaves the redraw to its callers.
    if (shown)
        diagnostics_->raise();
    else
        redraw();
}

void MainWindow::hideDiagnostics() {
    display_.diagnosticsShown = false;
    diagnostics_->hide();
}

void MainWindow::busy(const std::function<void()>& operation) {
    // In the picture's bottom corner, clear of the first lines of the diagnostics list.
    progress_->move(10, picture_->height() - progress_->height() - 10);
    progress_->show();
    progress_->raise();
    setEnabled(false); // a second press while the first runs would run into the same state
    operation();
    setEnabled(true);
    progress_->hide();
}

namespace {

// The zoom at which every traced point lies well inside the picture around the view centre. The
// centre is drawn at the map origin, which is nearer the picture's left and top edges than its
// right and bottom ones, so the nearer edges decide. Kept between 1/64 and 64 so that a single
// short line or a whole country still leaves the ZOOM buttons room both ways.
std::optional<double> zoomToData(const MapPointStore& store, const ViewSettings& view) {
    double farX = 0;
    double farY = 0;
    bool any = false;
    // Entries below index 7 and separators are not counted. If nothing is counted, the result is
    // empty and the caller keeps its zoom.
    for (int i = 7; i <= store.lastIndex; ++i) {
        if (store.isSeparator(i))
            continue;
        any = true;
        const auto k = static_cast<std::size_t>(i);
        // Each point is measured from its pixel centre (+0.5) and then gets another half pixel, so
        // a point exactly on the view centre still counts as 0.5 away.
        farX = std::max(farX, std::abs(store.px[k] + 0.5 - view.centreX) + 0.5);
        farY = std::max(farY, std::abs(store.py[k] + 0.5 - view.centreY) + 0.5);
    }
    if (!any)
        return std::nullopt;
    constexpr double kMargin = 0.9;
    const double roomX = kMargin * std::min(MapTransform::kOriginX, kPictureWidth - MapTransform::kOriginX);
    const double roomY = kMargin * std::min(MapTransform::kOriginY, kPictureHeight - MapTransform::kOriginY) /
                         MapTransform::kYFactor;
    // The smaller zoom of the two axes wins. For example, with roomX 300 and the farthest point 10
    // out in x, the x zoom is 300 / (100 x 10) = 0.3.
    const double zoom = std::min(roomX / (100 * farX), roomY / (100 * farY));
    return std::clamp(zoom, 1.0 / 64, 64.0);
}

} // namespace

// READ DATA as the window runs it: the map centres on the data and is zoomed so that the data
// fills the picture (a newcomer would otherwise see mostly grid), and the panels show what read-in
// wrote into them (IMAGE SIZE, the LOD8 squares).
bool MainWindow::readIn() {
    const ReadInResult r =
        varnock::readData(state_, state_.workspace, *reporter_, *state_.clock, *state_.random);
    // A read-in that yields no view centre leaves the view and the zoom as they were.
    if (r.viewCentre) {
        state_.settings.view.centreX = r.viewCentre->x;
        state_.settings.view.centreY = r.viewCentre->y;
        if (const std::optional<double> zoom = zoomToData(state_.store, state_.settings.view))
            state_.settings.view.zoom = *zoom;
    }
    // Rebuilt from the new grid so the bitmap view shows the data just read.
    gridBitmap_ = gridBitmap(state_.workspace.grid);
    bindings_.refresh();
    // The controls and the squares are updated even after a failed read; only the return value
    // tells the caller.
    lod8Panel_->showSquares(state_.store.n8.boxTexts());
    return r.succeeded();
}

void MainWindow::drawDot(const MapDot& dot) {
    // A dot is drawn only in the map view and only for an entry the store holds; any other dot is
    // dropped.
    if (display_.mode != ViewMode::Map || !state_.store.holds(dot.entry))
        return;
    const PicturePosition at = MapTransform::of(state_.settings.view).pictureOf(state_.store, dot.entry);
    canvas_.point(at.x, at.y, {dot.red, dot.green, dot.blue}, kMapDotPenWidth);
    picture_->update();
}

bool MainWindow::compileAndCopy(SourceKind kind) {
    return compileAndInstall(installSettings(state_.settings), kind, *runner_, *reporter_,
                             [this] { redraw(); });
}

bool MainWindow::writeLwmSource() {
    // LWM dots are drawn but not kept, and compiling runs as a step handed to writeLwmCommand. VTP
    // compiles afterwards instead.
    return writeLwmCommand(
        state_, *reporter_,
        {[this](const MapDot& dot) { drawDot(dot); }, [this] { return compileAndCopy(SourceKind::Lwm); }});
}

bool MainWindow::writeVtpSource() {
    // The writing prints over the map and marks every group written with a dot; afterwards the
    // map is drawn again, without the progress text, and the dots go back over it.
    std::vector<MapDot> dots;
    const bool written = writeVtpCommand(state_, *reporter_, {[this, &dots](const MapDot& dot) {
                                             drawDot(dot);
                                             dots.push_back(dot);
                                         }});
    if (display_.mode == ViewMode::Map) {
        redrawMap();
        for (const MapDot& dot : dots)
            drawDot(dot);
    }
    // Compilation only follows a successful write; a failed write returns false without compiling.
    return written && compileAndCopy(SourceKind::Vtp);
}

void MainWindow::readData() {
    busy([this] {
        // The read result is not used here, and the picture is redrawn either way.
        readIn();
        redraw();
    });
}

void MainWindow::fill() {
    busy([this] {
        fillData(state_, state_.workspace, *reporter_);
        redraw();
    });
}

void MainWindow::autoRun() {
    busy([this] {
        // autoRun gets the window's own steps, so each one redraws and draws dots as its button
        // would. The whole run is one busy call, so the window stays disabled throughout.
        const AutoRunSteps steps{
            [this] { return readIn(); },
            [this] { redraw(); },
            [this] { return writeLwmSource(); },
            [this] { return writeVtpSource(); },
        };
        varnock::autoRun(steps, *state_.clock, *reporter_);
    });
}

void MainWindow::runFs(double latitude, double longitude) {
    // The window closes only if the simulator started. finished_ marks that close as the one from
    // RUN FS.
    if (runFsCommand(state_, latitude, longitude, *runner_, *reporter_) == RunFsOutcome::Started) {
        finished_ = true;
        close();
    }
}

void MainWindow::finish() {
    // A settings file that could not be written keeps the window open with the reason showing,
    // rather than ending and losing the settings.
    if (!saveSettings(state_.settings, state_.lineTypes, state_.lists, SettingsSource::Default, *reporter_))
        return;
    finished_ = true;
    close();
}

void MainWindow::loadProjectSettings() {
    // Settings, line types, lists and store are loaded together, then refresh brings every control
    // and the picture back in step.
    loadSettings({state_.settings, state_.lineTypes, state_.lists, state_.store}, SettingsSource::Project,
                 *reporter_);
    refresh();
}

void MainWindow::chooseBitmap(const std::string& folder, const std::string& fileName) {
    state_.settings.main.projectName = bitmapProjectName(folder, fileName);
    // A bitmap from a project's bitmaps folder tells where the project is. On a first run the
    // working folder still holds the built-in default, which names no real folder here: take the
    // project's. A folder the user typed is only pointed out.
    std::string note;
    if (const std::optional<std::string> project = bitmapProjectFolder(folder)) {
        std::string& working = state_.settings.main.workingFolder;
        // Compares lower-cased copies, so "C:\Proj" and "c:\proj" count as the same folder.
        const auto sameText = [](std::string a, std::string b) {
            for (std::string* t : {&a, &b})
                std::transform(t->begin(), t->end(), t->begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return a == b;
        };
        if (sameText(working, MainPanel{}.workingFolder)) {
            working = *project;
            note = " WORKING DIRECTORY set to the bitmap's project folder " + *project;
        } else if (!sameText(working, *project)) {
            note = " The bitmap's project folder is " + *project + "; WORKING DIRECTORY stays " + working;
        }
    }
    // Loaded after the project name and working folder have changed, so the load works from the
    // new name.
    loadSettings({state_.settings, state_.lineTypes, state_.lists, state_.store}, SettingsSource::Project,
                 *reporter_);
    // Reported after the load, so the note follows the load's own messages.
    reporter_->status(note);
    refresh();
}

void MainWindow::browseBitmap() {
    const std::filesystem::path bitmaps = nativePath(state_.settings.main.workingFolder + "\\bitmaps");
    // A missing folder is reported, but the dialog still opens.
    if (!std::filesystem::is_directory(bitmaps))
        reporter_->status(" ********  Drive or bitmaps directory not found.  ******** " +
                          describedPath(state_.settings.main.workingFolder + "\\bitmaps"));
    reporter_->status(" Double-click on bitmap file to choose project.");
    QFileDialog dialog(this, "Choose the project bitmap", QString::fromStdString(bitmaps.string()),
                       "Bitmaps (*.bmp *.BMP)");
    dialog.setOption(QFileDialog::DontUseNativeDialog); // offers the drive, folder and file boxes
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling redraws and clears the status, which removes the hints shown above.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        redraw();
        reporter_->status("");
        return;
    }
    const std::filesystem::path chosen(dialog.selectedFiles().front().toStdString());
    // The path is split so that chooseBitmap gets the folder and the file name separately.
    chooseBitmap(chosen.parent_path().string(), chosen.filename().string());
}

void MainWindow::nextPolygon(int steps) {
    // The boxes' index becomes the selection first, so the search starts from the point shown.
    state_.store.selectedPoint = pointBoxes_->index();
    const int i = selectNextPolygon(state_.lineTypes, state_.store, steps, state_.workspace.current,
                                    lineTypePanel_.boxes, reporter_.get());
    // selectNextPolygon fills the line-type boxes, so the bound controls are refreshed before the
    // new point is selected.
    bindings_.refresh();
    selectPoint(i);
}

void MainWindow::centreOnSelected() {
    const int i = pointBoxes_->index();
    centreOnPoint(state_.store, i, state_.settings.view);
    state_.store.selectedPoint = i;
    redrawMap();
}

void MainWindow::frameBitmap() {
    if (display_.mode != ViewMode::Bitmap)
        return;
    const IndexedBitmap shown = shownBitmap();
    varnock::frameBitmap(shown.width, shown.height, state_.settings.view, display_);
    redraw();
}

void MainWindow::gotoXY() {
    // Redraws only when gotoXY reports a move and the bitmap view is shown; otherwise the new view
    // appears at the next redraw.
    if (varnock::gotoXY(state_.settings.editor.bitmapX, state_.settings.editor.bitmapY,
                        state_.settings.view) &&
        display_.mode == ViewMode::Bitmap)
        redraw();
}

void MainWindow::toggleView() {
    display_.mode = display_.mode == ViewMode::Map ? ViewMode::Bitmap : ViewMode::Map;
    // Rebuilt on each switch to the bitmap view, so that view reflects the current grid.
    if (display_.mode == ViewMode::Bitmap)
        gridBitmap_ = gridBitmap(state_.workspace.grid);
    redraw();
}

RecordDestination MainWindow::recordDestination() const {
    // Carries the mode flag, the editor's current colour and the boxes' point index, and the
    // receiving functions choose by the flag.
    return {display_.mode == ViewMode::Bitmap, state_.editor.currentColour, pointBoxes_->index()};
}

void MainWindow::showLineTypeRow(int row) {
    // kNodeIndex has no line-type row, so it gets a fixed message.
    if (row == kNodeIndex)
        reporter_->status("Colour index 253: Node point.");
    else
        showLineType(state_.lineTypes, row, state_.workspace.current, *reporter_);
}

void MainWindow::picturePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // The editor sees the press first. The flag is kept so that pictureReleased also ignores the
    // release that follows.
    editorTookPress_ = editorPressed(button, modifiers);
    // A plain left or right press on a landclass in the bitmap view, while not editing, goes to
    // the terrain actions and nothing else.
    if (!editorTookPress_ && display_.mode == ViewMode::Bitmap && !state_.landclass.empty() &&
        !state_.editor.editing && !(modifiers & Qt::ShiftModifier) &&
        (button == Qt::LeftButton || button == Qt::RightButton)) {
        landclassPressed();
        return;
    }
    if (editorTookPress_ || button != Qt::LeftButton)
        return;
    // In the map a left press selects the nearest point up to lastIndex. In the bitmap a shift
    // press is left to the release, which drags.
    if (display_.mode == ViewMode::Map) {
        MapPointStore& store = state_.store;
        const auto found =
            nearestPoint(store, MapTransform::of(state_.settings.view), display_.mouse, store.lastIndex);
        if (!found)
            return;
        selectPoint(*found);
        if (const std::optional<int> row = clickedLineTypeRow(store, *found))
            showLineTypeRow(*row);
        return;
    }
    if (modifiers & Qt::ShiftModifier)
        return;
    const ViewSettings& v = state_.settings.view;
    const IndexedBitmap shown = shownBitmap();
    const auto pixel = clickedPixel(display_.mouse, v.bitmapOffsetX, v.bitmapOffsetY, v.pixelSize,
                                    shown.width, shown.height);
    if (!pixel)
        return;
    const BitmapFrame position = positionFrame(state_.settings.main);
    pointBoxes_->setPositionText(
        latin1(pixelPositionText(*pixel, shown.width, shown.height, position.centreLatitude,
                                 position.centreLongitude, position.sizeX, position.sizeY)));
    // The position is shown first. If the search finds no line pixel, the status gives the index
    // the search ended on.
    const PixelSearch search = searchLinePixel(shown, *pixel);
    if (!search.found) {
        reporter_->status("Colour index " + formatNumber(search.lastIndex));
        return;
    }
    // Canvas coordinates are offset plus pixel times pixel size; for example, offset 10, size 4
    // and x 3 give 22.
    canvas_.point(v.bitmapOffsetX + search.found->x * v.pixelSize,
                  v.bitmapOffsetY + search.found->y * v.pixelSize, kPixelInfoColour, 5);
    picture_->update();
    pointBoxes_->setBitmapXY(search.found->x, search.found->y);
    showLineTypeRow(search.lastIndex);
}

// The bitmap the bitmap view draws: the editor bitmap, or while none is loaded and a landclass
// is, a blank 100 x 100 one for the landclass to lie on.
IndexedBitmap MainWindow::landclassBase() const {
    const IndexedBitmap shown = shownBitmap();
    if (!shown.empty() || state_.landclass.empty())
        return shown;
    // Static, so the pointer handed out stays valid after the function returns. Every pixel is
    // index 0 of the store's palette.
    static const std::vector<std::uint8_t> blank(100 * 100, 0);
    return {100, 100, blank.data(), 100, &state_.store.palette};
}

// A click on the landclass: the geographic point of the editor pixel under the mouse.
void MainWindow::landclassPressed() {
    const ViewSettings& v = state_.settings.view;
    const IndexedBitmap base = landclassBase();
    const auto pixel = clickedPixel(display_.mouse, v.bitmapOffsetX, v.bitmapOffsetY, v.pixelSize, base.width,
                                    base.height);
    if (!pixel)
        return;
    const BitmapFrame p = positionFrame(state_.settings.main);
    // Span 1 avoids dividing by zero for a bitmap one pixel wide. For example, width 101 gives
    // span 100, and pixel x 75 gives centre + sizeX x (75 - 50) / 100 = centre + sizeX / 4.
    const double spanX = base.width > 1 ? double(base.width - 1) : 1;
    const double spanY = base.height > 1 ? double(base.height - 1) : 1;
    const double longitude = p.centreLongitude + p.sizeX * (pixel->x - (base.width - 1) / 2.0) / spanX;
    // Latitude falls as y grows: row 0 lies at centre + sizeY / 2.
    const double latitude = p.centreLatitude - p.sizeY * (pixel->y - (base.height - 1) / 2.0) / spanY;
    terrainActions_->landclassClicked(latitude, longitude, status_->text().toStdString());
}

void MainWindow::pictureReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // std::exchange clears the flag in every case, so one press the editor took swallows one
    // release. Only a left release with Shift goes on.
    if (std::exchange(editorTookPress_, false) || button != Qt::LeftButton ||
        !(modifiers & Qt::ShiftModifier))
        return;
    hideDiagnostics();
    if (display_.mode == ViewMode::Map) {
        const auto found = nearestPoint(state_.store, MapTransform::of(state_.settings.view), display_.mouse,
                                        state_.store.lastIndex);
        if (found) {
            selectPoint(*found);
            // Selects the nearest point, then centres the map on it. With no point near, the
            // picture is just redrawn.
            centreOnSelected();
        } else {
            redraw();
        }
        return;
    }
    // The view offsets follow the mouse position, and the redraw shows the moved bitmap.
    dragBitmapTo(state_.settings.view, display_.mouse);
    redraw();
}

void MainWindow::pictureDoubleClicked(Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    if (display_.mode == ViewMode::Map) {
        // Line points only: fill points lie above the read-in count.
        const auto found = nearestPoint(state_.store, MapTransform::of(state_.settings.view), display_.mouse,
                                        state_.store.readInCount);
        if (!found)
            return;
        selectPoint(*found);
        showPointLineType(state_.lineTypes, state_.store, *found, state_.workspace.current,
                          lineTypePanel_.boxes);
        showObjectAssignment(*found);
        // The boxes were written to the model, so the bound controls are refreshed.
        bindings_.refresh();
        return;
    }
    const ViewSettings& v = state_.settings.view;
    const IndexedBitmap shown = shownBitmap();
    const auto pixel = clickedPixel(display_.mouse, v.bitmapOffsetX, v.bitmapOffsetY, v.pixelSize,
                                    shown.width, shown.height);
    if (!pixel)
        return;
    const PixelSearch search = searchLinePixel(shown, *pixel);
    showLineTypeRow(search.lastIndex);
    // The row of the colour found is parsed into the workspace record and then copied into the
    // boxes, which the refresh shows.
    parseRow(state_.lineTypes, search.lastIndex, state_.workspace.current);
    showInBoxes(state_.workspace.current, lineTypePanel_.boxes);
    bindings_.refresh();
}

void MainWindow::diagnosticsDoubleClicked(const QString& line) {
    // The line is turned into the four target numbers that the status shows and the jump uses.
    const std::array<double, 4> target = diagnosticsTarget(line.toLatin1().toStdString());
    reporter_->status(diagnosticsStatus(target));
    jumpToDiagnosticsTarget(state_.settings.view, target);
    // The list is hidden before the redraw, so the moved view is not covered.
    hideDiagnostics();
    redrawBitmap();
}

} // namespace varnock
