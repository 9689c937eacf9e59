/*
 * Builds the about dialog: version and build date, a group showing Yes or No for each of three
 * connections the caller found, and an OK button that accepts. Widgets are created with the dialog
 * or group as parent, so Qt deletes them with the dialog.
 */
#include "viewer/shell/about_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnbrook {

AboutDialog::AboutDialog(const DetectedLinks& links, QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Tarnbrook");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString("Tarnbrook V") + TARNBROOK_VERSION, this));
    // __DATE__ is the day this file was compiled.
    layout->addWidget(new QLabel(QString("Build : ") + __DATE__, this));
    auto* group = new QGroupBox("Detected Connections", this);
    auto* form = new QFormLayout(group);
    auto yesNo = [](bool found) { return found ? "Yes" : "No"; };
    form->addRow("FSUIPC:", new QLabel(yesNo(links.fsuipc), group));
    form->addRow("FSConnect:", new QLabel(yesNo(links.fsConnect), group));
    form->addRow("FDSConnection:", new QLabel(yesNo(links.fdsConnection), group));
    layout->addWidget(group);
    auto* ok = new QPushButton("OK", this);
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    // The stretch pushes OK to the right edge.
    row->addStretch(1);
    row->addWidget(ok);
    layout->addLayout(row);
}

} // namespace tarnbrook
