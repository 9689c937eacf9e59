/*
 * Replays Qt's own drawing of polygons that fit in a 4 x 4 pixel block. draw checks that the
 * painter and figure allow a direct write, turns the corner offsets from the figure's top-left
 * into key_, and looks that key up in masks_ for the current outline setting. On a miss, learn
 * paints the figure once on a small probe image and records which block pixels became pen, brush
 * or untouched. Hits are then written straight into the target image's bits. A learned kNotTiny
 * mask is cached too, so an order Qt spills out of the block is refused every later time without
 * painting again.
 */
#include "viewer/view/tiny_polygons.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace tarnbrook {

namespace {

// Colours no map draws with, so that what Qt leaves can be told apart.
constexpr QRgb kProbePen = 0xff010203;
constexpr QRgb kProbeBrush = 0xff040506;
constexpr QRgb kProbeGround = 0xff070809;
constexpr int kProbeSide = 10;
// Three pixels of ground on every side of the 4 x 4 block leave room to see whether Qt drew past
// it.
constexpr int kProbeAt = 3; // the block's place on the probe image

} // namespace

TinyPolygons::Mask TinyPolygons::learn(const std::vector<QPoint>& corners, const QPoint& origin, bool outlines) const {
    QImage probe(kProbeSide, kProbeSide, QImage::Format_RGB32);
    probe.fill(kProbeGround);
    {
        QPainter p(&probe);
        p.setPen(outlines ? QPen(QColor::fromRgb(kProbePen), 1) : QPen(Qt::NoPen));
        p.setBrush(QColor::fromRgb(kProbeBrush));
        std::vector<QPoint> moved(corners.size());
        for (std::size_t k = 0; k < corners.size(); ++k)
            moved[k] = corners[k] - origin + QPoint(kProbeAt, kProbeAt);
        p.drawPolygon(moved.data(), static_cast<int>(moved.size()), Qt::OddEvenFill);
    }
    Mask mask{};
    for (int y = 0; y < kProbeSide; ++y) {
        for (int x = 0; x < kProbeSide; ++x) {
            const QRgb pixel = probe.pixel(x, y);
            const bool inBlock = x >= kProbeAt && x < kProbeAt + kSide && y >= kProbeAt && y < kProbeAt + kSide;
            // Any non-ground pixel outside the block means this order reaches beyond 4 x 4, so the
            // whole order is marked kNotTiny.
            if (!inBlock) {
                if (pixel != kProbeGround) {
                    Mask none;
                    none.fill(kNotTiny);
                    return none;
                }
                continue;
            }
            std::uint8_t& m = mask[static_cast<std::size_t>((x - kProbeAt) + kSide * (y - kProbeAt))];
            if (pixel == kProbeGround)
                m = 0;
            else if (pixel == kProbePen)
                m = 1;
            else if (pixel == kProbeBrush)
                m = 2;
            else {
                // A colour other than the three probe colours cannot be replayed with a plain pen
                // or brush pixel.
                Mask none;
                none.fill(kNotTiny);
                return none;
            }
        }
    }
    return mask;
}

bool TinyPolygons::draw(QPainter& painter, const std::vector<QPoint>& corners, QRgb pen, QRgb brush, bool outlines) {
    if (corners.empty())
        return false;
    int left = corners.front().x(), top = corners.front().y(), right = left, bottom = top;
    for (const QPoint& c : corners) {
        left = std::min(left, c.x());
        right = std::max(right, c.x());
        top = std::min(top, c.y());
        bottom = std::max(bottom, c.y());
    }
    // Corners spanning four or more pixels either way cannot fit: x from 5 to 9 gives right - left
    // = 4.
    if (right - left >= kSide || bottom - top >= kSide)
        return false;
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto* image = static_cast<QImage*>(device);
    // Each setting here would make Qt's result differ from a plain 32-bit write, so it is refused.
    // A shared image would be copied by bits(), and the write would not reach the painter's image.
    if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) ||
        !image->isDetached() || !painter.transform().isIdentity() || painter.hasClipping() ||
        painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.testRenderHint(QPainter::Antialiasing))
        return false;
    // One pixel inside the image: Qt cuts figures at its edge.
    if (left < 1 || top < 1 || left + kSide > image->width() - 1 || top + kSide > image->height() - 1)
        return false;
    const QPoint origin(left, top);
    key_.resize(corners.size());
    for (std::size_t k = 0; k < corners.size(); ++k)
        key_[k] = static_cast<char>('0' + (corners[k].x() - left) + kSide * (corners[k].y() - top));
    auto& masks = masks_[outlines ? 1 : 0];
    auto found = masks.find(key_);
    if (found == masks.end()) {
        // Past kMostOrders unseen orders are refused rather than learned, which bounds the cache;
        // orders already learned still hit.
        if (masks.size() >= kMostOrders)
            return false;
        found = masks.emplace(key_, learn(corners, origin, outlines)).first;
    }
    const Mask& mask = found->second;
    if (mask[0] == kNotTiny)
        return false;
    uchar* bits = image->bits();
    // Mask index k is pixel (left + k % 4, top + k / 4). Rows are addressed through bytesPerLine,
    // so padded lines are handled.
    for (int k = 0; k < kSide * kSide; ++k) {
        if (mask[static_cast<std::size_t>(k)] == 0)
            continue;
        auto* line = reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(top + k / kSide) * image->bytesPerLine());
        line[left + k % kSide] = mask[static_cast<std::size_t>(k)] == 1 ? pen : brush;
    }
    return true;
}

} // namespace tarnbrook
