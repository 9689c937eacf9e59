// The panels beside the picture, one builder each. Every control the settings file carries is
// bound to its field of the project settings.
#include "generator/display/display_colours.h"
#include "generator/linetypes/texture_catalogue.h"
#include "generator/linetypes/unused_line_types.h"
#include "generator/shell/info.h"
#include "generator/shell/settings_file.h"
#include "generator/shell/settings_table.h"
#include "generator/shell/ui/clickable_box.h"
#include "generator/shell/ui/main_window.h"
#include "generator/shell/ui/panel_builder.h"
#include "generator/shell/ui/window_reporter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

namespace varnock {

namespace {

// Panels are long; each sits in a scroll area of its own.
QWidget* scrolled(QWidget* panel, const QString& name) {
    auto* area = new QScrollArea;
    area->setObjectName(name);
    // A resizable widget is stretched to fill the area; the area scrolls once the panel is taller
    // than its view.
    area->setWidgetResizable(true);
    area->setWidget(panel);
    return area;
}

} // namespace

// Each control's name and caption come from mainPanelSettings, so the order of these calls sets
// only the order on screen.
QWidget* MainWindow::buildMainPanel() {
    auto* panel = new QWidget;
    MainPanel& m = state_.settings.main;
    SettingsPanelBuilder b(*panel, bindings_, mainPanelSettings(), m);
    b.heading("Main");
    b.text(m.workingFolder);
    b.text(m.projectName);
    b.button("browse", "...", "Choose the project bitmap", [this] { browseBitmap(); });
    b.text(m.outputFile);
    b.text(m.sceneryBglPath);
    b.text(m.flightSimulatorPath);
    b.text(m.imageWidth);
    b.text(m.imageHeight);
    b.text(m.centreLatitude);
    b.text(m.centreLongitude);
    b.text(m.sizeX);
    b.text(m.sizeY);
    b.text(m.readInLeft);
    b.text(m.readInRight);
    b.text(m.readInTop);
    b.text(m.readInBottom);
    b.text(m.searchRadiusLwm);
    b.text(m.searchRadiusVtp);
    b.check(m.reduceLwm);
    b.text(m.reduceLwmFactor);
    b.check(m.reduceVtp);
    b.text(m.reduceVtpFactor);
    b.check(m.islands);
    b.check(m.lwmOnly);
    b.check(m.autoFixPixels);
    b.check(m.autoFill);
    b.check(m.autoCull);
    b.check(m.bmpElev);
    // This relies on the stacked widget holding the elevation panel at index 7; that panel's OK
    // goes back to index 0.
    b.button("SET", "SET", "Show the elevation bitmap panel", [this] { panels_->setCurrentIndex(7); });
    b.heading("QUICK DRAW");
    // SMALL and REDUCED change the map at once; a settings load redraws by itself.
    for (QCheckBox* box : {b.check(m.quickDrawSmall), b.check(m.quickDrawReduced)})
        connect(box, &QCheckBox::toggled, this, [this] {
            // refreshing() is true while the bindings push settings into the controls. Skipping
            // then keeps a load from redrawing once per box, and the redraw happens only while the
            // map is shown.
            if (!bindings_.refreshing() && display_.mode == ViewMode::Map)
                redrawMap();
        });
    // The simulator variant is kept in the settings file only; its frame is hidden.
    const auto [fs2002, cfs2] = b.option(m.fs2002);
    fs2002->hide();
    cfs2->hide();
    // An empty heading leaves a blank row as a spacer.
    b.heading("");
    b.button("READDATA", "READ DATA", "Read in the project bitmap", [this] { readData(); });
    b.heading("SETTINGS");
    b.button("LOAD", "LOAD", "Load the project's settings", [this] { loadProjectSettings(); });
    b.button("SAVE", "SAVE", "Save the project's settings", [this] { saveProjectSettings(); });
    // An empty tooltip means none is set.
    b.button("INFO", "INFO", "", [this] { reporter_->status(infoBanner()); });
    return scrolled(panel, "panel.Main");
}

// Not laid out from a settings table: the names are fixed Form3 controls, bound to
// lineTypePanel_.boxes instead of the project settings.
QWidget* MainWindow::buildLineTypesPanel() {
    auto* panel = new QWidget;
    PanelBuilder b(*panel, bindings_, "Form3");
    b.heading("Line types");
    catalogue_ = new QListWidget(panel);
    catalogue_->setObjectName("Form3.List1");
    catalogue_->setToolTip("List of available line textures");
    for (std::string_view line : textureCatalogue())
        catalogue_->addItem(QString::fromLatin1(line.data(), qsizetype(line.size())));
    catalogue_->setMinimumHeight(180);
    b.add("", catalogue_);
    b.button("USE", "USE", "Put the selected texture into the type box", [this] {
        // With no current item, USE does nothing.
        if (QListWidgetItem* item = catalogue_->currentItem()) {
            useCatalogueLine(item->text().toLatin1().toStdString(), lineTypePanel_.boxes);
            // useCatalogueLine writes into the boxes directly, so the bindings must refresh before
            // the controls show it.
            bindings_.refresh();
        }
    });
    LineTypeBoxes& boxes = lineTypePanel_.boxes;
    // The braced label gives a control and a caption and no tooltip.
    b.text({"Text18", "type"}, boxes.type);
    auto cycling = [&](const QString& control, const QString& caption, std::string& field,
                       void (*cycle)(LineTypeBoxes&)) {
        auto* box = new ClickableBox(panel);
        box->setObjectName("Form3." + control);
        box->setReadOnly(true);
        bindings_.text(box, field);
        // The cycle function is copied into the click lambda. The boxes are reached through this,
        // not through the local reference, which is gone after this function returns.
        connect(box, &ClickableBox::clicked, this, [this, cycle] {
            cycle(lineTypePanel_.boxes);
            bindings_.refresh();
        });
        b.add(caption, box);
    };
    cycling("Text19", "water/land", boxes.waterLand, &toggleWaterLand);
    cycling("Text20", "lwm/vtp", boxes.target, &cycleTarget);
    b.text({"Text21", "width"}, boxes.width);
    b.text({"Text22", "height"}, boxes.height);
    b.text({"Text23", "bridge"}, boxes.bridge);
    b.text({"Text24", "layer"}, boxes.layer);
    b.text({"Text25", "smooth"}, boxes.smooth);
    b.text({"Text26", "random"}, boxes.random);
    b.text({"Text17", "comments"}, boxes.comments);
    b.button("ADD", "ADD", "Add the boxes as a line to the parameter list", [this] {
        addParameter(lineTypePanel_, state_.lists.parameterList);
        // The list widget is rebuilt from the parameter list after each change.
        refillParameterList();
    });
    b.button("REMOVE", "REMOVE", "Remove the selected parameter line", [this] {
        // The current row is read at click time and is -1 when nothing is selected.
        lineTypePanel_.selectedParameter = parameters_->currentRow();
        removeParameter(lineTypePanel_, state_.lists.parameterList);
        refillParameterList();
    });
    parameters_ = new QListWidget(panel);
    parameters_->setObjectName("Form3.List2");
    parameters_->setToolTip("Double-click a line to use it for the selected polygon or colour");
    parameters_->setMinimumHeight(140);
    connect(parameters_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The double-clicked row becomes the selected parameter before useParameter reads it. The
        // braced argument passes whether the bitmap is the current view.
        lineTypePanel_.selectedParameter = parameters_->row(item);
        useParameter(lineTypePanel_, state_.lists.parameterList, state_.lineTypes, state_.store,
                     {display_.mode == ViewMode::Bitmap, 0});
    });
    b.add("", parameters_);
    b.button("UPDATEPOLYGON", "UPDATE POLYGON", "Write the boxes into the table for the selected polygon",
             [this] {
                 updatePolygon(lineTypePanel_, state_.lineTypes, state_.store,
                               {display_.mode == ViewMode::Bitmap, 0}, *reporter_);
             });
    b.button("CLEAR", "CLEAR", "Write parameters in boxes to selected polygon", [this] {
        busy([this] { clearUnusedLineTypes(state_.lineTypes, state_.workspace.grid, *reporter_); });
    });
    // Steps forward by one polygon.
    b.button("NEXTPOLY", "NEXT POLY", "Select the next polygon", [this] { nextPolygon(1); });
    return scrolled(panel, "panel.LineTypes");
}

// Makes twenty rows, each with a check bound to p.squares[k] and a read-only box that is not bound
// and is kept in lod8Boxes_[k].
QWidget* MainWindow::buildLod8Panel() {
    auto* panel = new QWidget;
    Lod8SquaresPanel& p = state_.settings.lod8;
    SettingsPanelBuilder b(*panel, bindings_, lod8Settings(), p);
    b.heading("LOD8 Squares");
    for (int k = 0; k < 20; ++k) {
        auto* box = new QLineEdit(panel);
        // The names run square1 to square20, one-based, while k is zero-based.
        box->setObjectName(QString("Form4.square%1").arg(k + 1));
        box->setReadOnly(true);
        lod8Boxes_[std::size_t(k)] = box;
        bool& square = p.squares[std::size_t(k)];
        // The check's name and the row caption come from the table entry for this square's bool;
        // the box's name does not.
        const SettingLabel& label = b.label(square);
        auto* row = new QWidget(panel);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* check = new QCheckBox(row);
        check->setObjectName(b.name(label.control));
        bindings_.check(check, square);
        layout->addWidget(check);
        layout->addWidget(box);
        // The check and the box share a row widget, so they sit side by side under one caption.
        b.add(latin1(label.caption), row);
    }
    b.check(p.processAll);
    return scrolled(panel, "panel.Lod8");
}

// Binds the objects settings as plain boxes and checks, with no lists or buttons, in a different
// order from ObjectsPanelWidget.
QWidget* MainWindow::buildObjectsPanel() {
    auto* panel = new QWidget;
    ObjectsPanel& o = state_.settings.objects;
    SettingsPanelBuilder b(*panel, bindings_, objectsSettings(), o);
    b.heading("Objects");
    b.text(o.object);
    b.text(o.perMile);
    b.text(o.group);
    b.text(o.distanceFromRoad);
    b.text(o.side);
    b.text(o.size);
    b.text(o.parameters);
    b.text(o.description);
    b.text(o.airportPath);
    b.check(o.cull);
    b.text(o.cullAmount);
    b.text(o.cullBitmapSize);
    b.check(o.densityBitmap);
    b.check(o.dynamicObjects);
    b.check(o.staticObjects);
    b.text(o.density);
    b.text(o.fileSplit);
    b.text(o.minimumRoadLength);
    return scrolled(panel, "panel.Objects");
}

QWidget* MainWindow::buildToolsPanel() {
    auto* panel = new QWidget;
    ToolsPanel& t = state_.settings.tools;
    SettingsPanelBuilder b(*panel, bindings_, toolsSettings(), t);
    b.heading("TOOLS");
    b.text(t.memory);
    b.text(t.outputBitmapWidth);
    b.text(t.outputBitmapHeight);
    b.text(t.centreLatitude);
    b.text(t.centreLongitude);
    b.text(t.sizeX);
    b.text(t.sizeY);
    b.text(t.dataFile);
    // One box per element, first the firstParameters and then the secondParameters, each named
    // from its table entry.
    for (std::string& parameter : t.firstParameters)
        b.text(parameter);
    for (std::string& parameter : t.secondParameters)
        b.text(parameter);
    b.check(t.loadAll);
    b.check(t.fitPositionToData);
    b.button("GOTOXY", "GOTO XY", "Show the Editor panel's bitmap X, Y", [this] { gotoXY(); });

    // The colour scroll bars: background R, G, B and the two grid greys.
    auto* bars = new QWidget(panel);
    auto* row = new QHBoxLayout(bars);
    for (int k = 0; k < 5; ++k) {
        int& value = t.colourBars[std::size_t(k)];
        const SettingLabel& label = b.label(value);
        auto* column = new QVBoxLayout;
        auto* bar = new QScrollBar(Qt::Vertical, bars);
        bar->setObjectName(b.name(label.control));
        // Each bar runs from 0 to 32767.
        bar->setRange(0, 32767);
        bar->setMinimumHeight(120);
        bindings_.scroll(bar, value);
        // k is copied into the handler. Bars 0 to 2 redraw whatever is shown; bars 3 and 4 redraw
        // only while the map is shown.
        connect(bar, &QScrollBar::valueChanged, this, [this, k] {
            // While settings are applied the bars do not redraw; the load redraws once at its end.
            if (bindings_.refreshing())
                return;
            if (k < 3)
                redraw();
            else if (display_.mode == ViewMode::Map)
                redrawMap();
        });
        // Each column holds the bar's caption above the bar.
        column->addWidget(new QLabel(latin1(label.caption), bars));
        column->addWidget(bar);
        row->addLayout(column);
    }
    // All five bars sit under one COLOURS caption.
    b.add("COLOURS", bars);
    return scrolled(panel, "panel.Tools");
}

QWidget* MainWindow::buildTerrainPanel() {
    auto* panel = new QWidget;
    TerrainPanel& t = state_.settings.terrain;
    SettingsPanelBuilder b(*panel, bindings_, terrainSettings(), t);
    b.heading("TERRAIN");
    b.text(t.projectName);
    b.text(t.workingFolder);
    b.text(t.sceneryBglPath);
    b.text(t.sceneryPath);
    b.text(t.lod);
    // One box per element of t.boxes, each named from its table entry.
    for (std::string& box : t.boxes)
        b.text(box);
    b.check(t.copyToFs);
    b.check(t.tmOnly);
    b.check(t.lcOnly);
    b.button("RUNFS", "RUN FS", "Start Flight Simulator flight at the latitude and longitude above", [this] {
        // The position is read from the terrain settings at click time.
        const auto [latitude, longitude] = terrainRunFsPosition(state_.settings.terrain);
        runFs(latitude, longitude);
    });
    return scrolled(panel, "panel.Terrain");
}

QWidget* MainWindow::buildEditorPanel() {
    auto* panel = new QWidget;
    EditorPanel& e = state_.settings.editor;
    SettingsPanelBuilder b(*panel, bindings_, editorSettings(), e);
    b.heading("EDITOR");
    b.text(e.inputBitmap);
    b.text(e.outputBitmap);
    b.button("VIEW", "VIEW", "Switch between the map and the bitmap", [this] { toggleView(); });
    b.button("FRAME", "FRAME", "Fit the bitmap to the picture, or back", [this] { frameBitmap(); });
    b.text(e.bitmapX);
    b.text(e.bitmapY);
    b.button("GOTOXY", "GOTO XY", "Show the bitmap around X, Y", [this] { gotoXY(); });
    // Same pattern as QUICK DRAW on the Main panel, but for the bitmap view and redrawBitmap.
    for (QCheckBox* box : {b.check(e.quickDraw), b.check(e.lwmOnly)})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!bindings_.refreshing() && display_.mode == ViewMode::Bitmap)
                redrawBitmap();
        });
    b.check(e.autoJump);
    b.text(e.delay);
    b.text(e.tool);
    b.text(e.topLeftPixel);
    b.text(e.bridgeTypeFrom);
    b.text(e.bridgeTypeTo);
    b.text(e.noVtpColour);
    b.text(e.timing1);
    b.text(e.timing2);
    return scrolled(panel, "panel.Editor");
}

QWidget* MainWindow::buildElevationPanel() {
    auto* panel = new QWidget;
    ElevationBitmapPanel& e = state_.settings.elevation;
    SettingsPanelBuilder b(*panel, bindings_, elevationSettings(), e);
    b.heading("Elevation bitmap");
    b.text(e.centreLatitude);
    b.text(e.centreLongitude);
    b.text(e.sizeX);
    b.text(e.sizeY);
    b.text(e.scale);
    // Index 0 is the panel that SET on the Main panel left from.
    b.button("OK", "OK", "Back to the Main panel", [this] { panels_->setCurrentIndex(0); });
    return scrolled(panel, "panel.Elevation");
}

} // namespace varnock
