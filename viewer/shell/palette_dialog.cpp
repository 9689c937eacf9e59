/*
 * Shows the stored palette names in a combo box inside a "Palette" group, with OK and Cancel wired
 * to accept and reject. The caller reads selection() after the dialog closes.
 */
#include "viewer/shell/palette_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace tarnbrook {

PaletteDialog::PaletteDialog(const QStringList& names, int current, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Choose TMF Palette");
    auto* group = new QGroupBox("Palette", this);
    list_ = new QComboBox(group);
    list_->setObjectName("palettes");
    list_->addItems(names);
    // A current index outside the list selects the first name instead; for example, one name with
    // current 5 selects index 0.
    list_->setCurrentIndex(current >= 0 && current < names.size() ? current : 0);
    // With no names, the box is disabled and its current index is -1.
    list_->setEnabled(!names.isEmpty());
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

int PaletteDialog::selection() const {
    return list_->currentIndex();
}

} // namespace tarnbrook
