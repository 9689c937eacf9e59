/*
 * Lets Qt show and write the raster canvas. image() wraps the canvas pixels as a 32-bit RGB QImage
 * without copying them. text() first flushes pending rows and then paints 14-pixel text straight
 * into the same pixels.
 */
#include "generator/shell/ui/image_canvas.h"

#include <QFont>
#include <QPainter>

namespace varnock {

QImage ImageCanvas::image() {
    return QImage(reinterpret_cast<const uchar*>(pixels()), width(), height(), width() * 4,
                  QImage::Format_RGB32);
}

void ImageCanvas::text(double x, double y, const std::string& text, Rgb colour) {
    flushRows();
    QImage target(reinterpret_cast<uchar*>(const_cast<std::uint32_t*>(pixels())), width(), height(),
                  width() * 4, QImage::Format_RGB32);
    QPainter painter(&target);
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(colour.red, colour.green, colour.blue));
    const QFontMetrics metrics(font);
    // Positions arrive in canvas units and are divided by kUnitsPerPixel. Adding the ascent makes
    // y the top of the text rather than its baseline.
    painter.drawText(QPointF(x / kUnitsPerPixel, y / kUnitsPerPixel + metrics.ascent()),
                     QString::fromStdString(text));
}

} // namespace varnock
