/*
 * Builds the "Load by Coordinates" dialog and runs its check: two prefilled position edits, a
 * read-only file name field and a Load button that starts disabled. Leaving either edit by a move
 * inside the window, or pressing Return in it, calls checkTexts. checkTexts clears the result and
 * asks checkCoordinateTexts for a verdict. It then either reports the error through Prompts, or
 * stores the position, shows the pattern and enables Load. The caller reads latitude() and
 * longitude() after Load accepts the dialog.
 */
#include "viewer/shell/coordinates_dialog.h"

#include "viewer/shell/coordinate_entry.h"
#include "viewer/shell/prompts.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnbrook {

CoordinatesDialog::CoordinatesDialog(Prompts& prompts, const QString& latitude, const QString& longitude,
                                     QWidget* parent)
    : QDialog(parent), prompts_(prompts) {
    setWindowTitle("Load by Coordinates");
    latitudeEdit_ = new QLineEdit(latitude, this);
    latitudeEdit_->setObjectName("latitude");
    longitudeEdit_ = new QLineEdit(longitude, this);
    longitudeEdit_->setObjectName("longitude");
    fileName_ = new QLineEdit(this);
    fileName_->setObjectName("fileName");
    fileName_->setReadOnly(true);
    load_ = new QPushButton("Load", this);
    load_->setObjectName("load");
    // Load stays off until a check passes, and every check turns it off again before deciding.
    load_->setEnabled(false);
    load_->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    // Cancel never becomes the default button, even while it has the focus, so Return cannot land
    // on it.
    cancel->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow("Latitude:", latitudeEdit_);
    form->addRow("Longitude:", longitudeEdit_);
    form->addRow("Filename:", fileName_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(load_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // The check runs whenever either edit loses the focus, changed or not: Qt reports no finished
    // edit for a field left as it was, and the prefilled position must be loadable as offered.
    latitudeEdit_->installEventFilter(this);
    longitudeEdit_->installEventFilter(this);
    connect(latitudeEdit_, &QLineEdit::returnPressed, this, &CoordinatesDialog::checkTexts);
    connect(longitudeEdit_, &QLineEdit::returnPressed, this, &CoordinatesDialog::checkTexts);
    connect(load_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool CoordinatesDialog::eventFilter(QObject* watched, QEvent* event) {
    // Switching to another window or opening a menu is no move between the fields.
    if (event->type() == QEvent::FocusOut && (watched == latitudeEdit_ || watched == longitudeEdit_)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            checkTexts();
    }
    // The event is not consumed here, so the edit still handles its own focus-out after the check.
    return QDialog::eventFilter(watched, event);
}

void CoordinatesDialog::checkTexts() {
    // Clearing first means a failed check leaves no stale pattern and a disabled Load, while
    // latitude_ and longitude_ keep the last good values.
    fileName_->clear();
    load_->setEnabled(false);
    const CoordinateEntry entry =
        checkCoordinateTexts(latitudeEdit_->text().toStdString(), longitudeEdit_->text().toStdString());
    if (!entry.error.empty()) {
        prompts_.showError(entry.error);
        return;
    }
    latitude_ = entry.latitude;
    longitude_ = entry.longitude;
    fileName_->setText(QString::fromStdString(entry.pattern));
    load_->setEnabled(true);
}

} // namespace tarnbrook
