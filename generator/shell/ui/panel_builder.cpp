#include "generator/shell/ui/panel_builder.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace varnock {

PanelBuilder::PanelBuilder(QWidget& panel, Bindings& bindings, QString form)
    : panel_(panel), bindings_(bindings), form_(std::move(form)), layout_(new QFormLayout(&panel)) {
    layout_->setVerticalSpacing(2);
}

QLineEdit* PanelBuilder::text(const QString& control, const QString& caption, std::string& field) {
    auto* box = new QLineEdit(&panel_);
    box->setObjectName(name(control));
    bindings_.text(box, field);
    layout_->addRow(caption, box);
    return box;
}

QCheckBox* PanelBuilder::check(const QString& control, const QString& caption, bool& field) {
    auto* box = new QCheckBox(caption, &panel_);
    box->setObjectName(name(control));
    bindings_.check(box, field);
    layout_->addRow(box);
    return box;
}

QPushButton* PanelBuilder::button(const QString& control, const QString& caption, const QString& toolTip,
                                  std::function<void()> action) {
    auto* b = new QPushButton(caption, &panel_);
    b->setObjectName(name(control));
    if (!toolTip.isEmpty())
        b->setToolTip(toolTip);
    QObject::connect(b, &QPushButton::clicked, b, [action = std::move(action)] { action(); });
    layout_->addRow(b);
    return b;
}

void PanelBuilder::heading(const QString& caption) {
    auto* label = new QLabel("<b>" + caption + "</b>", &panel_);
    layout_->addRow(label);
}

void PanelBuilder::add(const QString& caption, QWidget* widget) {
    if (caption.isEmpty())
        layout_->addRow(widget);
    else
        layout_->addRow(caption, widget);
}

} // namespace varnock
