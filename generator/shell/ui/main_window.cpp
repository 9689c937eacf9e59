#include "generator/shell/ui/main_window.h"

#include "generator/display/bitmap_clicks.h"
#include "generator/display/bitmap_view.h"
#include "generator/display/diagnostics_jump.h"
#include "generator/display/display_colours.h"
#include "generator/display/map_view.h"
#include "generator/display/navigation.h"
#include "generator/display/point_index.h"
#include "generator/display/point_information.h"
#include "generator/linetypes/polygon_records.h"
#include "generator/model/bitmap_frame.h"
#include "generator/model/decimal_text.h"
#include "generator/model/native_path.h"
#include "generator/model/number_format.h"
#include "generator/shell/bitmap_project_name.h"
#include "generator/shell/info.h"
#include "generator/shell/load_settings.h"
#include "generator/shell/lwm_command.h"
#include "generator/shell/read_in_command.h"
#include "generator/shell/save_settings.h"
#include "generator/shell/settings_file.h"
#include "generator/shell/settings_table.h"
#include "generator/shell/start_up.h"
#include "generator/shell/ui/panel_builder.h"
#include "generator/shell/ui/picture_widget.h"
#include "generator/shell/ui/process_runner_qt.h"
#include "generator/shell/ui/window_reporter.h"
#include "generator/shell/vtp_command.h"
#include "generator/writers/auto_run.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <filesystem>

namespace varnock {

namespace {

QString fromBytes(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

double number(const QString& box) {
    return decimalOr0(box.toStdString());
}

} // namespace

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
    left->addWidget(buildPointBoxes());
    left->addWidget(buildNavigation());
    middle->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(buildSelector());
    panels_ = new QStackedWidget(central);
    panels_->setObjectName("panels");
    panels_->setMinimumWidth(330);
    right->addWidget(panels_, 1);
    middle->addLayout(right);
    layout->addLayout(middle, 1);
    layout->addWidget(buildChain());

    reporter_ = std::make_unique<WindowReporter>(*status_, *diagnostics_, canvas_, *picture_);
    buildPanels();
    setCentralWidget(central);
    resize(1500, 900);
}

MainWindow::~MainWindow() = default;

Reporter& MainWindow::reporter() {
    return *reporter_;
}

void MainWindow::setProcessRunner(std::unique_ptr<ProcessRunner> runner) {
    runner_ = std::move(runner);
}

QWidget* MainWindow::buildPictureArea() {
    picture_ = new PictureWidget(canvas_, this);
    picture_->setObjectName("pic");
    connect(picture_, &PictureWidget::mouseMoved, this, &MainWindow::pictureMoved);
    connect(picture_, &PictureWidget::pressed, this, &MainWindow::picturePressed);
    connect(picture_, &PictureWidget::released, this, &MainWindow::pictureReleased);
    connect(picture_, &PictureWidget::doubleClicked, this, &MainWindow::pictureDoubleClicked);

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

QPushButton* MainWindow::addButton(QWidget* parent, const QString& name, const QString& caption,
                                   const QString& toolTip, std::function<void()> action) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (!toolTip.isEmpty())
        b->setToolTip(toolTip);
    connect(b, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
    return b;
}

QWidget* MainWindow::buildPointBoxes() {
    auto* w = new QWidget(this);
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(0, 0, 0, 0);
    int column = 0;
    auto box = [&](const QString& name, const QString& caption, int width = 70) {
        auto* label = new QLabel(caption, w);
        auto* edit = new QLineEdit(w);
        edit->setObjectName(name);
        edit->setMinimumWidth(width);
        grid->addWidget(label, 0, column);
        grid->addWidget(edit, 1, column);
        ++column;
        return edit;
    };
    boxes_.index = box("INDEX", "INDEX");
    boxes_.index->setText("0");
    boxes_.polygon = box("POLYGON", "POLYGON");
    boxes_.n8x = box("N8X", "n8x", 40);
    boxes_.n8y = box("N8Y", "n8y", 40);
    boxes_.n13x = box("N13X", "n13x", 40);
    boxes_.n13y = box("N13Y", "n13y", 40);
    boxes_.x13 = box("X13", "x13", 40);
    boxes_.y13 = box("Y13", "y13", 40);
    boxes_.latitude = box("LAT", "LAT");
    boxes_.longitude = box("LONG", "LONG");
    boxes_.longitudeDms = box("LONGDMS", "LONG d m s", 100);
    boxes_.bitmapXY = box("BITMAPXY", "BITMAP X, Y");
    boxes_.vtpX = box("VTPX", "VTPx");
    boxes_.vtpY = box("VTPY", "VTPy");
    boxes_.position = box("POSITION", " array size      LONG            LAT", 220);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton(w, "point--", "- -", "", [this] { stepPoint(-10); }));
    buttons->addWidget(addButton(w, "point-", "-", "", [this] { stepPoint(-1); }));
    buttons->addWidget(addButton(w, "point+", "+", "", [this] { stepPoint(1); }));
    buttons->addWidget(addButton(w, "point++", "++", "", [this] { stepPoint(10); }));
    buttons->addWidget(addButton(w, "NEXTPOLY", "NEXT POLY", "", [this] { nextPolygon(1); }));
    buttons->addWidget(addButton(w, "poly++", "++", "Ten polygons on", [this] { nextPolygon(10); }));
    grid->addLayout(buttons, 2, 0, 1, column);
    return w;
}

QWidget* MainWindow::buildNavigation() {
    auto* w = new QWidget(this);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    struct Nav {
        const char* name;
        const char* caption;
        NavigationButton button;
    };
    auto group = [&](const QString& title, std::initializer_list<Nav> navs) {
        row->addWidget(new QLabel(title, w));
        for (const Nav& n : navs)
            row->addWidget(addButton(w, n.name, n.caption, "", [this, b = int(n.button)] { navigate(b); }));
        row->addSpacing(12);
    };
    group("UP/DOWN", {{"nav.up++", "++", NavigationButton::UpFast},
                      {"nav.up+", "+", NavigationButton::Up},
                      {"nav.down-", "-", NavigationButton::Down},
                      {"nav.down--", "- -", NavigationButton::DownFast}});
    group("LEFT/RIGHT", {{"nav.left--", "- -", NavigationButton::LeftFast},
                         {"nav.left-", "-", NavigationButton::Left},
                         {"nav.right+", "+", NavigationButton::Right},
                         {"nav.right++", "++", NavigationButton::RightFast}});
    group("ZOOM", {{"zoom++", "++", NavigationButton::ZoomInFast},
                   {"zoom+", "+", NavigationButton::ZoomIn},
                   {"zoom-", "-", NavigationButton::ZoomOut},
                   {"zoom--", "- -", NavigationButton::ZoomOutFast}});
    row->addWidget(addButton(w, "CENTRE", "CENTRE", "Centre the map on the selected point",
                             [this] { centreOnSelected(); }));
    row->addWidget(addButton(w, "SAVEVIEW", "SAVE", "Remember this view", [this] { saveView(); }));
    row->addWidget(addButton(w, "RECALL", "RECALL", "Back to the remembered view", [this] { recallView(); }));
    row->addStretch(1);
    return w;
}

QWidget* MainWindow::buildChain() {
    auto* w = new QWidget(this);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(
        addButton(w, "READDATA", "READ DATA", "Read in the project bitmap", [this] { readData(); }));
    row->addWidget(addButton(w, "FILL", "FILL", "Add polygon fill points", [this] { fill(); }));
    row->addWidget(addButton(w, "WRITELWM", "WRITE LWM", "Write the LWM asm file", [this] { writeLwm(); }));
    row->addWidget(addButton(w, "WRITEVTP", "WRITE VTP", "Write the VTP asm file", [this] { writeVtp(); }));
    row->addWidget(addButton(w, "AUTORUN", "AUTO RUN",
                             "Read in image, add fill points, write LWM and VTP files",
                             [this] { autoRun(); }));
    MainWindowControls& m = state_.settings.mainWindow;
    const SettingsTable<MainWindowControls>& table = mainWindowSettings();
    const QString form = latin1(table.form);
    auto check = [&](bool& field) {
        const SettingLabel& label = table.of(m, field).label;
        auto* box = new QCheckBox(latin1(label.caption), w);
        box->setObjectName(form + "." + latin1(label.control));
        box->setToolTip(latin1(label.toolTip));
        bindings_.check(box, field);
        row->addWidget(box);
    };
    check(m.compile);
    check(m.toFs);
    check(m.fullScreen);
    row->addWidget(addButton(w, "TARNBROOK", "Tarnbrook", "Open Tarnbrook to view your scenery",
                             [this] { openViewer(); }));
    row->addWidget(addButton(w, "RUNFS", "RUN FS", "Start Flight Simulator flight at selected point on map",
                             [this] { runFs(currentLatitude_, currentLongitude_); }));
    row->addWidget(addButton(w, "DIAGNOSTICS", "DIAGNOSTICS WINDOW", "Show or hide the diagnostics list",
                             [this] { setDiagnosticsShown(!display_.diagnosticsShown); }));
    const SettingLabel& trimLabel = table.of(m, m.trim).label;
    row->addWidget(new QLabel(latin1(trimLabel.caption), w));
    auto* trim = new QLineEdit(w);
    trim->setObjectName(form + "." + latin1(trimLabel.control));
    trim->setMaximumWidth(50);
    bindings_.text(trim, m.trim);
    row->addWidget(trim);
    row->addStretch(1);
    row->addWidget(addButton(w, "FINISH", "FINISH", "Bye!", [this] { finish(); }));
    return w;
}

QWidget* MainWindow::buildSelector() {
    auto* w = new QWidget(this);
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel("SELECT FUNCTION", w), 0, 0, 1, 4);
    const char* captions[] = {"MAIN", "LINE TYPES", "LOD8 Squares", "Objects", "TOOLS", "TERRAIN", "EDITOR"};
    for (int k = 0; k < 7; ++k)
        grid->addWidget(addButton(w, QString("Form1.") + captions[k], captions[k], "",
                                  [this, k] { panels_->setCurrentIndex(k); }),
                        1 + k / 4, k % 4);
    return w;
}

void MainWindow::buildPanels() {
    for (QWidget* panel : {buildMainPanel(), buildLineTypesPanel(), buildLod8Panel(), buildObjectsPanel(),
                           buildToolsPanel(), buildTerrainPanel(), buildEditorPanel(), buildElevationPanel()})
        panels_->addWidget(panel);
}

// Start-up in its order: the default settings, the panels and the view, point 0, the catalogue.
void MainWindow::startUp() {
    varnock::startUp(state_, *reporter_);
    panels_->setCurrentIndex(0);
    setDiagnosticsShown(false);
    display_ = DisplayState{};
    display_.savedOffsetX = state_.settings.view.bitmapOffsetX;
    display_.savedOffsetY = state_.settings.view.bitmapOffsetY;
    display_.savedPixelSize = state_.settings.view.pixelSize;
    bindings_.refresh();
    refillParameterList();
    refreshLod8Boxes();
    state_.store.selectedPoint = 0;
    boxes_.index->setText("0");
    redraw();
    showPoint(0);
    // The catalogue is filled when the Line types panel is built.
    const BitmapFrame position = positionFrame(state_.settings.main);
    currentLatitude_ = position.centreLatitude;
    currentLongitude_ = position.centreLongitude;
}

void MainWindow::refresh() {
    bindings_.refresh();
    refillParameterList();
    refreshLod8Boxes();
    redraw();
}

BitmapFrame MainWindow::frame() const {
    return bitmapFrame(state_.settings.main);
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
    options.vtpOnly = [this](int c) {
        return targetOf(state_.lineTypes, c, state_.workspace.current) == LineTarget::Vtp;
    };
    options.background = colours.background;
    options.random = state_.random.get();
    const ViewSettings& v = state_.settings.view;
    varnock::redrawBitmap(canvas_, gridBitmap_.view(state_.store.palette), v.bitmapOffsetX, v.bitmapOffsetY,
                          v.pixelSize, options);
    reporter_->pictureRedrawn();
    picture_->update();
}

void MainWindow::showPoint(int i) {
    const PointInformation info = pointInformation(state_.store, i, frame());
    boxes_.index->setText(fromBytes(info.index));
    boxes_.polygon->setText(fromBytes(info.polygon));
    boxes_.n8x->setText(fromBytes(info.n8x));
    boxes_.n8y->setText(fromBytes(info.n8y));
    boxes_.n13x->setText(fromBytes(info.n13x));
    boxes_.n13y->setText(fromBytes(info.n13y));
    boxes_.x13->setText(fromBytes(info.x13));
    boxes_.y13->setText(fromBytes(info.y13));
    boxes_.latitude->setText(fromBytes(info.latitude));
    boxes_.longitude->setText(fromBytes(info.longitude));
    boxes_.longitudeDms->setText(fromBytes(info.longitudeDms));
    boxes_.bitmapXY->setText(fromBytes(info.bitmapXY));
    boxes_.vtpX->setText(fromBytes(info.vtpX));
    boxes_.vtpY->setText(fromBytes(info.vtpY));
    boxes_.position->setText(fromBytes(info.position));
    if (state_.store.holds(i) && !info.latitude.empty()) {
        currentLatitude_ = decimalOr0(info.latitude);
        currentLongitude_ = decimalOr0(info.longitude);
    }
}

void MainWindow::selectPoint(int i) {
    MapPointStore& store = state_.store;
    store.selectedPoint = i;
    store.polygonStart = polygonStartOf(store, i);
    showPoint(i);
    if (display_.mode == ViewMode::Map) {
        moveMark(canvas_, store, MapTransform::of(state_.settings.view), i, display_);
        picture_->update();
    }
}

void MainWindow::setDiagnosticsShown(bool shown) {
    display_.diagnosticsShown = shown;
    diagnostics_->setGeometry(picture_->rect());
    diagnostics_->setVisible(shown);
    if (shown)
        diagnostics_->raise();
    else
        redraw();
}

void MainWindow::busy(const std::function<void()>& operation) {
    progress_->show();
    progress_->raise();
    setEnabled(false); // a second press while the first runs would run into the same state
    operation();
    setEnabled(true);
    progress_->hide();
}

// READ DATA as the window runs it: the map centres on the data and the panels show what read-in
// wrote into them (IMAGE SIZE, the LOD8 squares).
bool MainWindow::readIn() {
    const ReadInResult r =
        varnock::readData(state_, state_.workspace, *reporter_, *state_.clock, *state_.random);
    if (r.viewCentre) {
        state_.settings.view.centreX = r.viewCentre->x;
        state_.settings.view.centreY = r.viewCentre->y;
    }
    gridBitmap_ = gridBitmap(state_.workspace.grid);
    bindings_.refresh();
    refreshLod8Boxes();
    return r.succeeded();
}

void MainWindow::drawDot(const MapDot& dot) {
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
    return writeLwmCommand(
        state_, *reporter_,
        {[this](const MapDot& dot) { drawDot(dot); }, [this] { return compileAndCopy(SourceKind::Lwm); }});
}

bool MainWindow::writeVtpSource() {
    return writeVtpCommand(state_, *reporter_, {[this](const MapDot& dot) { drawDot(dot); }}) &&
           compileAndCopy(SourceKind::Vtp);
}

void MainWindow::readData() {
    busy([this] {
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

void MainWindow::writeLwm() {
    busy([this] { writeLwmSource(); });
}

void MainWindow::writeVtp() {
    busy([this] { writeVtpSource(); });
}

void MainWindow::autoRun() {
    busy([this] {
        const AutoRunSteps steps{
            [this] { return readIn(); },
            [this] { redraw(); },
            [this] { return writeLwmSource(); },
            [this] { return writeVtpSource(); },
        };
        varnock::autoRun(steps, *state_.clock, *reporter_);
    });
}

void MainWindow::openViewer() {
    openViewerCommand(state_, *runner_, *reporter_);
}

void MainWindow::runFs(double latitude, double longitude) {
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
    loadSettings({state_.settings, state_.lineTypes, state_.lists, state_.store}, SettingsSource::Project,
                 *reporter_);
    refresh();
}

void MainWindow::saveProjectSettings() {
    saveSettings(state_.settings, state_.lineTypes, state_.lists, SettingsSource::Project, *reporter_);
}

void MainWindow::chooseBitmap(const std::string& folder, const std::string& fileName) {
    state_.settings.main.projectName = bitmapProjectName(folder, fileName);
    loadSettings({state_.settings, state_.lineTypes, state_.lists, state_.store}, SettingsSource::Project,
                 *reporter_);
    reporter_->status("");
    refresh();
}

void MainWindow::browseBitmap() {
    const std::filesystem::path bitmaps = nativePath(state_.settings.main.workingFolder + "\\bitmaps");
    if (!std::filesystem::is_directory(bitmaps))
        reporter_->status(" ********  Drive or bitmaps directory not found.  ********");
    reporter_->status(" Double-click on bitmap file to choose project.");
    QFileDialog dialog(this, "Choose the project bitmap", QString::fromStdString(bitmaps.string()),
                       "Bitmaps (*.bmp *.BMP)");
    dialog.setOption(QFileDialog::DontUseNativeDialog); // offers the drive, folder and file boxes
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        redraw();
        reporter_->status("");
        return;
    }
    const std::filesystem::path chosen(dialog.selectedFiles().front().toStdString());
    chooseBitmap(chosen.parent_path().string(), chosen.filename().string());
}

void MainWindow::stepPoint(int delta) {
    const int from = int(number(boxes_.index->text()));
    selectPoint(stepPointIndex(state_.store, from, delta));
}

void MainWindow::nextPolygon(int steps) {
    state_.store.selectedPoint = int(number(boxes_.index->text()));
    const int i = selectNextPolygon(state_.lineTypes, state_.store, steps, state_.workspace.current,
                                    lineTypePanel_.boxes, reporter_.get());
    bindings_.refresh();
    selectPoint(i);
}

void MainWindow::centreOnSelected() {
    const int i = int(number(boxes_.index->text()));
    centreOnPoint(state_.store, i, state_.settings.view);
    state_.store.selectedPoint = i;
    redrawMap();
}

void MainWindow::navigate(int button) {
    varnock::navigate(display_.mode, state_.settings.view, NavigationButton(button));
    redraw();
}

void MainWindow::saveView() {
    varnock::saveView(state_.settings.view, display_);
}

void MainWindow::recallView() {
    varnock::recallView(display_.mode, state_.settings.view, display_);
    redraw();
}

void MainWindow::frameBitmap() {
    if (display_.mode != ViewMode::Bitmap)
        return;
    varnock::frameBitmap(gridBitmap_.width, gridBitmap_.height, state_.settings.view, display_);
    redraw();
}

void MainWindow::gotoXY() {
    if (varnock::gotoXY(state_.settings.editor.bitmapX, state_.settings.editor.bitmapY,
                        state_.settings.view) &&
        display_.mode == ViewMode::Bitmap)
        redraw();
}

void MainWindow::toggleView() {
    display_.mode = display_.mode == ViewMode::Map ? ViewMode::Bitmap : ViewMode::Map;
    if (display_.mode == ViewMode::Bitmap)
        gridBitmap_ = gridBitmap(state_.workspace.grid);
    redraw();
}

void MainWindow::showLineTypeRow(int row) {
    if (row == kNodeIndex)
        reporter_->status("Colour index 253: Node point.");
    else
        showLineType(state_.lineTypes, row, state_.workspace.current, *reporter_);
}

void MainWindow::pictureMoved(PicturePosition at) {
    display_.mouse = at;
}

void MainWindow::picturePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (button != Qt::LeftButton)
        return;
    if (display_.mode == ViewMode::Map) {
        MapPointStore& store = state_.store;
        const auto found =
            nearestPoint(store, MapTransform::of(state_.settings.view), display_.mouse, store.lastIndex);
        if (!found)
            return;
        selectPoint(*found);
        // The colour index of the polygon's own record when it has one, else the type of the
        // entry after the selected one.
        const int start = polygonStartOf(store, *found);
        const std::optional<int> recordRow = polygonRecordRow(store, start);
        const int row =
            recordRow ? *recordRow : (store.holds(*found + 1) ? store.type[std::size_t(*found + 1)] : -1);
        if (row >= 0 && row <= 300)
            showLineTypeRow(row);
        return;
    }
    if (modifiers & Qt::ShiftModifier)
        return;
    const ViewSettings& v = state_.settings.view;
    const auto pixel = clickedPixel(display_.mouse, v.bitmapOffsetX, v.bitmapOffsetY, v.pixelSize,
                                    gridBitmap_.width, gridBitmap_.height);
    if (!pixel)
        return;
    const BitmapFrame position = positionFrame(state_.settings.main);
    boxes_.position->setText(
        fromBytes(pixelPositionText(*pixel, gridBitmap_.width, gridBitmap_.height, position.centreLatitude,
                                    position.centreLongitude, position.sizeX, position.sizeY)));
    const PixelSearch search = searchLinePixel(gridBitmap_.view(state_.store.palette), *pixel);
    if (!search.found) {
        reporter_->status("Colour index " + formatNumber(search.lastIndex));
        return;
    }
    canvas_.point(v.bitmapOffsetX + search.found->x * v.pixelSize,
                  v.bitmapOffsetY + search.found->y * v.pixelSize, kPixelInfoColour, 5);
    picture_->update();
    boxes_.bitmapXY->setText(QString("%1, %2").arg(search.found->x).arg(search.found->y));
    showLineTypeRow(search.lastIndex);
}

void MainWindow::pictureReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (button != Qt::LeftButton || !(modifiers & Qt::ShiftModifier))
        return;
    display_.diagnosticsShown = false;
    diagnostics_->hide();
    if (display_.mode == ViewMode::Map) {
        const auto found = nearestPoint(state_.store, MapTransform::of(state_.settings.view), display_.mouse,
                                        state_.store.lastIndex);
        if (found) {
            selectPoint(*found);
            centreOnSelected();
        } else {
            redraw();
        }
        return;
    }
    ViewSettings& v = state_.settings.view;
    v.bitmapOffsetX += int(R(8100 - display_.mouse.x));
    v.bitmapOffsetY += int(R(3350 - display_.mouse.y));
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
        bindings_.refresh();
        return;
    }
    const ViewSettings& v = state_.settings.view;
    const auto pixel = clickedPixel(display_.mouse, v.bitmapOffsetX, v.bitmapOffsetY, v.pixelSize,
                                    gridBitmap_.width, gridBitmap_.height);
    if (!pixel)
        return;
    const PixelSearch search = searchLinePixel(gridBitmap_.view(state_.store.palette), *pixel);
    showLineTypeRow(search.lastIndex);
    parseRow(state_.lineTypes, search.lastIndex, state_.workspace.current);
    showInBoxes(state_.workspace.current, lineTypePanel_.boxes);
    bindings_.refresh();
}

void MainWindow::diagnosticsDoubleClicked(const QString& line) {
    const std::array<double, 4> target = diagnosticsTarget(line.toLatin1().toStdString());
    reporter_->status(diagnosticsStatus(target));
    ViewSettings& v = state_.settings.view;
    v.bitmapOffsetX = int(R(8100 - v.pixelSize * target[0]));
    v.bitmapOffsetY = int(R(2675 - v.pixelSize * target[1]));
    display_.diagnosticsShown = false;
    diagnostics_->hide();
    redrawBitmap();
}

void MainWindow::refillParameterList() {
    if (!parameters_)
        return;
    parameters_->clear();
    for (const std::string& line : state_.lists.parameterList)
        parameters_->addItem(fromBytes(line));
}

void MainWindow::refreshLod8Boxes() {
    const std::array<std::string, 20> texts = state_.store.n8.boxTexts();
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (lod8Boxes_[k])
            lod8Boxes_[k]->setText(fromBytes(texts[k]));
}

} // namespace varnock
