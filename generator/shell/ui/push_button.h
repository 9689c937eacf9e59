#pragma once

#include <QPushButton>
#include <QString>

#include <algorithm>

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

// A button only as wide as its caption ("++", "- -"). The style's usual minimum width would put
// rows of them wider than an ordinary screen.
inline QPushButton* narrow(QPushButton* b) {
    b->setMaximumWidth(std::max(28, b->fontMetrics().horizontalAdvance(b->text()) + 18));
    return b;
}

} // namespace varnock
