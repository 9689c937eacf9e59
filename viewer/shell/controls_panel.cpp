/*
 * A non-modal panel that edits a DrawOptions in place and toggles the document's file-list rows.
 * Each option switch is registered with a pointer to its DrawOptions member, so one handler writes
 * any of them. Changes are announced by signals: redrawWanted, terrainCachesStale when terrain
 * tiles must be rebuilt, and dedicated signals for trails, info type and the palette. While
 * showOptions pushes stored values into the widgets, showing_ is set so their change handlers
 * neither write back nor emit.
 */
#include "viewer/shell/controls_panel.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/draw_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnbrook {

namespace {

// Passed to setAllRows as a plain int.
enum RowChange { kAll, kNone, kInvert };

} // namespace

// Whether the terrain library is present is fixed here and decides which terrain controls can ever
// be enabled.
ControlsPanel::ControlsPanel(CTarnbrookDoc& doc, DrawOptions& options, bool terrainAvailable, QWidget* parent)
    : QDialog(parent), doc_(doc), options_(options), terrainAvailable_(terrainAvailable) {
    setWindowTitle("Tarnbrook Controls");
    setModal(false);
    setObjectName("controlsPanel");

    auto* display = new QGroupBox("Display", this);
    auto* grid = new QGridLayout(display);
    grid->addWidget(addSwitch("drawLwm", "Draw LWMs", &DrawOptions::drawLwm), 0, 0);
    grid->addWidget(addSwitch("drawNav", "Draw NAV", &DrawOptions::drawNav), 0, 1);
    grid->addWidget(addSwitch("drawVtp", "Draw VTPs", &DrawOptions::drawVtp), 1, 0);
    // Kept because showOptions and updateEnabling change these switches individually.
    drawTerrain_ = addSwitch("drawTerrain", "Draw Terrain", &DrawOptions::drawTerrain);
    grid->addWidget(drawTerrain_, 2, 0);

    terrainType_ = new QComboBox(display);
    terrainType_->setObjectName("terrainType");
    // The item index is stored directly as options_.terrainType, so this order is the stored
    // meaning.
    terrainType_->addItems({"Grey", "Colour", "Landclass"});
    palette_ = new QPushButton("?", display);
    palette_->setObjectName("palette");
    palette_->setFixedWidth(28);
    auto* terrainRow = new QHBoxLayout;
    terrainRow->addWidget(terrainType_);
    terrainRow->addWidget(palette_);
    grid->addLayout(terrainRow, 2, 1);
    lightSource_ = addSwitch("lightSource", "Lightsource", &DrawOptions::lightSource);
    blend_ = addSwitch("blend", "Blend", &DrawOptions::blend);
    grid->addWidget(lightSource_, 3, 0);
    grid->addWidget(blend_, 3, 1);
    grid->addWidget(addSwitch("drawAlways", "Always Draw", &DrawOptions::drawAlways), 4, 0);
    grid->addWidget(addSwitch("points", "Points", &DrawOptions::points), 4, 1);
    grid->addWidget(addSwitch("outlines", "Outlines", &DrawOptions::outlines), 5, 0);
    gridlines_ = addSwitch("gridlines", "Gridlines", &DrawOptions::gridlines);
    lod13Gridlines_ = addSwitch("lod13Gridlines", "LOD13 Gridlines", &DrawOptions::lod13Gridlines);
    grid->addWidget(gridlines_, 6, 0);
    grid->addWidget(lod13Gridlines_, 6, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(display);
    layout->addWidget(addSwitch("autoload", "Autoload on Follow", &DrawOptions::autoload));
    layout->addWidget(addSwitch("trails", "Trails when following", &DrawOptions::trails));
    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(new QLabel("Additional Info:", this));
    infoType_ = new QComboBox(this);
    infoType_->setObjectName("infoType");
    // As with the terrain type, the index is stored as options_.infoType.
    infoType_->addItems({"None", "Poly Altitude", "Landclass"});
    infoRow->addWidget(infoType_);
    layout->addLayout(infoRow);
    layout->addWidget(addSwitch("minutes", "Position in minutes", &DrawOptions::minutes));
    layout->addWidget(addSwitch("adjustMs", "Adjust MS Files", &DrawOptions::adjustMs));

    files_ = new QListWidget(this);
    files_->setObjectName("files");
    files_->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(files_, 1);
    auto* rowButtons = new QHBoxLayout;
    // Each button's object name is its caption in lower case: "all", "none", "invert".
    const std::pair<const char*, RowChange> buttons[] = {{"All", kAll}, {"None", kNone}, {"Invert", kInvert}};
    for (const auto& [caption, how] : buttons) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString(caption).toLower());
        // Stops Enter in the dialog from pressing one of these buttons.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, how = how] { setAllRows(how); });
        rowButtons->addWidget(button);
    }
    layout->addLayout(rowButtons);

    connect(terrainType_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 means no selection and is not stored.
        if (showing_ || index < 0)
            return;
        options_.terrainType = index;
        emit terrainCachesStale();
        emit redrawWanted();
    });
    connect(infoType_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (showing_ || index < 0)
            return;
        options_.infoType = index;
        emit infoTypeChanged(index);
        emit redrawWanted();
    });
    // The caches go stale before the palette is asked for.
    connect(palette_, &QPushButton::clicked, this, [this] {
        emit terrainCachesStale();
        emit paletteWanted();
    });
    connect(files_, &QListWidget::itemClicked, this, &ControlsPanel::toggleRow);

    // Fills the widgets from the stored options once all the handlers are connected.
    showOptions();
}

// The pair recorded here is what showOptions iterates over to set every switch.
QCheckBox* ControlsPanel::addSwitch(const char* name, const char* caption, bool DrawOptions::*field) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    switches_.emplace_back(box, field);
    connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
        if (showing_)
            return;
        options_.*field = on;
        if (field == &DrawOptions::drawTerrain || field == &DrawOptions::gridlines)
            updateEnabling();
        if (field == &DrawOptions::lightSource || field == &DrawOptions::blend)
            emit terrainCachesStale();
        if (field == &DrawOptions::trails)
            emit trailsToggled(on);
        // The two switches below only matter elsewhere: following and the status texts.
        if (field != &DrawOptions::autoload && field != &DrawOptions::minutes)
            emit redrawWanted();
    });
    return box;
}

// Unlike light source and blend, drawTerrain is cleared in the options themselves when the library
// is absent. An info type outside the list shows no selection (-1), which the index handler
// ignores. updateEnabling runs after showing_ is cleared.
void ControlsPanel::showOptions() {
    showing_ = true;
    if (!terrainAvailable_)
        options_.drawTerrain = false;
    for (auto& [box, field] : switches_)
        box->setChecked(options_.*field);
    // Without the terrain library its switches show unchecked; the stored light source and blend
    // values are kept for a run that has the library.
    if (!terrainAvailable_) {
        lightSource_->setChecked(false);
        blend_->setChecked(false);
    }
    terrainType_->setCurrentIndex(options_.terrainType);
    infoType_->setCurrentIndex(
        options_.infoType >= 0 && options_.infoType < infoType_->count() ? options_.infoType : -1);
    showing_ = false;
    updateEnabling();
}

// Terrain type, light source and blend need both the library and drawTerrain; the palette needs
// only the library; LOD13 gridlines follow gridlines.
void ControlsPanel::updateEnabling() {
    drawTerrain_->setEnabled(terrainAvailable_);
    const bool terrain = terrainAvailable_ && options_.drawTerrain;
    terrainType_->setEnabled(terrain);
    palette_->setEnabled(terrainAvailable_);
    lightSource_->setEnabled(terrain);
    blend_->setEnabled(terrain);
    lod13Gridlines_->setEnabled(options_.gridlines);
}

// Widget rows are built in file-list order, so an item's row index is its file-list row, which
// toggleRow relies on.
void ControlsPanel::showFileRows() {
    files_->clear();
    for (const FileRow& row : doc_.fileList().rows()) {
        auto* item = new QListWidgetItem(QString::fromLocal8Bit(row.name.c_str()), files_);
        // The row toggles on any click, so the box itself is not user-checkable (that would
        // toggle twice).
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
    }
}

void ControlsPanel::toggleRow(QListWidgetItem* item) {
    const int row = files_->row(item);
    if (row < 0)
        return;
    // The document's state, not the item's check box, decides the new value.
    const bool checked = !doc_.fileList().isChecked(row);
    doc_.fileList().setChecked(row, checked);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    // Only rows that belong to TMF elevation or class sections make the terrain caches stale.
    if (isTerrainRow(row))
        emit terrainCachesStale();
    emit redrawWanted();
}

// kInvert flips each row. The whole list is rebuilt afterwards, not just the check marks.
void ControlsPanel::setAllRows(int how) {
    FileList& list = doc_.fileList();
    for (int row = 0; row < list.size(); ++row)
        list.setChecked(row, how == kAll ? true : how == kNone ? false : !list.isChecked(row));
    showFileRows();
    // Landclass tiles were made from the class rows checked then.
    emit terrainCachesStale();
    emit redrawWanted();
}

// A linear scan of both TMF section lists for a section shown on this row.
bool ControlsPanel::isTerrainRow(int row) const {
    for (const auto* sections : {&doc_.m_tmfElevationSections, &doc_.m_tmfClassSections})
        for (const TerrainSection& section : *sections)
            if (section.listRow == row)
                return true;
    return false;
}

} // namespace tarnbrook
