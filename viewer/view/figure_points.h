#pragma once

#include "viewer/view/paint_context.h"

#include <QPoint>

#include <cstddef>
#include <vector>

namespace tarnbrook {

// The pixel corners of one closed figure on its way to QPainter::drawPolygon, with its box.
// Zoomed in, many neighbouring points fall on the same pixel; a repeated corner is an edge of no
// length, which neither the fill nor the one-pixel outline draws, so it is left out and costs Qt
// nothing. The buffer is kept from figure to figure.
class FigurePoints {
public:
    void clear() {
        points_.clear();
        bounds_ = {};
        added_ = 0;
    }

    void add(const QPoint& p) {
        ++added_;
        if (!points_.empty() && points_.back() == p)
            return;
        points_.push_back(p);
        bounds_.add(p);
    }

    // Drops a last corner that repeats the first. A figure all on one pixel keeps every corner,
    // so it reaches QPainter exactly as it was given.
    void close() {
        if (points_.size() > 1 && points_.back() == points_.front())
            points_.pop_back();
        if (points_.size() == 1)
            points_.assign(added_, points_.front());
    }

    const std::vector<QPoint>& points() const { return points_; }
    const PixelBounds& bounds() const { return bounds_; }

private:
    std::vector<QPoint> points_;
    PixelBounds bounds_;
    std::size_t added_ = 0;
};

} // namespace tarnbrook
