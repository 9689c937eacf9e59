/*
 * Lays out two rows of controls. The first holds the processing buttons and three check boxes; the
 * second holds the program buttons, the diagnostics toggle, the trim box and FINISH. The buttons
 * only emit signals for the owner to carry out. The check boxes and the trim box are bound through
 * Bindings to fields of the given MainWindowControls. Their captions, tooltips and object names
 * come from the main-window settings table, so the widgets stay in step with the stored settings.
 */
#include "generator/shell/ui/processing_chain.h"

#include "generator/shell/settings_table.h"
#include "generator/shell/ui/bindings.h"
#include "generator/shell/ui/panel_builder.h"
#include "generator/shell/ui/push_button.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace varnock {

ProcessingChain::ProcessingChain(MainWindowControls& m, Bindings& bindings, QWidget* parent)
    : QWidget(parent) {
    // Two rows: the processing steps and their switches, then the programs and the window's own
    // buttons. One row is wider than an ordinary screen.
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* row = new QHBoxLayout;
    rows->addLayout(row);
    row->addWidget(pushButton(this, "READDATA", "READ DATA", "Read in the project bitmap",
                              [this] { emit readDataRequested(); }));
    row->addWidget(
        pushButton(this, "FILL", "FILL", "Add polygon fill points", [this] { emit fillRequested(); }));
    row->addWidget(pushButton(this, "WRITELWM", "WRITE LWM", "Write the LWM asm file",
                              [this] { emit writeLwmRequested(); }));
    row->addWidget(pushButton(this, "WRITEVTP", "WRITE VTP", "Write the VTP asm file",
                              [this] { emit writeVtpRequested(); }));
    row->addWidget(pushButton(this, "AUTORUN", "AUTO RUN",
                              "Read in image, add fill points, write LWM and VTP files",
                              [this] { emit autoRunRequested(); }));

    // The table supplies the form name used as the prefix of every bound control's object name.
    const SettingsTable<MainWindowControls>& table = mainWindowSettings();
    const QString form = latin1(table.form);
    // The table finds the field by its address inside `m`, so each field passed must be a member
    // of that same `m`. The object name becomes "form.control", matching the table's entry.
    auto check = [&](bool& field) {
        const SettingLabel& label = table.of(m, field).label;
        auto* box = new QCheckBox(latin1(label.caption), this);
        box->setObjectName(form + "." + latin1(label.control));
        box->setToolTip(latin1(label.toolTip));
        bindings.check(box, field);
        row->addWidget(box);
    };
    check(m.compile);
    check(m.toFs);
    check(m.fullScreen);
    // The stretch keeps the first row's controls packed to the left.
    row->addStretch(1);
    row = new QHBoxLayout;
    rows->addLayout(row);
    row->addWidget(pushButton(this, "TARNBROOK", "Tarnbrook", "Open Tarnbrook to view your scenery",
                              [this] { emit viewerRequested(); }));
    row->addWidget(pushButton(this, "RUNFS", "RUN FS",
                              "Start Flight Simulator flight at selected point on map",
                              [this] { emit runFsRequested(); }));
    row->addWidget(pushButton(this, "DIAGNOSTICS", "DIAGNOSTICS WINDOW", "Show or hide the diagnostics list",
                              [this] { emit diagnosticsToggleRequested(); }));
    // The trim box follows the same table lookup and "form.control" naming as the check boxes
    // above.
    const SettingLabel& trimLabel = table.of(m, m.trim).label;
    row->addWidget(new QLabel(latin1(trimLabel.caption), this));
    auto* trim = new QLineEdit(this);
    trim->setObjectName(form + "." + latin1(trimLabel.control));
    // A fixed 50-pixel limit keeps the second row narrow enough to fit the screen.
    trim->setMaximumWidth(50);
    bindings.text(trim, m.trim);
    row->addWidget(trim);
    // The stretch pushes FINISH to the far right of the second row, apart from the other buttons.
    row->addStretch(1);
    row->addWidget(pushButton(this, "FINISH", "FINISH", "Bye!", [this] { emit finishRequested(); }));
}

} // namespace varnock
