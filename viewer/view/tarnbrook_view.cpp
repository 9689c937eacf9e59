/*
 * Turns the map window's events into changes of the document's pan and zoom through the free
 * geometry functions. Each handler answers with a ViewResponse that tells the window whether to
 * redraw, where the status bar looks and which command to start. Painting goes through a kept
 * backdrop image: a full paint redraws the map into it, filling the navaid tooltips and the info
 * image, and a marker-only paint shows it again. Either way the hooks' overlay is drawn on top and
 * told the transform of the paint before. Until the first resize the size is unknown, and width
 * and height count as zero.
 */
#include "viewer/view/tarnbrook_view.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/map_hooks.h"

#include <QPainter>

namespace tarnbrook {

CTarnbrookView::CTarnbrookView(CTarnbrookDoc& doc, const DrawOptions& options)
    : doc_(doc), painter_(doc, options), options_(options) {
    // The painter writes what it draws into info_, which infoImage hands to the status bar.
    painter_.setInfoImage(&info_);
}

std::optional<ClientSize> CTarnbrookView::clientSize() const {
    if (!size_)
        return std::nullopt;
    return ClientSize{size_->width(), size_->height()};
}

// Before the first resize this is (0, 0).
QPoint CTarnbrookView::centre() const { return QPoint(width() / 2, height() / 2); }

// Clicks, keys and fits all leave the status bar at the client centre, whatever point was clicked.
// With a 400 by 300 client that is (200, 150).
ViewResponse CTarnbrookView::atCentre() {
    lastPoint_ = centre();
    return {true, lastPoint_, ViewResponse::Request::None, {}};
}

void CTarnbrookView::paintBackdrop(const QPainter& target, const QSize& surface) {
    // The image is sized in device pixels and tagged with the ratio. Drawing it at (0, 0) then
    // covers exactly the surface in logical units on a high-density screen.
    const qreal ratio = target.device() ? target.device()->devicePixelRatioF() : 1.0;
    backdrop_ = QImage(surface * ratio, QImage::Format_ARGB32_Premultiplied);
    backdrop_.setDevicePixelRatio(ratio);
    // Transparent where the map draws nothing, so the target's own fill shows through there.
    backdrop_.fill(Qt::transparent);
    QPainter painter(&backdrop_);
    // tips_ is handed to the painter here. The tooltips are therefore those of the last full
    // paint, and a marker-only paint leaves them as they were.
    painter_.paint(painter, surface, &tips_);
}

ViewResponse CTarnbrookView::paint(QPainter& painter, const QSize& surface) {
    // On the first paint there is no earlier transform. Taking the current one lets the comparison
    // below and the overlay work.
    if (!previous_)
        previous_ = transformOf(doc_);
    // The kept map fits only while the view has not moved; the follow step moves it only
    // together with a whole redraw.
    const bool markerOnly =
        markerOnly_ && transformOf(doc_) == *previous_ && backdrop_.deviceIndependentSize().toSize() == surface;
    if (!markerOnly)
        paintBackdrop(painter, surface);
    painter.drawImage(QPoint(0, 0), backdrop_);
    if (MapHooks* hooks = painter_.hooks())
        hooks->drawOverlay(painter, doc_, options_, surface, *previous_);
    // The flag lasts for one paint, so the follow timer has to set it again each time.
    markerOnly_ = false;
    previous_ = transformOf(doc_);
    // Unlike the input handlers, a paint never asks for another redraw.
    return {false, QPoint(surface.width() / 2, surface.height() / 2), ViewResponse::Request::None, {}};
}

ViewResponse CTarnbrookView::resize(const QSize& size) {
    std::optional<ViewSize> old;
    // Before the first resize resizedZoom gets no old size. The view test shows 256 at 400 by 300
    // becoming 1024 at 800 by 600, and a resize to 0 by 0 leaving the zoom as it was.
    if (size_)
        old = ViewSize{size_->width(), size_->height()};
    doc_.m_pixelsPerCell = resizedZoom(doc_.m_pixelsPerCell, old, ViewSize{size.width(), size.height()});
    size_ = size;
    return {true, std::nullopt, ViewResponse::Request::None, {}};
}

ViewResponse CTarnbrookView::mouseMove(const QPoint& at) {
    lastPoint_ = at;
    return {false, at, ViewResponse::Request::None, {}};
}

ViewResponse CTarnbrookView::mouseRelease(Qt::MouseButton button, const QPoint& at) {
    switch (button) {
    case Qt::LeftButton:
        // The pan moves so that the clicked point becomes the centre. The status bar then looks at
        // the centre, not at the click.
        centreOn(doc_, at.x(), at.y(), width(), height());
        return atCentre();
    case Qt::MiddleButton: return fitAll();
    case Qt::RightButton:
        // Kept so that the context-menu commands act on the clicked point.
        lastPoint_ = at;
        return {false, std::nullopt, ViewResponse::Request::ContextMenu, at};
    // Any other button changes nothing and asks for nothing.
    default: return {};
    }
}

ViewResponse CTarnbrookView::wheel(int delta) {
    // wheelZoom works in whole notches of 120, so a smaller turn can leave the zoom unchanged.
    const double zoom = wheelZoom(doc_.m_pixelsPerCell, delta);
    if (zoom == doc_.m_pixelsPerCell)
        return {}; // a turn under one notch: recomputing the pan could move it by a rounding unit
    zoomAbout(doc_, zoom, width(), height());
    return {true, std::nullopt, ViewResponse::Request::None, {}};
}

ViewResponse CTarnbrookView::keyRelease(ViewKey key) {
    const KeyAction action = applyKey(doc_, key, width(), height());
    // Keys that change nothing give no redraw, such as an arrow on an empty document in the view
    // test.
    if (action == KeyAction::None)
        return {};
    // Taken before atCentre moves lastPoint_ to the centre.
    const QPoint before = lastPoint_;
    ViewResponse response = atCentre();
    switch (action) {
    case KeyAction::FlyTo:
        response.request = ViewResponse::Request::FlyTo;
        response.at = lastPoint_;
        break;
    case KeyAction::Follow: response.request = ViewResponse::Request::Follow; break;
    case KeyAction::Heading: // towards the last mouse position, not the centre the key leaves
        response.request = ViewResponse::Request::Heading;
        response.at = before;
        break;
    default: break;
    }
    return response;
}

ViewResponse CTarnbrookView::fitAll() {
    // Qualified so that it calls the free function that does the fit, rather than this member,
    // which would call itself.
    tarnbrook::fitAll(doc_, width(), height());
    return atCentre();
}

QString CTarnbrookView::toolTipAt(const QPoint& at) const {
    // The first tooltip square that holds the point wins. Before any paint there are no tooltips.
    for (const NavaidTip& tip : tips_) {
        if (tip.rect.contains(at))
            return tip.text;
    }
    return {};
}

std::optional<NavaidTip> CTarnbrookView::navaidAt(const QPoint& at) const {
    for (const NavaidTip& tip : tips_) {
        if (tip.rect.contains(at))
            return tip;
    }
    return std::nullopt;
}

std::optional<ViewKey> viewKeyOf(int key, Qt::KeyboardModifiers modifiers) {
    const bool pad = modifiers & Qt::KeypadModifier;
    // With number lock off the pad sends the cursor keys, with it on digits.
    switch (key) {
    case Qt::Key_Up: return pad ? ViewKey::Pad8 : ViewKey::Up;
    case Qt::Key_Down: return pad ? ViewKey::Pad2 : ViewKey::Down;
    case Qt::Key_Left: return pad ? ViewKey::Pad4 : ViewKey::Left;
    case Qt::Key_Right: return pad ? ViewKey::Pad6 : ViewKey::Right;
    case Qt::Key_End: return pad ? ViewKey::Pad1 : ViewKey::End;
    case Qt::Key_Home: return pad ? ViewKey::Pad7 : ViewKey::Home;
    // With the keypad modifier, Insert maps to nothing and falls through to the pad table, which
    // does not list it.
    case Qt::Key_Insert:
        if (!pad)
            return ViewKey::Insert;
        break;
    default: break;
    }
    // The keys below mean something only on the pad. Each pad view key accepts both its digit and
    // the navigation key at the same pad position, and plus and minus count only from the pad.
    if (!pad)
        return std::nullopt;
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_9: return ViewKey::Pad9;
    case Qt::Key_PageDown:
    case Qt::Key_3: return ViewKey::Pad3;
    case Qt::Key_Clear:
    case Qt::Key_5: return ViewKey::Pad5;
    case Qt::Key_Plus: return ViewKey::PadPlus;
    case Qt::Key_Minus: return ViewKey::PadMinus;
    case Qt::Key_1: return ViewKey::Pad1;
    case Qt::Key_2: return ViewKey::Pad2;
    case Qt::Key_4: return ViewKey::Pad4;
    case Qt::Key_6: return ViewKey::Pad6;
    case Qt::Key_7: return ViewKey::Pad7;
    case Qt::Key_8: return ViewKey::Pad8;
    default: return std::nullopt;
    }
}

} // namespace tarnbrook
