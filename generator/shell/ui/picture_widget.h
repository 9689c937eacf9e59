#pragma once

#include "generator/display/display_state.h"
#include "generator/shell/ui/image_canvas.h"

#include <QWidget>

namespace varnock {

// Shows the picture image at its own shape, as large as the widget allows and centred in it, and
// reports the mouse in picture units and the wheel in whole steps.
class PictureWidget : public QWidget {
    Q_OBJECT
public:
    PictureWidget(ImageCanvas& canvas, QWidget* parent = nullptr);

    // Picture units under a widget position.
    PicturePosition toPicture(QPointF at) const;
    // The widget position of a place on the picture.
    QPointF toWidget(PicturePosition at) const;
    // Where the picture lies within the widget: the largest rectangle of the picture's shape.
    QRect imageRect() const;

signals:
    void mouseMoved(PicturePosition at);
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void doubleClicked(Qt::MouseButton button);
    // Whole wheel notches: positive away from the user (zoom in), negative toward.
    void wheelTurned(int steps);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    ImageCanvas& canvas_;
    int wheelAngle_ = 0; // eighths of a degree not yet making a whole notch (fine-grained wheels)
};

} // namespace varnock
