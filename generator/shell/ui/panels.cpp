// The panels beside the picture, one builder each. Every control the settings file carries is
// bound to its field of the project settings.
#include "generator/display/display_colours.h"
#include "generator/linetypes/texture_catalogue.h"
#include "generator/linetypes/unused_line_types.h"
#include "generator/shell/info.h"
#include "generator/shell/settings_file.h"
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
    area->setWidgetResizable(true);
    area->setWidget(panel);
    return area;
}

} // namespace

QWidget* MainWindow::buildMainPanel() {
    auto* panel = new QWidget;
    PanelBuilder b(*panel, bindings_, "Form2");
    MainPanel& m = state_.settings.main;
    b.heading("Main");
    b.text("Text2", "WORKING DIRECTORY", m.Text2);
    b.text("Text1", "PROJECT NAME", m.Text1);
    b.button("browse", "...", "Choose the project bitmap", [this] { browseBitmap(); });
    b.text("Text26", "OUTPUT FILE", m.Text26);
    b.text("Text5", "SCENERY BGL PATH", m.Text5);
    b.text("Text12", "FLIGHT SIMULATOR PATH", m.Text12);
    b.text("Text3", "IMAGE SIZE  X", m.Text3);
    b.text("Text4", "IMAGE SIZE  Y", m.Text4);
    b.text("Text19", "CENTRE POSITION  N", m.Text19);
    b.text("Text20", "CENTRE POSITION  E", m.Text20);
    b.text("Text21", "SIZE (DEGREES)  X", m.Text21);
    b.text("Text22", "SIZE (DEGREES)  Y", m.Text22);
    b.text("Text7", "READ-IN BOX  X from", m.Text7);
    b.text("Text8", "READ-IN BOX  X to", m.Text8);
    b.text("Text9", "READ-IN BOX  Y from", m.Text9);
    b.text("Text10", "READ-IN BOX  Y to", m.Text10);
    b.text("Text11", "SEARCH RADIUS  LWM", m.Text11);
    b.text("Text13", "SEARCH RADIUS  VTP", m.Text13);
    b.check("Check8", "REDUCE  LWM", m.Check8);
    b.text("Text6", "LWM factor", m.Text6);
    b.check("Check9", "REDUCE  VTP", m.Check9);
    b.text("Text15", "VTP factor", m.Text15);
    b.check("Check5", "ISLANDS", m.Check5);
    b.check("Check2", "LWM ONLY", m.Check2);
    b.check("Check7", "AUTO FIX PIXELS", m.Check7);
    b.check("Check1", "AUTO FILL", m.Check1);
    b.check("Check11", "AUTO CULL", m.Check11);
    b.check("Check6", "BMP ELEV", m.Check6);
    b.button("SET", "SET", "Show the elevation bitmap panel", [this] { panels_->setCurrentIndex(7); });
    b.heading("QUICK DRAW");
    // SMALL and REDUCED change the map at once; a settings load redraws by itself.
    for (QCheckBox* box : {b.check("Check3", "SMALL", m.Check3), b.check("Check4", "REDUCED", m.Check4)})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!bindings_.refreshing() && display_.mode == ViewMode::Map)
                redrawMap();
        });
    // The simulator variant is kept in the settings file only; its frame is hidden.
    auto* fs2002 = new QRadioButton("FS2002", panel);
    auto* cfs2 = new QRadioButton("CFS2", panel);
    fs2002->setObjectName("Form2.Option3");
    cfs2->setObjectName("Form2.Option5");
    fs2002->hide();
    cfs2->hide();
    bindings_.option(fs2002, cfs2, m.Option3);
    b.add("", fs2002);
    b.add("", cfs2);
    b.heading("");
    b.button("READDATA", "READ DATA", "Read in the project bitmap", [this] { readData(); });
    b.heading("SETTINGS");
    b.button("LOAD", "LOAD", "Load the project's settings", [this] { loadProjectSettings(); });
    b.button("SAVE", "SAVE", "Save the project's settings", [this] { saveProjectSettings(); });
    b.button("INFO", "INFO", "", [this] { reporter_->status(infoBanner()); });
    return scrolled(panel, "panel.Main");
}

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
        if (QListWidgetItem* item = catalogue_->currentItem()) {
            useCatalogueLine(item->text().toLatin1().toStdString(), lineTypePanel_.boxes);
            bindings_.refresh();
        }
    });
    LineTypeBoxes& boxes = lineTypePanel_.boxes;
    b.text("Text18", "type", boxes.type);
    auto cycling = [&](const QString& control, const QString& caption, std::string& field,
                       void (*cycle)(LineTypeBoxes&)) {
        auto* box = new ClickableBox(panel);
        box->setObjectName("Form3." + control);
        box->setReadOnly(true);
        bindings_.text(box, field);
        connect(box, &ClickableBox::clicked, this, [this, cycle] {
            cycle(lineTypePanel_.boxes);
            bindings_.refresh();
        });
        b.add(caption, box);
    };
    cycling("Text19", "water/land", boxes.waterLand, &toggleWaterLand);
    cycling("Text20", "lwm/vtp", boxes.target, &cycleTarget);
    b.text("Text21", "width", boxes.width);
    b.text("Text22", "height", boxes.height);
    b.text("Text23", "bridge", boxes.bridge);
    b.text("Text24", "layer", boxes.layer);
    b.text("Text25", "smooth", boxes.smooth);
    b.text("Text26", "random", boxes.random);
    b.text("Text17", "comments", boxes.comments);
    b.button("ADD", "ADD", "Add the boxes as a line to the parameter list", [this] {
        addParameter(lineTypePanel_, state_.lists.parameterList);
        refillParameterList();
    });
    b.button("REMOVE", "REMOVE", "Remove the selected parameter line", [this] {
        lineTypePanel_.selectedParameter = parameters_->currentRow();
        removeParameter(lineTypePanel_, state_.lists.parameterList);
        refillParameterList();
    });
    parameters_ = new QListWidget(panel);
    parameters_->setObjectName("Form3.List2");
    parameters_->setToolTip("Double-click a line to use it for the selected polygon or colour");
    parameters_->setMinimumHeight(140);
    connect(parameters_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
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
    b.button("NEXTPOLY", "NEXT POLY", "Select the next polygon", [this] { nextPolygon(1); });
    return scrolled(panel, "panel.LineTypes");
}

QWidget* MainWindow::buildLod8Panel() {
    auto* panel = new QWidget;
    PanelBuilder b(*panel, bindings_, "Form4");
    b.heading("LOD8 Squares");
    Lod8SquaresPanel& p = state_.settings.lod8;
    for (int k = 0; k < 20; ++k) {
        auto* box = new QLineEdit(panel);
        box->setObjectName(QString("Form4.square%1").arg(k + 1));
        box->setReadOnly(true);
        lod8Boxes_[std::size_t(k)] = box;
        // Boxes 11 to 20 have the check boxes `Check12` to `Check21`: `Check11` is PROCESS ALL.
        auto* row = new QWidget(panel);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* check = new QCheckBox(row);
        check->setObjectName(QString("Form4.Check%1").arg(k < 10 ? k + 1 : k + 2));
        bindings_.check(check, p.squares[std::size_t(k)]);
        layout->addWidget(check);
        layout->addWidget(box);
        b.add(QString::number(k + 1), row);
    }
    b.check("Check11", "PROCESS ALL", p.Check11);
    return scrolled(panel, "panel.Lod8");
}

QWidget* MainWindow::buildObjectsPanel() {
    auto* panel = new QWidget;
    PanelBuilder b(*panel, bindings_, "Form5");
    ObjectsPanel& o = state_.settings.objects;
    b.heading("Objects");
    b.text("Text1", "OBJECT", o.Text1);
    b.text("Text2", "PER MILE", o.Text2);
    b.text("Text3", "GROUP", o.Text3);
    b.text("Text4", "DISTANCE FROM ROAD", o.Text4);
    b.text("Text5", "SIDE", o.Text5);
    b.text("Text6", "SIZE", o.Text6);
    b.text("Text7", "PARAMETERS", o.Text7);
    b.text("Text8", "DESCRIPTION", o.Text8);
    b.text("Text9", "AIRPORT PATH", o.Text9);
    b.check("Check1", "CULL", o.Check1);
    b.text("Text12", "AMOUNT", o.Text12);
    b.text("Text13", "CULL BITMAP SIZE", o.Text13);
    b.check("Check2", "DENSITY BMP", o.Check2);
    b.check("Check3", "DYNAMIC OBJECTS", o.Check3);
    b.check("Check4", "STATIC OBJECTS", o.Check4);
    b.text("Text14", "DENSITY", o.Text14);
    b.text("Text15", "FILE SPLIT", o.Text15);
    b.text("Text16", "LENGTH", o.Text16);
    return scrolled(panel, "panel.Objects");
}

QWidget* MainWindow::buildToolsPanel() {
    auto* panel = new QWidget;
    PanelBuilder b(*panel, bindings_, "Tools");
    ToolsPanel& t = state_.settings.tools;
    b.heading("TOOLS");
    b.text("Text14", "MEMORY", t.Text14);
    b.text("Text28", "O/P BITMAP SIZE  X", t.Text28);
    b.text("Text22", "O/P BITMAP SIZE  Y", t.Text22);
    b.text("Text19", "CENTRE POSITION  N", t.Text19);
    b.text("Text20", "CENTRE POSITION  E", t.Text20);
    b.text("Text21", "SIZE (DEGREES)  X", t.Text21);
    b.text("Text2", "SIZE (DEGREES)  Y", t.Text2);
    b.text("Text27", "DATA FILE", t.Text27);
    for (int k = 0; k < 6; ++k)
        b.text(QString("Text%1").arg(3 + k), QString("P%1").arg(1 + k), t.firstParameters[std::size_t(k)]);
    for (int k = 0; k < 6; ++k)
        b.text(QString("Text%1").arg(30 + k), QString("P%1").arg(7 + k), t.secondParameters[std::size_t(k)]);
    b.check("Check1", "LOAD ALL", t.Check1);
    b.check("Check2", "FIT POSITION TO DATA", t.Check2);
    b.button("GOTOXY", "GOTO XY", "Show the Editor panel's bitmap X, Y", [this] { gotoXY(); });

    // The colour scroll bars: background R, G, B and the two grid greys.
    auto* bars = new QWidget(panel);
    auto* row = new QHBoxLayout(bars);
    const char* captions[] = {"R", "G", "B", "GRID", "GRID"};
    for (int k = 0; k < 5; ++k) {
        auto* column = new QVBoxLayout;
        auto* bar = new QScrollBar(Qt::Vertical, bars);
        bar->setObjectName(QString("Tools.VScroll%1").arg(k + 1));
        bar->setRange(0, 32767);
        bar->setMinimumHeight(120);
        bindings_.scroll(bar, t.VScroll[std::size_t(k)]);
        connect(bar, &QScrollBar::valueChanged, this, [this, k] {
            // While settings are applied the bars do not redraw; the load redraws once at its end.
            if (bindings_.refreshing())
                return;
            if (k < 3)
                redraw();
            else if (display_.mode == ViewMode::Map)
                redrawMap();
        });
        column->addWidget(new QLabel(captions[k], bars));
        column->addWidget(bar);
        row->addLayout(column);
    }
    b.add("COLOURS", bars);
    return scrolled(panel, "panel.Tools");
}

QWidget* MainWindow::buildTerrainPanel() {
    auto* panel = new QWidget;
    PanelBuilder b(*panel, bindings_, "TERRAIN");
    TerrainPanel& t = state_.settings.terrain;
    b.heading("TERRAIN");
    b.text("Text1", "PROJECT NAME", t.Text1);
    b.text("Text3", "WORKING DIRECTORY", t.Text3);
    b.text("Text4", "SCENERY BGL PATH", t.Text4);
    b.text("Text2", "SCENERY PATH", t.Text2);
    b.text("Text6", "LOD", t.Text6);
    for (int k = 0; k < 9; ++k) {
        const int control = 10 + k;
        const QString caption = control == 14   ? "LATITUDE"
                                : control == 15 ? "LONGITUDE"
                                                : QString("Text%1").arg(control);
        b.text(QString("Text%1").arg(control), caption, t.boxes[std::size_t(k)]);
    }
    b.check("Check1", "Check1", t.Check1);
    b.check("Check2", "TM ONLY", t.Check2);
    b.check("Check3", "LC ONLY", t.Check3);
    b.button("RUNFS", "RUN FS", "Start Flight Simulator flight at the latitude and longitude above", [this] {
        const auto [latitude, longitude] = terrainRunFsPosition(state_.settings.terrain);
        runFs(latitude, longitude);
    });
    return scrolled(panel, "panel.Terrain");
}

QWidget* MainWindow::buildEditorPanel() {
    auto* panel = new QWidget;
    PanelBuilder b(*panel, bindings_, "Editor");
    EditorPanel& e = state_.settings.editor;
    b.heading("EDITOR");
    b.text("Text2", "INPUT BITMAP", e.Text2);
    b.text("Text19", "OUTPUT BITMAP", e.Text19);
    b.button("VIEW", "VIEW", "Switch between the map and the bitmap", [this] { toggleView(); });
    b.button("FRAME", "FRAME", "Fit the bitmap to the picture, or back", [this] { frameBitmap(); });
    b.text("Text20", "Bitmap X coordinate", e.Text20);
    b.text("Text21", "Bitmap Y coordinate", e.Text21);
    b.button("GOTOXY", "GOTO XY", "Show the bitmap around X, Y", [this] { gotoXY(); });
    for (QCheckBox* box :
         {b.check("Check8", "QUICK DRAW", e.Check8), b.check("Check5", "LWM ONLY", e.Check5)})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!bindings_.refreshing() && display_.mode == ViewMode::Bitmap)
                redrawBitmap();
        });
    b.check("Check1", "AUTO JUMP", e.Check1);
    b.text("Text1", "DELAY", e.Text1);
    b.text("Text3", "MODE", e.Text3);
    b.text("Text4", "PIXEL 0, 0", e.Text4);
    b.text("Text6", "BRIDGE TYPE from", e.Text6);
    b.text("Text7", "BRIDGE TYPE to", e.Text7);
    b.text("Text8", "NO VTP colour", e.Text8);
    b.text("Text9", "TIMING 1", e.Text9);
    b.text("Text10", "TIMING 2", e.Text10);
    return scrolled(panel, "panel.Editor");
}

QWidget* MainWindow::buildElevationPanel() {
    auto* panel = new QWidget;
    PanelBuilder b(*panel, bindings_, "SetBounds");
    ElevationBitmapPanel& e = state_.settings.elevation;
    b.heading("Elevation bitmap");
    b.text("Text1", "CENTRE POSITION  N", e.Text1);
    b.text("Text2", "CENTRE POSITION  E", e.Text2);
    b.text("Text3", "SIZE (DEGREES)  X", e.Text3);
    b.text("Text4", "SIZE (DEGREES)  Y", e.Text4);
    b.text("Text5", "SCALE", e.Text5);
    b.button("OK", "OK", "Back to the Main panel", [this] { panels_->setCurrentIndex(0); });
    return scrolled(panel, "panel.Elevation");
}

} // namespace varnock
