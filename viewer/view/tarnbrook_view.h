#pragma once

#include "viewer/reader/client_size_port.h"
#include "viewer/view/info_image.h"
#include "viewer/view/map_painter.h"
#include "viewer/view/view_geometry.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace tarnbrook {

class CTarnbrookDoc;
struct DrawOptions;

// What the window showing the view is to do after an input or a paint.
struct ViewResponse {
    enum class Request {
        None,
        ContextMenu, // open the view's context menu at `at`
        FlyTo,       // End: the simulator link's fly-to at `at`, the client centre
        Follow,      // Home: centre on the aircraft
        Heading,     // Insert: set the autopilot heading
    };
    bool redraw = false;
    std::optional<QPoint> status; // refresh the status bar for this point of the view
    Request request = Request::None;
    QPoint at;
};

// The map view without its window: the state the view keeps between events, the paint in order,
// and the mouse, wheel, key and resize handling, each a function the shell's widget forwards its
// events to and a test can call directly. The document holds the pan and zoom; the view keeps
// the client size, the last mouse point, the zoom and pan of its previous paint and the navaid
// tooltips of the last one.
//
// The view is also the client-size port through which the document fits newly opened data to
// the window: the shell connects it with doc.setClientSizePort(&view).
class CTarnbrookView : public ClientSizePort {
public:
    CTarnbrookView(CTarnbrookDoc& doc, const DrawOptions& options);

    // The size of the last resize; none before the first.
    std::optional<ClientSize> clientSize() const override;

    // Terrain and aircraft drawing, installed by the subsystems that own them; may be null.
    void setHooks(MapHooks* hooks) { painter_.setHooks(hooks); }
    void setTerrain(TerrainPainter* terrain) { painter_.setTerrain(terrain); }

    // What the last paint drew for the status bar's point information.
    const InfoImage& infoImage() const { return info_; }

    // The last mouse position, or the client centre after a click or key: where the status bar
    // and the context-menu commands look.
    QPoint lastPoint() const { return lastPoint_; }

    // The pan and zoom of the previous paint (the current ones before the first).
    ViewTransform previous() const { return previous_.value_or(transformOf(doc_)); }

    // Set by the follow timer: the next paint moves the aircraft marker only, unless the zoom
    // or the pan changed since the previous paint.
    void setMarkerOnly() { markerOnly_ = true; }
    // Whatever else asks for a redraw (files, options) wants the whole map.
    void clearMarkerOnly() { markerOnly_ = false; }

    // Paints the map onto a surface of the given size with the document's transform: the window
    // passes its client size, the bitmap export its image. Tells where the status bar looks now.
    // The map is drawn into a kept picture first, which a marker-only paint shows again as it
    // was, under the aircraft drawn anew.
    ViewResponse paint(QPainter& painter, const QSize& surface);

    ViewResponse resize(const QSize& size);
    ViewResponse mouseMove(const QPoint& at);
    // Left: centre on the point; middle: fit all; right: the context menu at the point.
    ViewResponse mouseRelease(Qt::MouseButton button, const QPoint& at);
    // Zooms about the client centre; angle delta in eighths of a degree, 120 a notch.
    ViewResponse wheel(int delta);
    ViewResponse keyRelease(ViewKey key);
    // The middle button's and numeric-pad 5's fit, for menus.
    ViewResponse fitAll();

    // The navaid tooltip over a point of the view, empty where there is none.
    QString toolTipAt(const QPoint& at) const;
    // The navaid whose tooltip square holds the point, as the last paint drew it.
    std::optional<NavaidTip> navaidAt(const QPoint& at) const;

private:
    QPoint centre() const;
    int width() const { return size_ ? size_->width() : 0; }
    int height() const { return size_ ? size_->height() : 0; }
    ViewResponse atCentre();
    void paintBackdrop(const QPainter& target, const QSize& surface);

    CTarnbrookDoc& doc_;
    MapPainter painter_;
    InfoImage info_;
    const DrawOptions& options_;
    std::optional<QSize> size_;
    QPoint lastPoint_;
    std::optional<ViewTransform> previous_;
    bool markerOnly_ = false;
    std::vector<NavaidTip> tips_;
    QImage backdrop_; // the map of the last full paint
};

// The view key of a released key, with the numeric pad told apart from the arrows and the
// editing keys by the keypad modifier; none for keys the view does not handle.
std::optional<ViewKey> viewKeyOf(int key, Qt::KeyboardModifiers modifiers);

} // namespace tarnbrook
