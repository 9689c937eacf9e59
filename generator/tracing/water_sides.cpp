#include "generator/tracing/water_sides.h"

#include "generator/model/large_arrays.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <deque>
#include <tuple>

namespace varnock {

namespace {

// Outlines are widened by one pixel on every side before the areas are found, so that a gap of
// one or two pixels (a junction the corner pass took out, a break REPAIR could not mend) does not
// join the water to the land around it. Areas narrower than that are left to the outline.
constexpr int kWidening = 1;
// Widened outlines thicker than this are not crossed: the areas on either side stay strangers.
constexpr int kThickestOutline = 3 + 2 * kWidening;

struct UnionFind {
    LargeArray<std::int32_t> parent;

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
// Open addressing on the pair as one 64-bit key: the counting runs once per outline crossing, a
// few million times on a large bitmap, and a node-based map spends most of that in allocation.
class Neighbours {
public:
    Neighbours() : slots_(1024, Slot{kEmpty, 0}) {}

    void passOutline(std::int32_t& lastArea, int& run) const {
        if (lastArea >= 0)
            ++run;
    }
    void meetArea(std::int32_t area, std::int32_t& lastArea, int& run) {
        if (lastArea >= 0 && lastArea != area && run >= 1 && run <= kThickestOutline)
            add(lastArea, area);
        lastArea = area;
        run = 0;
    }
    // Two areas facing each other across `gap` outline pixels along a row.
    void meetAcross(std::int32_t a, std::int32_t b, int gap) {
        if (a != b && gap >= 1 && gap <= kThickestOutline)
            add(a, b);
    }

    template <class F>
    void forEach(F f) const {
        for (const Slot& s : slots_)
            if (s.key != kEmpty)
                f(s.key, s.count);
    }
    std::size_t size() const { return used_; }

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    struct Slot {
        std::uint64_t key;
        int count;
    };

    void add(std::int32_t x, std::int32_t y) {
        const auto key = static_cast<std::uint64_t>(std::min(x, y)) << 32 | static_cast<std::uint64_t>(std::max(x, y));
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.key == key) {
                ++s.count;
                return;
            }
            if (s.key == kEmpty) {
                s = {key, 1};
                if (++used_ * 2 > slots_.size())
                    grow();
                return;
            }
        }
    }
    static std::size_t hash(std::uint64_t key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return static_cast<std::size_t>(key);
    }
    void grow() {
        LargeArray<Slot> old(slots_.size() * 2, Slot{kEmpty, 0});
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (s.key == kEmpty)
                continue;
            std::size_t i = hash(s.key) & mask;
            while (slots_[i].key != kEmpty)
                i = (i + 1) & mask;
            slots_[i] = s;
        }
    }

    LargeArray<Slot> slots_;
    std::size_t used_ = 0;
};

// Whether the table marks value v; tracing marks and other values outside 0 to 255 are no colour.
bool inTable(const std::array<bool, 256>& table, int v) {
    return v >= 0 && v <= 255 && table[static_cast<std::size_t>(v)];
}

// The pixels of joining values (no-VTP sections, nodes) that lie on a run of such values touching
// an outline pixel, as sorted pixel indexes: they are few, and a mask of the whole bitmap for
// them would cost more than everything else here.
std::vector<std::size_t> joiningOutlinePixels(const PixelGrid& grid, const std::array<bool, 256>& boundary,
                                              const std::array<bool, 256>& joining) {
    const int w = grid.width();
    const int h = grid.height();
    auto index = [w](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x); };
    std::vector<std::size_t> pixels; // every joining pixel, in raster order
    const std::array<bool, 256> joiningCode = grid.tableByCode([&](std::int16_t v) { return inTable(joining, v); });
    for (int y = 0; y < h; ++y) {
        const PixelGrid::Row row = grid.row(y);
        if (const std::uint8_t* codes = row.codes()) {
            for (int x = 0; x < w; ++x)
                if (joiningCode[codes[x]])
                    pixels.push_back(index(x, y));
            continue;
        }
        for (int x = 0; x < w; ++x)
            if (inTable(joining, row[x]))
                pixels.push_back(index(x, y));
    }
    std::vector<std::uint8_t> seen(pixels.size(), 0);
    auto find = [&](std::size_t i) -> std::ptrdiff_t {
        const auto it = std::lower_bound(pixels.begin(), pixels.end(), i);
        return it != pixels.end() && *it == i ? it - pixels.begin() : -1;
    };
    std::vector<std::size_t> result;
    std::vector<std::size_t> run; // positions in `pixels`
    for (std::size_t first = 0; first < pixels.size(); ++first) {
        if (seen[first])
            continue;
        run.assign(1, first);
        seen[first] = 1;
        bool touches = false;
        for (std::size_t k = 0; k < run.size(); ++k) {
            const std::size_t at = pixels[run[k]];
            const int px = static_cast<int>(at % static_cast<std::size_t>(w));
            const int py = static_cast<int>(at / static_cast<std::size_t>(w));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int qx = px + dx;
                    const int qy = py + dy;
                    if (qx < 0 || qy < 0 || qx >= w || qy >= h)
                        continue;
                    const std::int16_t v = grid.at(qx, qy);
                    if (inTable(boundary, v))
                        touches = true;
                    else if (inTable(joining, v)) {
                        const std::ptrdiff_t j = find(index(qx, qy));
                        if (j >= 0 && !seen[static_cast<std::size_t>(j)]) {
                            seen[static_cast<std::size_t>(j)] = 1;
                            run.push_back(static_cast<std::size_t>(j));
                        }
                    }
                }
        }
        if (touches)
            for (const std::size_t k : run)
                result.push_back(pixels[k]);
    }
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace

WaterSides WaterSides::compute(const PixelGrid& grid, const std::array<bool, 256>& boundary,
                               const std::array<bool, 256>& joining, bool topLeftWater) {
    WaterSides sides;
    const int w = grid.width();
    const int h = grid.height();
    sides.width_ = w;
    sides.height_ = h;
    sides.rowFirst_.assign(static_cast<std::size_t>(h) + 1, 0);
    if (w == 0 || h == 0)
        return sides;
    const auto uw = static_cast<std::size_t>(w);

    // Outline pixels: the colours that always are, and the runs of joining values (no-VTP
    // sections, nodes) that touch one: a no-VTP section of a road or a node on it separates
    // nothing. Worked out a row at a time, as the widening needs the rows around each.
    const std::vector<std::size_t> joiningOutline = joiningOutlinePixels(grid, boundary, joining);
    auto nextJoining = joiningOutline.begin();
    // Each row's outline pixels widened along the row, for the rows the widening reaches. The
    // rows are worked on eight pixels at a time as 64-bit words: these passes go over every
    // pixel, and the bytes are 0 or 1.
    static_assert(kWidening >= 0 && kWidening <= 8, "the row buffers have eight bytes of margin");
    const std::size_t words = (uw + 7) / 8;
    auto load = [](const std::uint8_t* p) {
        std::uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    auto store = [](std::uint8_t* p, std::uint64_t v) { std::memcpy(p, &v, sizeof v); };
    std::vector<std::vector<std::uint8_t>> outlineRows(2 * kWidening + 1, std::vector<std::uint8_t>(words * 8, 0));
    auto outlineRow = [&](int y) -> std::vector<std::uint8_t>& {
        return outlineRows[static_cast<std::size_t>(y % (2 * kWidening + 1))];
    };
    // One row's outline pixels, with eight bytes of 0 on either side.
    std::vector<std::uint8_t> plainBuffer(words * 8 + 16, 0);
    std::uint8_t* const plain = plainBuffer.data() + 8;
    const std::array<bool, 256> boundaryCode =
        grid.tableByCode([&](std::int16_t v) { return inTable(boundary, v); });
    int rowsMade = 0;
    auto makeOutlineRow = [&](int y) {
        const PixelGrid::Row row = grid.row(y);
        if (const std::uint8_t* codes = row.codes()) {
            for (std::size_t x = 0; x < uw; ++x)
                plain[x] = boundaryCode[codes[x]];
        } else {
            for (std::size_t x = 0; x < uw; ++x)
                plain[x] = inTable(boundary, row[static_cast<int>(x)]);
        }
        const std::size_t rowEnd = static_cast<std::size_t>(y + 1) * uw;
        for (; nextJoining != joiningOutline.end() && *nextJoining < rowEnd; ++nextJoining)
            plain[*nextJoining % uw] = 1;
        std::uint8_t* out = outlineRow(y).data();
        for (std::size_t i = 0; i < words * 8; i += 8) {
            std::uint64_t v = load(plain + i);
            for (std::size_t d = 1; d <= static_cast<std::size_t>(kWidening); ++d)
                v |= load(plain + i - d) | load(plain + i + d);
            store(out + i, v);
        }
    };

    // Areas: pixels joined north, south, east or west without a (widened) outline pixel between,
    // found as runs of rows joined to the runs they overlap in the row above.
    UnionFind provisional;
    std::vector<std::uint8_t> widened(words * 8 + 8, 0);
    for (int y = 0; y < h; ++y) {
        for (; rowsMade <= std::min(h - 1, y + kWidening); ++rowsMade)
            makeOutlineRow(rowsMade);
        std::uint8_t* wideRow = widened.data();
        for (std::size_t i = 0; i < words * 8; i += 8) {
            std::uint64_t v = 0;
            for (int yy = std::max(0, y - kWidening); yy <= std::min(h - 1, y + kWidening); ++yy)
                v |= load(outlineRow(yy).data() + i);
            store(wideRow + i, v);
        }
        // A guard past the row's end stops the scans below.
        std::fill(widened.begin() + static_cast<std::ptrdiff_t>(uw), widened.end(), 1);
        sides.rowFirst_[static_cast<std::size_t>(y)] = sides.runs_.size();
        const std::size_t above = y > 0 ? sides.rowFirst_[static_cast<std::size_t>(y - 1)] : 0;
        std::size_t up = above;
        const std::size_t upEnd = sides.runs_.size();
        const std::uint8_t* wide = widened.data();
        for (std::size_t x = 0; x < uw;) {
            while (x < uw && wide[x])
                ++x;
            if (x >= uw)
                break;
            const std::size_t start = x;
            // Eight pixels at a time through the long stretches between outlines.
            while (load(wide + x) == 0)
                x += 8;
            while (!wide[x])
                ++x;
            x = std::min(x, uw);
            const auto me = provisional.add();
            sides.runs_.push_back({static_cast<std::int32_t>(start), static_cast<std::int32_t>(x)});
            // The runs above that share a column with this one.
            while (up < upEnd && sides.runs_[up].end <= static_cast<std::int32_t>(start))
                ++up;
            for (std::size_t k = up; k < upEnd && sides.runs_[k].start < static_cast<std::int32_t>(x); ++k)
                provisional.join(static_cast<std::int32_t>(k), me);
        }
    }
    sides.rowFirst_[static_cast<std::size_t>(h)] = sides.runs_.size();
    const std::size_t runCount = sides.runs_.size();

    // Areas numbered in the order their first pixel comes in the rows: the root of a set is its
    // first run. Every run is pointed at its root first; then, in one pass in order, a root takes
    // the next number and every other run the number its root (which comes earlier) already took,
    // in the same array.
    for (std::size_t i = 0; i < runCount; ++i)
        provisional.parent[i] = provisional.find(static_cast<std::int32_t>(i));
    LargeArray<std::int32_t>& areaOf = provisional.parent;
    std::int32_t areas = 0;
    for (std::size_t i = 0; i < runCount; ++i)
        areaOf[i] = static_cast<std::size_t>(areaOf[i]) == i ? areas++ : areaOf[static_cast<std::size_t>(areaOf[i])];

    // Neighbours across outlines, along rows (between the runs of a row) and along columns. A
    // column's state changes only where it crosses an outline: below a run, a pixel of a run is in
    // the same area (the two runs overlap and so were joined), so only the pixels of a run under
    // an outline pixel of the row above, and the outline pixels themselves, are visited.
    Neighbours neighbours;
    std::vector<std::int32_t> lastInColumn(uw, -1);
    std::vector<int> runInColumn(uw, 0);
    auto passOutline = [&](int from, int to) {
        for (int x = from; x < to; ++x)
            neighbours.passOutline(lastInColumn[static_cast<std::size_t>(x)], runInColumn[static_cast<std::size_t>(x)]);
    };
    auto meetArea = [&](std::int32_t area, int from, int to) {
        for (int x = from; x < to; ++x)
            neighbours.meetArea(area, lastInColumn[static_cast<std::size_t>(x)], runInColumn[static_cast<std::size_t>(x)]);
    };
    for (int y = 0; y < h; ++y) {
        const std::size_t first = sides.rowFirst_[static_cast<std::size_t>(y)];
        const std::size_t last = sides.rowFirst_[static_cast<std::size_t>(y) + 1];
        for (std::size_t k = first; k + 1 < last; ++k)
            neighbours.meetAcross(areaOf[k], areaOf[k + 1], sides.runs_[k + 1].start - sides.runs_[k].end);
        // The outline pixels of this row.
        int x = 0;
        for (std::size_t k = first; k < last; ++k) {
            passOutline(x, sides.runs_[k].start);
            x = sides.runs_[k].end;
        }
        passOutline(x, w);
        // The pixels of this row's runs that the row above does not share.
        if (y == 0) {
            for (std::size_t k = first; k < last; ++k)
                meetArea(areaOf[k], sides.runs_[k].start, sides.runs_[k].end);
            continue;
        }
        const std::size_t aboveFirst = sides.rowFirst_[static_cast<std::size_t>(y) - 1];
        std::size_t j = aboveFirst; // the first run above that does not end before the run here
        for (std::size_t k = first; k < last; ++k) {
            const Run here = sides.runs_[k];
            while (j < first && sides.runs_[j].end <= here.start)
                ++j;
            // Gaps of the row above inside [here.start, here.end): between the runs above.
            int from = here.start;
            for (std::size_t a = j; a < first && sides.runs_[a].start < here.end; ++a) {
                meetArea(areaOf[k], from, std::min(sides.runs_[a].start, here.end));
                from = std::max(from, sides.runs_[a].end);
            }
            meetArea(areaOf[k], from, here.end);
        }
    }

    // The strongest ties first: a tree of neighbours along which the colours alternate.
    std::vector<std::tuple<int, std::int32_t, std::int32_t>> ties;
    ties.reserve(neighbours.size());
    neighbours.forEach([&](std::uint64_t key, int weight) {
        ties.emplace_back(weight, static_cast<std::int32_t>(key >> 32), static_cast<std::int32_t>(key & 0xffffffffu));
    });
    std::sort(ties.begin(), ties.end(), [](const auto& a, const auto& b) {
        return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) > std::get<0>(b) : a < b;
    });
    UnionFind forest;
    forest.parent.reserve(static_cast<std::size_t>(areas));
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
    auto areaAt = [&](int x, int y) -> std::int32_t {
        const std::size_t k = sides.runAt(x, y);
        return k == kNoRun ? -1 : areaOf[k];
    };
    std::int32_t anchor = -1;
    for (int d = 0; d < std::max(w, h) && anchor < 0; ++d) {
        if (d < w)
            anchor = areaAt(d, 0);
        if (anchor < 0 && d < h)
            anchor = areaAt(0, d);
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

    sides.runSide_.resize(runCount);
    for (std::size_t k = 0; k < runCount; ++k)
        sides.runSide_[k] = colour[static_cast<std::size_t>(areaOf[k])];
    sides.runs_.shrink_to_fit();
    return sides;
}

std::size_t WaterSides::runAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return kNoRun;
    const auto first = runs_.begin() + static_cast<std::ptrdiff_t>(rowFirst_[static_cast<std::size_t>(y)]);
    const auto last = runs_.begin() + static_cast<std::ptrdiff_t>(rowFirst_[static_cast<std::size_t>(y) + 1]);
    // The last run that starts at or before x.
    auto it = std::upper_bound(first, last, x, [](int value, const Run& r) { return value < r.start; });
    if (it == first)
        return kNoRun;
    --it;
    return x < it->end ? static_cast<std::size_t>(it - runs_.begin()) : kNoRun;
}

std::optional<bool> WaterSides::waterAt(int x, int y) const {
    const std::size_t k = runAt(x, y);
    if (k == kNoRun || runSide_[k] == kOutline)
        return std::nullopt;
    return runSide_[k] == kWater;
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
