#include "generator/tracing/water_sides.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <tuple>
#include <unordered_map>

namespace varnock {

namespace {

// Outlines are widened by one pixel on every side before the areas are found, so that a gap of
// one or two pixels (a junction the corner pass took out, a break REPAIR could not mend) does not
// join the water to the land around it. Areas narrower than that are left to the outline.
constexpr int kWidening = 1;
// Widened outlines thicker than this are not crossed: the areas on either side stay strangers.
constexpr int kThickestOutline = 3 + 2 * kWidening;

struct UnionFind {
    std::vector<std::int32_t> parent;

    std::int32_t add() {
        parent.push_back(static_cast<std::int32_t>(parent.size()));
        return parent.back();
    }
    std::int32_t find(std::int32_t a) {
        while (parent[static_cast<std::size_t>(a)] != a) {
            parent[static_cast<std::size_t>(a)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(a)])];
            a = parent[static_cast<std::size_t>(a)];
        }
        return a;
    }
    bool join(std::int32_t a, std::int32_t b) {
        a = find(a);
        b = find(b);
        if (a == b)
            return false;
        parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
        return true;
    }
};

// Counts, for every pair of areas, the places where they face each other across a thin outline.
class Neighbours {
public:
    void passOutline(std::int32_t& lastArea, int& run) const {
        if (lastArea >= 0)
            ++run;
    }
    void meetArea(std::int32_t area, std::int32_t& lastArea, int& run) {
        if (lastArea >= 0 && lastArea != area && run >= 1 && run <= kThickestOutline) {
            const auto a = static_cast<std::uint64_t>(std::min(lastArea, area));
            const auto b = static_cast<std::uint64_t>(std::max(lastArea, area));
            ++weights_[a << 32 | b];
        }
        lastArea = area;
        run = 0;
    }
    const std::unordered_map<std::uint64_t, int>& weights() const { return weights_; }

private:
    std::unordered_map<std::uint64_t, int> weights_;
};

} // namespace

WaterSides WaterSides::compute(const PixelGrid& grid, const std::array<bool, 256>& boundary,
                               const std::array<bool, 256>& joining, bool topLeftWater) {
    WaterSides sides;
    const int w = grid.width();
    const int h = grid.height();
    sides.width_ = w;
    sides.height_ = h;
    sides.side_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), kOutline);
    if (w == 0 || h == 0)
        return sides;
    auto isOutline = [&](std::int16_t v) { return v >= 0 && v <= 255 && boundary[static_cast<std::size_t>(v)]; };
    auto index = [w](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x); };

    // Outline pixels: the colours that always are, and the runs of joining values (no-VTP sections,
    // nodes) that touch one: a no-VTP section of a road or a node on it separates nothing.
    std::vector<std::uint8_t> outline(sides.side_.size(), 0);
    for (int y = 0; y < h; ++y) {
        const std::int16_t* row = grid.row(y);
        for (int x = 0; x < w; ++x)
            outline[index(x, y)] = isOutline(row[x]);
    }
    auto isJoining = [&](std::int16_t v) { return v >= 0 && v <= 255 && joining[static_cast<std::size_t>(v)]; };
    std::vector<std::uint8_t> seen(sides.side_.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[index(x, y)] || !isJoining(grid.at(x, y)))
                continue;
            std::vector<std::pair<int, int>> run{{x, y}};
            seen[index(x, y)] = 1;
            bool touches = false;
            for (std::size_t k = 0; k < run.size(); ++k) {
                const auto [px, py] = run[k];
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int qx = px + dx;
                        const int qy = py + dy;
                        if (qx < 0 || qy < 0 || qx >= w || qy >= h)
                            continue;
                        if (outline[index(qx, qy)])
                            touches = true;
                        else if (!seen[index(qx, qy)] && isJoining(grid.at(qx, qy))) {
                            seen[index(qx, qy)] = 1;
                            run.emplace_back(qx, qy);
                        }
                    }
            }
            if (touches)
                for (const auto& [px, py] : run)
                    outline[index(px, py)] = 2;
        }

    std::vector<std::uint8_t> widened(sides.side_.size(), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!outline[index(x, y)])
                continue;
            for (int yy = std::max(0, y - kWidening); yy <= std::min(h - 1, y + kWidening); ++yy)
                for (int xx = std::max(0, x - kWidening); xx <= std::min(w - 1, x + kWidening); ++xx)
                    widened[index(xx, yy)] = 1;
        }
    }

    // Areas: pixels joined north, south, east or west without an outline pixel between.
    std::vector<std::int32_t> label(sides.side_.size(), -1);
    UnionFind provisional;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (widened[index(x, y)])
                continue;
            const std::int32_t left = x > 0 ? label[index(x - 1, y)] : -1;
            const std::int32_t up = y > 0 ? label[index(x, y - 1)] : -1;
            std::int32_t l = left >= 0 ? left : up;
            if (l < 0)
                l = provisional.add();
            else if (left >= 0 && up >= 0)
                provisional.join(left, up);
            label[index(x, y)] = l;
        }
    }
    std::vector<std::int32_t> areaOf(provisional.parent.size(), -1);
    std::int32_t areas = 0;
    for (std::size_t i = 0; i < provisional.parent.size(); ++i) {
        const std::int32_t root = provisional.find(static_cast<std::int32_t>(i));
        if (areaOf[static_cast<std::size_t>(root)] < 0)
            areaOf[static_cast<std::size_t>(root)] = areas++;
        areaOf[i] = areaOf[static_cast<std::size_t>(root)];
    }
    for (std::int32_t& l : label)
        if (l >= 0)
            l = areaOf[static_cast<std::size_t>(l)];

    // Neighbours across outlines, along rows and along columns.
    Neighbours neighbours;
    std::vector<std::int32_t> lastInColumn(static_cast<std::size_t>(w), -1);
    std::vector<int> runInColumn(static_cast<std::size_t>(w), 0);
    for (int y = 0; y < h; ++y) {
        std::int32_t lastInRow = -1;
        int runInRow = 0;
        for (int x = 0; x < w; ++x) {
            const std::int32_t area = label[index(x, y)];
            auto& lastUp = lastInColumn[static_cast<std::size_t>(x)];
            auto& runUp = runInColumn[static_cast<std::size_t>(x)];
            if (area < 0) {
                neighbours.passOutline(lastInRow, runInRow);
                neighbours.passOutline(lastUp, runUp);
            } else {
                neighbours.meetArea(area, lastInRow, runInRow);
                neighbours.meetArea(area, lastUp, runUp);
            }
        }
    }

    // The strongest ties first: a tree of neighbours along which the colours alternate.
    std::vector<std::tuple<int, std::int32_t, std::int32_t>> ties;
    ties.reserve(neighbours.weights().size());
    for (const auto& [key, weight] : neighbours.weights())
        ties.emplace_back(weight, static_cast<std::int32_t>(key >> 32), static_cast<std::int32_t>(key & 0xffffffffu));
    std::sort(ties.begin(), ties.end(), [](const auto& a, const auto& b) {
        return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) > std::get<0>(b) : a < b;
    });
    UnionFind forest;
    for (std::int32_t a = 0; a < areas; ++a)
        forest.add();
    std::vector<std::vector<std::int32_t>> tree(static_cast<std::size_t>(areas));
    for (const auto& [weight, a, b] : ties) {
        if (!forest.join(a, b))
            continue;
        tree[static_cast<std::size_t>(a)].push_back(b);
        tree[static_cast<std::size_t>(b)].push_back(a);
    }

    // The area of the top-left pixel, or, when an outline passes next to it, of the nearest pixel
    // along the frame that is free of outlines: looking inward instead could land inside the
    // first lake.
    std::int32_t anchor = -1;
    for (int d = 0; d < std::max(w, h) && anchor < 0; ++d) {
        if (d < w)
            anchor = label[index(d, 0)];
        if (anchor < 0 && d < h)
            anchor = label[index(0, d)];
    }

    std::vector<std::uint8_t> colour(static_cast<std::size_t>(areas), kOutline);
    auto paint = [&](std::int32_t root, std::uint8_t first) {
        std::deque<std::int32_t> queue{root};
        colour[static_cast<std::size_t>(root)] = first;
        while (!queue.empty()) {
            const std::int32_t a = queue.front();
            queue.pop_front();
            const std::uint8_t other = colour[static_cast<std::size_t>(a)] == kWater ? kLand : kWater;
            for (const std::int32_t b : tree[static_cast<std::size_t>(a)]) {
                if (colour[static_cast<std::size_t>(b)] != kOutline)
                    continue;
                colour[static_cast<std::size_t>(b)] = other;
                queue.push_back(b);
            }
        }
    };
    if (anchor >= 0)
        paint(anchor, topLeftWater ? kWater : kLand);
    // Areas no outline ties to the top-left one: nothing says they are water.
    for (std::int32_t a = 0; a < areas; ++a)
        if (colour[static_cast<std::size_t>(a)] == kOutline)
            paint(a, kLand);

    for (std::size_t i = 0; i < label.size(); ++i)
        if (label[i] >= 0)
            sides.side_[i] = colour[static_cast<std::size_t>(label[i])];
    return sides;
}

std::optional<bool> WaterSides::waterAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return std::nullopt;
    const std::uint8_t s = side_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    if (s == kOutline)
        return std::nullopt;
    return s == kWater;
}

std::optional<bool> WaterSides::waterBeside(int x, int y, int dx, int dy) const {
    for (int k = 1; k <= 2 + kWidening; ++k) {
        const int xx = x + k * dx;
        const int yy = y + k * dy;
        if (xx < 0 || yy < 0 || xx >= width_ || yy >= height_)
            return std::nullopt;
        if (const auto s = waterAt(xx, yy))
            return s;
    }
    return std::nullopt;
}

std::optional<bool> WaterSides::waterNear(int x, int y, int radius) const {
    for (int r = 0; r <= radius; ++r)
        for (int yy = y - r; yy <= y + r; ++yy)
            for (int xx = x - r; xx <= x + r; ++xx) {
                if (std::abs(yy - y) != r && std::abs(xx - x) != r)
                    continue;
                if (const auto s = waterAt(xx, yy))
                    return s;
            }
    return std::nullopt;
}

std::optional<bool> WaterSides::waterAtPosition(const BitmapFrame& frame, double longitude, double latitude) const {
    if (width_ < 2 || height_ < 2 || frame.sizeX <= 0 || frame.sizeY <= 0)
        return std::nullopt;
    const double fx = (longitude - frame.centreLongitude) * (width_ - 1) / frame.sizeX + (width_ - 1) / 2.0;
    const double fy = (frame.centreLatitude - latitude) * (height_ - 1) / frame.sizeY + (height_ - 1) / 2.0;
    if (!(fx > -0.5 && fx < width_ - 0.5 && fy > -0.5 && fy < height_ - 0.5))
        return std::nullopt;
    return waterNear(static_cast<int>(std::lround(fx)), static_cast<int>(std::lround(fy)), 2 + kWidening);
}

} // namespace varnock
