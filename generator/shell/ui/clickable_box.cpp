/*
 * Passes each press to QLineEdit first, then emits clicked.
 */
#include "generator/shell/ui/clickable_box.h"

namespace varnock {

void ClickableBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    emit clicked();
}

} // namespace varnock
