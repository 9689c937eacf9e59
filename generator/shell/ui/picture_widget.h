#pragma once

#include "generator/display/display_state.h"
#include "generator/shell/ui/image_canvas.h"

#include <QWidget>

namespace varnock {

// Shows the picture image scaled to the widget and reports the mouse in picture units.
class PictureWidget : public QWidget {
    Q_OBJECT
public:
    PictureWidget(ImageCanvas& canvas, QWidget* parent = nullptr);

    // Picture units under a widget position.
    PicturePosition toPicture(QPointF at) const;

signals:
    void mouseMoved(PicturePosition at);
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void doubleClicked(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ImageCanvas& canvas_;
};

} // namespace varnock
