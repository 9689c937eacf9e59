#include "generator/shell/ui/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace varnock {

PictureWidget::PictureWidget(ImageCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setMouseTracking(true);
    setMinimumSize(540, 357);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

PicturePosition PictureWidget::toPicture(QPointF at) const {
    const double unitsX = canvas_.width() * RasterCanvas::kUnitsPerPixel / std::max(width(), 1);
    const double unitsY = canvas_.height() * RasterCanvas::kUnitsPerPixel / std::max(height(), 1);
    return {at.x() * unitsX, at.y() * unitsY};
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), canvas_.image());
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(toPicture(event->position()));
}

// Clicks act where the mouse last moved, so a press reports its position as a move first.
void PictureWidget::mousePressEvent(QMouseEvent* event) {
    emit mouseMoved(toPicture(event->position()));
    emit pressed(event->button(), event->modifiers());
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button(), event->modifiers());
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    emit mouseMoved(toPicture(event->position()));
    emit doubleClicked(event->button());
}

} // namespace varnock
