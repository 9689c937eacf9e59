/*
 * Draws navaid icons on the map and builds their tooltip text. Two 12-pixel icons are painted once
 * and reused. paintNavaids turns the surface's pixel corners into a latitude and longitude box and
 * skips sets whose list row is unchecked and navaids outside the box. It stamps the icon centred
 * on each remaining navaid and, given a tips vector, appends the square, text, kind, frequency and
 * centre.
 */
#include "viewer/view/navaid_painter.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/paint_context.h"

#include <QImage>
#include <QPainter>

#include <cstdio>

namespace tarnbrook {

namespace {

constexpr int kIconSize = 12;

// The two icons, drawn once: an NDB as a brown ring of dots round a centre, a VOR as a blue
// hexagon round a centre dot.
QImage makeIcon(int kind) {
    QImage icon(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    if (kind == kNdb) {
        const QColor brown(128, 64, 32);
        p.setPen(QPen(brown, 2));
        for (const QPoint& at : {QPoint(5, 1), QPoint(9, 3), QPoint(10, 7), QPoint(7, 10), QPoint(3, 10), QPoint(1, 6),
                                 QPoint(2, 2)})
            p.drawPoint(at);
        p.fillRect(QRect(4, 4, 4, 4), brown);
    } else {
        const QColor blue(32, 64, 192);
        p.setPen(QPen(blue, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygon({QPoint(3, 0), QPoint(8, 0), QPoint(11, 5), QPoint(8, 11), QPoint(3, 11), QPoint(0, 5)}));
        p.fillRect(QRect(5, 5, 2, 2), blue);
    }
    return icon;
}

const QImage& icon(int kind) {
    // Function-local statics: each icon is built on the first call and shared after it; any kind
    // other than kNdb gets the VOR icon.
    static const QImage ndb = makeIcon(kNdb);
    static const QImage vor = makeIcon(kVor);
    return kind == kNdb ? ndb : vor;
}

} // namespace

std::string navaidTipText(const NavaidRecord& record) {
    // A first pass with a null buffer only measures the formatted length. The string is sized to
    // it, and the second pass writes into it, with the +1 covering the string's own terminator.
    const int size = std::snprintf(nullptr, 0, "%s: %s (%s %3.2f)", record.kind == kNdb ? "NDB" : "VOR",
                                   record.name.c_str(), record.ident.c_str(), record.frequency);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, "%s: %s (%s %3.2f)", record.kind == kNdb ? "NDB" : "VOR",
                  record.name.c_str(), record.ident.c_str(), record.frequency);
    return text;
}

void paintNavaids(PaintContext& context, std::vector<NavaidTip>* tips) {
    const CTarnbrookDoc& doc = context.doc;
    const double west = doc.PixelToLongitude(0);
    const double east = doc.PixelToLongitude(context.width);
    const double north = doc.PixelToLatitude(0);
    // Pixel row 0 is the top of the surface, so it gives the northern edge and the bottom row the
    // southern.
    const double south = doc.PixelToLatitude(context.height);
    for (const TerrainSection& section : doc.m_navaidSections) {
        if (!doc.fileList().isChecked(section.listRow))
            continue;
        for (const NavaidRecord& record : section.navaids) {
            if (record.longitude < west || record.longitude > east || record.latitude < south || record.latitude > north)
                continue;
            const PixelPoint at = earthToPixel(doc, record.latitude, record.longitude);
            // Moved back by half the icon size so the square is centred: a navaid at pixel (100,
            // 50) gets the square from (94, 44).
            const QRect square(at.x - kIconSize / 2, at.y - kIconSize / 2, kIconSize, kIconSize);
            context.painter.drawImage(square.topLeft(), icon(record.kind));
            if (tips)
                tips->push_back({square, QString::fromStdString(navaidTipText(record)), record.kind,
                                 record.frequency, QPoint(at.x, at.y)});
        }
    }
}

} // namespace tarnbrook
