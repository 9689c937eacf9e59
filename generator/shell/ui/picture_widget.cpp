#include "generator/shell/ui/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace varnock {

namespace {

// One notch of an ordinary mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

} // namespace

PictureWidget::PictureWidget(ImageCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setMouseTracking(true);
    // Small enough for the window to fit a 1366 x 768 screen beside the panels.
    setMinimumSize(480, 317);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QRect PictureWidget::imageRect() const {
    // Stretching the picture to the widget's shape would draw map cells as flat rectangles.
    const double pictureW = std::max(canvas_.width(), 1);
    const double pictureH = std::max(canvas_.height(), 1);
    const double scale = std::min(width() / pictureW, height() / pictureH);
    const int w = std::clamp(static_cast<int>(std::lround(pictureW * scale)), 1, std::max(width(), 1));
    const int h = std::clamp(static_cast<int>(std::lround(pictureH * scale)), 1, std::max(height(), 1));
    return QRect((width() - w) / 2, (height() - h) / 2, w, h);
}

PicturePosition PictureWidget::toPicture(QPointF at) const {
    const QRect r = imageRect();
    const double unitsX = canvas_.width() * RasterCanvas::kUnitsPerPixel / double(r.width());
    const double unitsY = canvas_.height() * RasterCanvas::kUnitsPerPixel / double(r.height());
    return {(at.x() - r.left()) * unitsX, (at.y() - r.top()) * unitsY};
}

QPointF PictureWidget::toWidget(PicturePosition at) const {
    const QRect r = imageRect();
    const double unitsX = canvas_.width() * RasterCanvas::kUnitsPerPixel / double(r.width());
    const double unitsY = canvas_.height() * RasterCanvas::kUnitsPerPixel / double(r.height());
    return {r.left() + at.x / unitsX, r.top() + at.y / unitsY};
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(imageRect(), canvas_.image());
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

void PictureWidget::wheelEvent(QWheelEvent* event) {
    emit mouseMoved(toPicture(event->position()));
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / kWheelNotch;
    wheelAngle_ -= steps * kWheelNotch;
    if (steps != 0)
        emit wheelTurned(steps);
    event->accept();
}

} // namespace varnock
