#pragma once

#include <QLineEdit>

namespace varnock {

// A text box that does something when clicked, like the Line types panel's water/land and lwm/vtp
// boxes, which cycle through their words.
class ClickableBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace varnock
