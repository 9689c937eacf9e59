/*
 * Each bind call fills the control from its field, connects the control's change signal so edits
 * write straight into the field, and keeps a refresher that writes the field back into the
 * control. The fields are captured by reference, so they must outlive the controls. refresh() runs
 * the refreshers in the order of binding, with refreshing_ set throughout.
 */
#include "generator/shell/ui/bindings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace varnock {

void Bindings::text(QLineEdit* box, std::string& field) {
    // The settings files hold bytes; the boxes show them as Latin-1 so every byte survives.
    box->setText(QString::fromLatin1(field.data(), qsizetype(field.size())));
    // The box is the connection's context, so the handler disconnects when the box is destroyed.
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [&field](const QString& t) { field = t.toLatin1().toStdString(); });
    refreshers_.push_back([box, &field] {
        const QString t = QString::fromLatin1(field.data(), qsizetype(field.size()));
        // Rewriting only when the text differs keeps the caret where the user left it.
        if (box->text() != t)
            box->setText(t);
    });
}

void Bindings::check(QCheckBox* box, bool& field) {
    box->setChecked(field);
    QObject::connect(box, &QCheckBox::toggled, box, [&field](bool on) { field = on; });
    refreshers_.push_back([box, &field] { box->setChecked(field); });
}

void Bindings::option(QRadioButton* selected, QRadioButton* other, bool& field) {
    (field ? selected : other)->setChecked(true);
    // Only the selected button writes the field. Checking the other button clears the field only
    // when Qt's auto-exclusivity unchecks the selected one.
    QObject::connect(selected, &QRadioButton::toggled, selected, [&field](bool on) { field = on; });
    refreshers_.push_back([selected, other, &field] { (field ? selected : other)->setChecked(true); });
}

void Bindings::scroll(QScrollBar* bar, int& field) {
    // QScrollBar clamps the value to its range, and a clamped value returns to the field through
    // valueChanged.
    bar->setValue(field);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [&field](int v) { field = v; });
    refreshers_.push_back([bar, &field] { bar->setValue(field); });
}

void Bindings::refresh() {
    refreshing_ = true;
    for (const auto& r : refreshers_)
        r();
    refreshing_ = false;
}

} // namespace varnock
