/*
 * Builds the Tools panel from the ToolsPanel settings through a SettingsPanelBuilder: text and
 * check boxes are handed their settings fields, and each button only emits a signal for the window
 * to act on. The mapping box is made by hand, read-only and outside any settings file, and is
 * changed only through showMapping. Each colour bar is bound to one colourBars entry and reports
 * user moves through colourBarChanged, but stays silent while the bindings refresh the controls.
 */
#include "generator/shell/ui/tools_panel_widget.h"

#include "generator/shell/ui/panel_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace varnock {

ToolsPanelWidget::ToolsPanelWidget(ToolsPanel& t, Bindings& bindings, QWidget* parent)
    : ScrolledPanel("panel.Tools", parent) {
    SettingsPanelBuilder b(content(), bindings, toolsSettings(), t);
    b.heading("TOOLS");
    b.text(t.memory);
    b.text(t.outputBitmapWidth);
    b.text(t.outputBitmapHeight);
    b.text(t.centreLatitude);
    b.text(t.centreLongitude);
    b.text(t.sizeX);
    b.text(t.sizeY);
    b.text(t.dataFile);
    b.button("browse", "...", "Choose the file to import", [this] { emit importBrowseRequested(); });
    // The loop variables are references, so each box is given the list's own string rather than a
    // copy, for both parameter lists.
    for (std::string& parameter : t.firstParameters)
        b.text(parameter);
    for (std::string& parameter : t.secondParameters)
        b.text(parameter);
    b.check(t.loadAll);
    b.check(t.fitPositionToData);
    // The mapping is the session's, not the project's: it is shown here but kept in no settings file.
    mapping_ = new QLineEdit(&content());
    // The object name comes from the builder like every other control's, though no settings field
    // stands behind this box.
    mapping_->setObjectName(b.name("mappingFile"));
    mapping_->setReadOnly(true);
    b.add("MAPPING FILE", mapping_);
    // Fills the box at once, so before any mapping is chosen it shows the line-type defaults
    // placeholder, not a blank.
    showMapping("");
    b.button("MAPPING", "MAPPING...", "Choose the rules that give vector features their colour indexes",
             [this] { emit mappingBrowseRequested(); });
    b.button("NOMAPPING", "NO MAPPING", "Give polygons and lines the line types' default indexes",
             [this] { emit mappingClearRequested(); });
    b.button("IMPORTLOAD", "LOAD", "Import the file into a new editor bitmap",
             [this] { emit importRequested(ImportMode::Load); });
    b.button("MERGE", "MERGE", "Import the file on top of the editor bitmap",
             [this] { emit importRequested(ImportMode::Merge); });
    b.button("SETBOUNDS", "SET BOUNDS", "Set the centre and size to the file's data",
             [this] { emit importRequested(ImportMode::SetBounds); });
    // The step passed tells the window where to list: 0 around INDEX, 1 the next 25 entries, -1
    // the previous 25.
    b.button("DEBUG", "DEBUG", "List the map point store around INDEX", [this] { emit debugRequested(0); });
    b.button("DEBUG+", "+", "List 25 entries further on", [this] { emit debugRequested(1); });
    b.button("DEBUG--", "--", "List 25 entries further back", [this] { emit debugRequested(-1); });
    b.button("FILLCHECK", "FILL CHECK", "Mark suspicious fill squares on the map",
             [this] { emit fillCheckRequested(); });
    b.button("GOTOXY", "GOTO XY", "Show the Editor panel's bitmap X, Y", [this] { emit gotoXYRequested(); });
    b.button("READTS", "READ TS TEXT", "Read the TS text file and set the bounds on the Main panel",
             [this] { emit readTsTextRequested(); });
    b.button("SETMAIN", "SET MAIN", "Copy the centre and size above into the Main panel",
             [this] { emit setMainRequested(); });

    auto* bars = new QWidget(&content());
    auto* row = new QHBoxLayout(bars);
    // k is kept as an int so each bar's lambda captures its own index for colourBarChanged.
    for (int k = 0; k < int(t.colourBars.size()); ++k) {
        // A reference into colourBars, so both the label lookup and the scroll binding work on the
        // settings field itself.
        int& value = t.colourBars[std::size_t(k)];
        const SettingLabel& label = b.label(value);
        auto* column = new QVBoxLayout;
        auto* bar = new QScrollBar(Qt::Vertical, bars);
        bar->setObjectName(b.name(label.control));
        bar->setRange(0, 32767);
        bar->setMinimumHeight(120);
        bindings.scroll(bar, value);
        // bindings is captured by reference, so the Bindings object must outlive every bar that
        // can still emit valueChanged.
        connect(bar, &QScrollBar::valueChanged, this, [this, k, &bindings] {
            // While the bindings are refreshing, as a settings load moves all five bars, no signal
            // is sent, so one load does not trigger a redraw per bar.
            if (!bindings.refreshing())
                emit colourBarChanged(k);
        });
        column->addWidget(new QLabel(latin1(label.caption), bars));
        column->addWidget(bar);
        row->addLayout(column);
    }
    b.add("COLOURS", bars);
}

void ToolsPanelWidget::showMapping(const std::string& name) {
    // An empty name shows "(line type defaults)" rather than an empty box, matching what a mapping
    // clear means.
    mapping_->setText(name.empty() ? QString("(line type defaults)") : latin1(name));
}

} // namespace varnock
