#pragma once

#include <QPushButton>
#include <QString>

namespace varnock {

// A named button that calls `action` when pressed; the button's parent owns the connection.
template <class Action>
QPushButton* pushButton(QWidget* parent, const QString& name, const QString& caption, const QString& toolTip,
                        Action action) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (!toolTip.isEmpty())
        b->setToolTip(toolTip);
    QObject::connect(b, &QPushButton::clicked, parent, action);
    return b;
}

} // namespace varnock
