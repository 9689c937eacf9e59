#pragma once

#include "generator/display/raster_canvas.h"

#include <QImage>

namespace varnock {

// The picture surface of the main window: the raster image, with text drawn by Qt's painter.
class ImageCanvas : public RasterCanvas {
public:
    void text(double x, double y, const std::string& text, Rgb colour) override;
    // The image as it stands, sharing the pixels.
    QImage image();
};

} // namespace varnock
