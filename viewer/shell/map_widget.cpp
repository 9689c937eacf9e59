/*
 * Hosts a CTarnbrookView in a Qt widget. Each paint, resize, mouse, wheel and key event is passed
 * to the view, and the ViewResponse it returns goes through carryOut, which turns it into a
 * repaint, a status signal, or a context-menu or simulator-request signal. Tool tips are also
 * taken from the view. Dropped local files are emitted as paths.
 */
#include "viewer/shell/map_widget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QPainter>
#include <QToolTip>
#include <QUrl>

namespace tarnbrook {

MapWidget::MapWidget(CTarnbrookDoc& doc, const DrawOptions& options, QWidget* parent)
    : QWidget(parent), view_(doc, options) {
    setObjectName("map");
    // With tracking on, mouseMoveEvent also arrives when no button is held, so the view sees hover
    // moves as well as drags.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // Qt fills the widget with the palette's white Window colour before each paintEvent, so the
    // view paints over a cleared background.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
}

// One response can ask for a repaint, a status point and a request together. Every request other
// than None and ContextMenu is passed on as a simulator request.
void MapWidget::carryOut(const ViewResponse& response) {
    if (response.redraw)
        update();
    if (response.status)
        emit statusPoint(*response.status);
    if (response.request == ViewResponse::Request::ContextMenu)
        emit contextMenuWanted(response.at);
    else if (response.request != ViewResponse::Request::None)
        emit simulatorRequest(response.request, response.at);
}

bool MapWidget::event(QEvent* event) {
    // Returning true ends handling here. An empty tip hides any tip still showing, rather than
    // leaving the previous one in place.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = view_.toolTipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

void MapWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    carryOut(view_.paint(painter, size()));
}

void MapWidget::resizeEvent(QResizeEvent*) {
    carryOut(view_.resize(size()));
}

void MapWidget::mouseMoveEvent(QMouseEvent* event) {
    carryOut(view_.mouseMove(event->position().toPoint()));
}

void MapWidget::mouseReleaseEvent(QMouseEvent* event) {
    carryOut(view_.mouseRelease(event->button(), event->position().toPoint()));
}

void MapWidget::wheelEvent(QWheelEvent* event) {
    carryOut(view_.wheel(event->angleDelta().y()));
}

void MapWidget::keyReleaseEvent(QKeyEvent* event) {
    // Holding a key down sends repeated releases; skipping them gives one action for each real
    // press.
    if (event->isAutoRepeat())
        return;
    // Keys that viewKeyOf does not map go to the base class, so the parent can still handle them.
    if (const std::optional<ViewKey> key = viewKeyOf(event->key(), event->modifiers()))
        carryOut(view_.keyRelease(*key));
    else
        QWidget::keyReleaseEvent(event);
}

void MapWidget::dragEnterEvent(QDragEnterEvent* event) {
    // A drag without URLs is not accepted, so no drop follows.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MapWidget::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.prepend(url.toLocalFile());
    event->acceptProposedAction();
    if (!paths.isEmpty())
        emit filesDropped(paths);
}

} // namespace tarnbrook
