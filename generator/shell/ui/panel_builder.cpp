/*
 * Lays controls into a QFormLayout installed on the panel, one row each. Each control is named
 * form + "." + control, and gets a tooltip only when its label has one. Text boxes, checks and
 * option buttons are registered with Bindings against their field, so Bindings, not the builder,
 * moves values between control and settings. A button instead runs its action from a clicked
 * connection.
 */
#include "generator/shell/ui/panel_builder.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace varnock {

PanelBuilder::PanelBuilder(QWidget& panel, Bindings& bindings, QString form)
    : panel_(panel), bindings_(bindings), form_(std::move(form)), layout_(new QFormLayout(&panel)) {
    layout_->setVerticalSpacing(2);
}

QString PanelBuilder::name(std::string_view control) const {
    // For example, form "Form2" and control "Text1" give "Form2.Text1".
    return form_ + "." + latin1(control);
}

QLineEdit* PanelBuilder::text(const SettingLabel& label, std::string& field) {
    auto* box = new QLineEdit(&panel_);
    box->setObjectName(name(label.control));
    if (!label.toolTip.empty())
        box->setToolTip(latin1(label.toolTip));
    bindings_.text(box, field);
    layout_->addRow(latin1(label.caption), box);
    return box;
}

QCheckBox* PanelBuilder::check(const SettingLabel& label, bool& field) {
    auto* box = new QCheckBox(latin1(label.caption), &panel_);
    box->setObjectName(name(label.control));
    if (!label.toolTip.empty())
        box->setToolTip(latin1(label.toolTip));
    bindings_.check(box, field);
    // The check box shows its own caption, so its row has no separate label.
    layout_->addRow(box);
    return box;
}

std::pair<QRadioButton*, QRadioButton*> PanelBuilder::option(const SettingLabel& selected,
                                                             const SettingLabel& other, bool& field) {
    auto* on = new QRadioButton(latin1(selected.caption), &panel_);
    auto* off = new QRadioButton(latin1(other.caption), &panel_);
    on->setObjectName(name(selected.control));
    off->setObjectName(name(other.control));
    bindings_.option(on, off, field);
    // Each radio button gets a row of its own, the selected one above the other.
    layout_->addRow(on);
    layout_->addRow(off);
    return {on, off};
}

QPushButton* PanelBuilder::button(const QString& control, const QString& caption, const QString& toolTip,
                                  std::function<void()> action) {
    auto* b = new QPushButton(caption, &panel_);
    // The control is already a QString here, so the name is joined directly instead of through
    // name().
    b->setObjectName(form_ + "." + control);
    if (!toolTip.isEmpty())
        b->setToolTip(toolTip);
    // The button is the receiver, so the connection ends with the button. The action is moved into
    // the lambda, which then owns it.
    QObject::connect(b, &QPushButton::clicked, b, [action = std::move(action)] { action(); });
    layout_->addRow(b);
    return b;
}

void PanelBuilder::heading(const QString& caption) {
    auto* label = new QLabel("<b>" + caption + "</b>", &panel_);
    layout_->addRow(label);
}

void PanelBuilder::add(const QString& caption, QWidget* widget) {
    // An empty caption gives a spanning row with no label, so labelForField finds no label for
    // such a widget.
    if (caption.isEmpty())
        layout_->addRow(widget);
    else
        layout_->addRow(caption, widget);
}

} // namespace varnock
