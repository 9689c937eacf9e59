/*
 * Drives CTarnbrookView directly, with no widget, on a document holding one loaded cell. Each test
 * starts from a 400 by 300 client at 256 pixels a cell. It checks what resizes, clicks, wheel
 * turns and keys do to the document's pan and zoom, and what the returned ViewResponse asks of the
 * window. The last test installs a hook that records the transform each overlay is told. It also
 * changes the draw options, which the view holds by reference, to tell a kept map from a fresh
 * one.
 */
#include "viewer/view/tarnbrook_view.h"

#include "viewer/view/draw_options.h"
#include "viewer/view/map_hooks.h"
#include "viewer/view/view_test_support.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

using Request = ViewResponse::Request;
using testing::LoadedDoc;

struct ViewFixture : LoadedDoc {
    DrawOptions options;
    CTarnbrookView view{doc, options};
    ViewFixture() {
        EXPECT_EQ(open("one.bgl", fixture::lwmFile(0x0201, {{fixture::lwmCellId(100, 100, 0), {}}})), 1);
        // The zoom is set after the resize because a resize rescales the zoom, and the tests count
        // from exactly 256.
        view.resize(QSize(400, 300));
        doc.m_pixelsPerCell = 256.0;
    }
};

TEST(TarnbrookView, ResizeToAnEmptyAreaAndBackKeepsTheZoom) {
    ViewFixture f;
    f.view.resize(QSize(800, 600));
    // Doubling both sides of the client takes the zoom from 256 to 1024.
    EXPECT_EQ(f.doc.m_pixelsPerCell, 1024.0);
    // An empty client must not scale the zoom to zero or lose it before the restore.
    f.view.resize(QSize(0, 0)); // minimised
    EXPECT_EQ(f.doc.m_pixelsPerCell, 1024.0);
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    // Painting an empty surface must not change the zoom either.
    f.view.paint(painter, QSize(0, 0));
    EXPECT_EQ(f.doc.m_pixelsPerCell, 1024.0);
    f.view.resize(QSize(800, 600)); // restored
    EXPECT_EQ(f.doc.m_pixelsPerCell, 1024.0);
    EXPECT_EQ(f.view.clientSize()->width, 800);
}

TEST(TarnbrookView, MouseButtonsCentreFitAndAskForTheContextMenu) {
    ViewFixture f;
    ViewResponse r = f.view.mouseRelease(Qt::LeftButton, QPoint(300, 100));
    EXPECT_TRUE(r.redraw);
    EXPECT_EQ(r.status, QPoint(200, 150));
    EXPECT_EQ(f.view.lastPoint(), QPoint(200, 150));
    // At 256 pixels a cell, one pixel is 32 pan units. The click is 100 pixels right of the centre
    // and 50 above it, so the pan moves by -3200 and +1600.
    EXPECT_EQ(f.doc.m_panX, -3200);
    EXPECT_EQ(f.doc.m_panY, 1600);

    r = f.view.mouseRelease(Qt::RightButton, QPoint(10, 20));
    EXPECT_EQ(r.request, Request::ContextMenu);
    EXPECT_EQ(r.at, QPoint(10, 20));
    EXPECT_EQ(f.view.lastPoint(), QPoint(10, 20));
    // Opening the context menu leaves the map as it is.
    EXPECT_FALSE(r.redraw);

    r = f.view.mouseRelease(Qt::MiddleButton, QPoint(10, 20));
    EXPECT_TRUE(r.redraw);
    // Fitting the single cell into 400 by 300 makes it 300 pixels, the smaller side.
    EXPECT_EQ(f.doc.m_pixelsPerCell, 300.0);

    r = f.view.mouseMove(QPoint(7, 8));
    EXPECT_EQ(r.status, QPoint(7, 8));
    EXPECT_EQ(f.view.lastPoint(), QPoint(7, 8));
}

TEST(TarnbrookView, WheelZoomsAboutTheCentreByWholeNotches) {
    ViewFixture f;
    f.doc.m_panX = 100;
    // 60 is half a notch, so neither the zoom nor the pan moves.
    EXPECT_FALSE(f.view.wheel(60).redraw);
    EXPECT_EQ(f.doc.m_pixelsPerCell, 256.0);
    EXPECT_EQ(f.doc.m_panX, 100);
    // -240 is two notches out, which halves 256 to 128.
    EXPECT_TRUE(f.view.wheel(-240).redraw);
    EXPECT_EQ(f.doc.m_pixelsPerCell, 128.0);
    EXPECT_EQ(f.doc.m_panX, 100 + 6400); // 200 pixels at 32, then at 64 units a pixel
}

TEST(TarnbrookView, KeysPanAndPassOnTheSimulatorCommands) {
    ViewFixture f;
    ViewResponse r = f.view.keyRelease(ViewKey::Up);
    EXPECT_TRUE(r.redraw);
    EXPECT_EQ(r.status, QPoint(200, 150));
    // Up moves the pan 1920 units, which is 60 pixels at 32 units a pixel.
    EXPECT_EQ(f.doc.m_panY, 1920);
    r = f.view.keyRelease(ViewKey::End);
    EXPECT_EQ(r.request, Request::FlyTo);
    // FlyTo's point is the client centre.
    EXPECT_EQ(r.at, QPoint(200, 150));
    f.view.mouseMove(QPoint(30, 40));
    r = f.view.keyRelease(ViewKey::Insert);
    EXPECT_EQ(r.request, Request::Heading);
    EXPECT_EQ(r.at, QPoint(30, 40)); // the mouse position, not the centre the key leaves behind
    // The key still leaves the status point at the centre.
    EXPECT_EQ(f.view.lastPoint(), QPoint(200, 150));

    CTarnbrookDoc empty;
    DrawOptions options;
    CTarnbrookView view(empty, options);
    view.resize(QSize(400, 300));
    // With nothing loaded, Up changes nothing, yet Home still asks to follow the aircraft.
    EXPECT_FALSE(view.keyRelease(ViewKey::Up).redraw);
    EXPECT_EQ(view.keyRelease(ViewKey::Home).request, Request::Follow);
}

TEST(TarnbrookView, QtKeysMapToViewKeys) {
    struct Case {
        int key;
        bool pad;
        std::optional<ViewKey> expected;
    };
    // Pad-only keys give nothing without the modifier, and Insert gives nothing with it.
    const Case cases[] = {
        {Qt::Key_Up, false, ViewKey::Up},       {Qt::Key_Up, true, ViewKey::Pad8},
        {Qt::Key_Home, false, ViewKey::Home},   {Qt::Key_Home, true, ViewKey::Pad7},
        {Qt::Key_End, false, ViewKey::End},     {Qt::Key_End, true, ViewKey::Pad1},
        {Qt::Key_PageUp, true, ViewKey::Pad9},  {Qt::Key_PageUp, false, std::nullopt},
        {Qt::Key_Clear, true, ViewKey::Pad5},   {Qt::Key_5, true, ViewKey::Pad5},
        {Qt::Key_5, false, std::nullopt},       {Qt::Key_Plus, true, ViewKey::PadPlus},
        {Qt::Key_Plus, false, std::nullopt},    {Qt::Key_Minus, true, ViewKey::PadMinus},
        {Qt::Key_Insert, false, ViewKey::Insert}, {Qt::Key_Insert, true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(viewKeyOf(c.key, c.pad ? Qt::KeypadModifier : Qt::NoModifier), c.expected) << c.key << " " << c.pad;
}

// Keeps the previous transform handed to each overlay, one entry per paint.
struct RecordingHooks : MapHooks {
    std::vector<ViewTransform> overlays;
    void drawOverlay(QPainter&, CTarnbrookDoc&, const DrawOptions&, const QSize&, const ViewTransform& previous) override {
        overlays.push_back(previous);
    }
};

TEST(TarnbrookView, MarkerOnlyPaintShowsThePreviousMapWhileTheViewStandsStill) {
    ViewFixture f;
    RecordingHooks hooks;
    f.view.setHooks(&hooks);
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    image.fill(Qt::white);
    f.view.paint(painter, image.size());
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(96, 96, 255));
    const QImage first = image.copy();

    // The follow timer asks for the marker only: the map comes back as it was drawn (a full
    // paint would now leave the LWM data out), and the overlay is drawn over it.
    image.fill(Qt::white);
    // The view holds the options by reference, so this change reaches the next paint.
    f.options.drawLwm = false;
    f.view.setMarkerOnly();
    f.view.paint(painter, image.size());
    // Equal images show that the kept map was used, since a fresh paint would have left the LWM
    // data out.
    EXPECT_EQ(image, first);
    // The overlay is drawn on the marker-only paint as well as on the full one.
    ASSERT_EQ(hooks.overlays.size(), 2u);

    // A redraw asked for meanwhile wants the whole map.
    image.fill(Qt::white);
    f.view.setMarkerOnly();
    f.view.clearMarkerOnly();
    f.view.paint(painter, image.size());
    // The full paint now draws no LWM data, and its transparent backdrop leaves the white fill
    // showing.
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(Qt::white));

    // So does a view that moved or zoomed since the paint before.
    f.options.drawLwm = true;
    // The unary plus turns each lambda into a plain function pointer, so both share one type in
    // the list.
    for (auto change : {+[](CTarnbrookDoc& doc) { doc.m_panX += 6400; },
                        +[](CTarnbrookDoc& doc) { doc.m_pixelsPerCell = 512.0; }}) {
        image.fill(Qt::white);
        f.view.paint(painter, image.size());
        const QImage before = image.copy();
        change(f.doc);
        f.view.setMarkerOnly();
        f.view.paint(painter, image.size());
        // The changed pan or zoom forces a full paint despite the marker-only flag.
        EXPECT_NE(image, before);
    }
    // Overlay 1 comes from the marker-only paint, which is told the first paint's transform with
    // pan 0.
    EXPECT_EQ(hooks.overlays[1].panX, 0); // each overlay is told the transform of the paint before
    // The last overlay comes from the paint after the zoom change. It is told the paint before it,
    // whose pan had already moved by 6400 and whose zoom was still 256.
    EXPECT_EQ(hooks.overlays.back().panX, 6400);
    EXPECT_EQ(hooks.overlays.back().pixelsPerCell, 256.0);
}

} // namespace
} // namespace tarnbrook
