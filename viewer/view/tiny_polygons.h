#pragma once

#include <QPoint>
#include <QRgb>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;

namespace tarnbrook {

// Zoomed out, overlapping files put hundreds of thousands of polygons of two or three pixels on
// a picture, and Qt spends far longer setting up each one than drawing it. A polygon whose
// corners all lie in one 4 x 4 block of pixels leaves pixels that depend only on the order of
// its corners within the block, the outline pen and the fill: what Qt leaves for each order is
// learned from Qt itself the first time it comes (drawn on a small image of its own), and then
// written straight into the picture. Coasts repeat their shapes: on 500 overlapping files some
// 200 orders stand for 320,000 polygons.
class TinyPolygons {
public:
    // Draws the figure as QPainter::drawPolygon with the painter's pen (one pixel wide, or none
    // without outlines) and brush would, when it can: the painter draws on an image of 32-bit
    // pixels of its own, without transform, clip, opacity or smoothing, and the figure lies in a
    // 4 x 4 block at least one pixel inside the image. False, having drawn nothing, otherwise.
    bool draw(QPainter& painter, const std::vector<QPoint>& corners, QRgb pen, QRgb brush, bool outlines);

private:
    // Per pixel of the block (x + kSide y): 0 untouched, 1 pen, 2 brush; kNotTiny when Qt drew
    // outside the block.
    static constexpr int kSide = 4;
    using Mask = std::array<std::uint8_t, kSide * kSide>;
    static constexpr std::uint8_t kNotTiny = 255;
    Mask learn(const std::vector<QPoint>& corners, const QPoint& origin, bool outlines) const;

    // Orders learned, without and with outlines; past kMostOrders new ones are left to Qt.
    static constexpr std::size_t kMostOrders = 100000;
    std::unordered_map<std::string, Mask> masks_[2];
    std::string key_;
};

} // namespace tarnbrook
