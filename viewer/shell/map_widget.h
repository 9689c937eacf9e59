#pragma once

#include "viewer/view/tarnbrook_view.h"

#include <QStringList>
#include <QWidget>

namespace tarnbrook {

// The window of the map view: forwards paint, resize, mouse, wheel and key events to the view
// and carries out what it answers (redraw, status point, context menu).
class MapWidget : public QWidget {
    Q_OBJECT

public:
    MapWidget(CTarnbrookDoc& doc, const DrawOptions& options, QWidget* parent = nullptr);

    CTarnbrookView& view() { return view_; }
    // Shows everything loaded, as the middle button does.
    void fitAll() { carryOut(view_.fitAll()); }

signals:
    // The status bar should describe this point of the view.
    void statusPoint(const QPoint& point);
    void contextMenuWanted(const QPoint& point);
    // Dropped files in the order they are to be opened: the last dropped first.
    void filesDropped(const QStringList& paths);
    // A key asked for a simulator command (fly-to, a follow step, the heading) at a point.
    void simulatorRequest(ViewResponse::Request request, const QPoint& at);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void carryOut(const ViewResponse& response);

    CTarnbrookView view_;
};

} // namespace tarnbrook
