// REPAIR BITMAP and the error check on a large coastline bitmap.
//
// The bitmap is drawn here as the read-in benchmark draws its project: 8000 x 6000 pixels with a
// road grid whose crossings are node points, a meandering river through every row of blocks, and
// six lakes a block, most with an island, several million outline pixels in all. The lakes'
// outlines then get the faults a real bitmap has: square corners where the drawn segments turn,
// single pixels knocked out of them (breaks the repair bridges) and stray pixels beside them.
//
// Reported: pixels per second, the outline pixels, the faults put in, the polygons the repair
// traced and the breaks it could not repair. The check runs on the repaired bitmap with every
// outline that still breaks the rule removed, so that it finds no error, as on a finished bitmap.

#include "generator/editor/bitmap_repair.h"
#include "generator/editor/error_search.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace varnock;

constexpr int kLake = 10;      // lwm
constexpr int kShoreLake = 11; // both
constexpr int kRiver = 20;
constexpr int kRoad = 21;
constexpr int kNode = 253;
constexpr int kBlock = 128;

// Quiet: the passes print progress every few hundred rows.
class NullReporter : public Reporter {
public:
    void status(const std::string&) override {}
    void diagnostic(const std::string&) override {}
    void clearDiagnostics() override {}
    void print(const std::string&) override {}
};

struct Drawing {
    EditorBitmap bitmap;
    long outlinePixels = 0;
    long faults = 0;

    void plot(int x, int y, int colour) {
        if (!bitmap.inside(x, y))
            return;
        if (bitmap.at(x, y) == 0)
            ++outlinePixels;
        bitmap.set(x, y, colour);
    }

    void line(int x0, int y0, int x1, int y1, int colour) {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            plot(x0, y0, colour);
            if (x0 == x1 && y0 == y1)
                return;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }

    void blob(double cx, double cy, double rx, double ry, double phase, int colour) {
        const int steps = std::max(16, static_cast<int>(std::lround((rx + ry) * 1.2)));
        auto at = [&](int k) {
            const double t = 2 * M_PI * k / steps;
            const double r = 1 + 0.12 * std::sin(5 * t + phase) + 0.06 * std::sin(9 * t + 2 * phase);
            return std::pair{static_cast<int>(std::lround(cx + rx * r * std::cos(t))),
                             static_cast<int>(std::lround(cy + ry * r * std::sin(t)))};
        };
        for (int k = 0; k < steps; ++k) {
            const auto [x0, y0] = at(k);
            const auto [x1, y1] = at(k + 1);
            line(x0, y0, x1, y1, colour);
        }
    }
};

std::array<PaletteEntry, 256> palette() {
    std::array<PaletteEntry, 256> p{};
    for (int k = 1; k < 256; ++k)
        p[static_cast<std::size_t>(k)] = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(255 - k),
                                          40};
    return p;
}

LineTypeTable lineTypes() {
    LineTypeTable t;
    t.records[kLake] = "1050, water, lwm, 35, 120, 3, 3, 2, 0, lake";
    t.records[kShoreLake] = "1050, water, both, 35, 140, 3, 3, 2, 0, lake with shore";
    t.records[kRiver] = "1004, water, vtp, 25, 0, 3, 8, 3, 1, river";
    t.records[kRoad] = "1158, land, vtp, 35, 0, 0, 8, 1, 0, road";
    insertReadInDefaults(t);
    return t;
}

// Knocks single pixels out of lake outlines and puts stray pixels beside them.
void addFaults(Drawing& d, std::mt19937& random) {
    EditorBitmap& b = d.bitmap;
    std::uniform_real_distribution<double> u(0, 1);
    for (int y = 1; y < b.height() - 1; ++y) {
        for (int x = 1; x < b.width() - 1; ++x) {
            const int c = b.at(x, y);
            if (c != kLake && c != kShoreLake)
                continue;
            const double r = u(random);
            if (r < 0.002) {
                b.set(x, y, 0);
                ++d.faults;
            } else if (r < 0.004 && b.at(x + 1, y - 1) == 0 && b.at(x + 2, y - 2) == 0) {
                b.set(x + 2, y - 2, c);
                ++d.faults;
            }
        }
    }
}

const Drawing& messyBitmap() {
    static const Drawing drawing = [] {
        Drawing d;
        d.bitmap = EditorBitmap(8000, 6000, palette());
        const int width = d.bitmap.width();
        const int height = d.bitmap.height();
        std::mt19937 random(20240531);
        auto uniform = [&](double a, double b) {
            return std::uniform_real_distribution<double>(a, b)(random);
        };
        for (int y0 = kBlock / 2; y0 < height; y0 += kBlock) {
            int px = 0;
            int py = y0;
            for (int x = 6; x < width + 6; x += 6) {
                const int y =
                    y0 + static_cast<int>(std::lround(7 * std::sin(x / 41.0 + y0) + 3 * std::sin(x / 13.0)));
                d.line(px, py, std::min(x, width - 1), y, kRiver);
                px = std::min(x, width - 1);
                py = y;
            }
        }
        const double cellW = (kBlock - 12) / 3.0;
        const double cellH = (kBlock - 40) / 2.0;
        for (int by = 0; by + kBlock <= height; by += kBlock) {
            for (int bx = 0; bx + kBlock <= width; bx += kBlock) {
                for (int k = 0; k < 6; ++k) {
                    if (uniform(0, 1) < 0.1)
                        continue;
                    const double cx = bx + 6 + cellW * (k % 3 + 0.5);
                    const double cy = by + 6 + (k / 3 == 0 ? cellH / 2 : kBlock - 12 - cellH / 2);
                    const double rx = uniform(0.28, 0.38) * cellW;
                    const double ry = uniform(0.28, 0.38) * cellH;
                    d.blob(cx, cy, rx, ry, uniform(0, 6.28), k % 2 == 0 ? kLake : kShoreLake);
                    if (uniform(0, 1) < 0.7)
                        d.blob(cx + uniform(-2, 2), cy + uniform(-2, 2), 0.3 * rx, 0.3 * ry, uniform(0, 6.28),
                               k % 2 == 0 ? kLake : kShoreLake);
                }
            }
        }
        for (int x = kBlock; x < width; x += kBlock)
            d.line(x, 0, x, height - 1, kRoad);
        for (int y = kBlock; y < height; y += kBlock)
            d.line(0, y, width - 1, y, kRoad);
        for (int x = kBlock; x < width; x += kBlock)
            for (int y = kBlock; y < height; y += kBlock)
                d.plot(x, y, kNode);
        addFaults(d, random);
        return d;
    }();
    return drawing;
}

void setCounters(benchmark::State& state, const Drawing& d) {
    const double pixels = static_cast<double>(d.bitmap.pixelCount());
    state.counters["pixels_per_s"] =
        benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["outline_px"] = static_cast<double>(d.outlinePixels);
    state.counters["faults"] = static_cast<double>(d.faults);
}

void BM_RepairBitmap(benchmark::State& state) {
    const Drawing& d = messyBitmap();
    NullReporter reporter;
    SystemClock clock;
    RepairResult result;
    for (auto _ : state) {
        state.PauseTiming();
        EditorBitmap bitmap = d.bitmap;
        LineTypeTable table = lineTypes();
        state.ResumeTiming();
        result = repairBitmapUnattended(bitmap, table, {{}, 6}, clock, reporter);
    }
    setCounters(state, d);
    state.counters["polygons"] = result.polygons;
    state.counters["unrepaired"] = static_cast<double>(result.breaks.size());
}
BENCHMARK(BM_RepairBitmap)->Unit(benchmark::kMillisecond)->Iterations(3);

// Clears the 8-connected run of pixels of one index through `from`.
void clearOutline(EditorBitmap& b, Pixel from) {
    const int c = b.at(from.x, from.y);
    std::vector<Pixel> open{from};
    b.set(from.x, from.y, 0);
    while (!open.empty()) {
        const Pixel p = open.back();
        open.pop_back();
        for (int d = 0; d < 8; ++d) {
            const Pixel q = p.step(d);
            if (b.inside(q.x, q.y) && b.at(q.x, q.y) == c) {
                b.set(q.x, q.y, 0);
                open.push_back(q);
            }
        }
    }
}

// The repaired bitmap without the outlines that still break the rule.
const EditorBitmap& cleanBitmap() {
    static const EditorBitmap clean = [] {
        NullReporter reporter;
        SystemClock clock;
        EditorBitmap b = messyBitmap().bitmap;
        LineTypeTable table = lineTypes();
        repairBitmapUnattended(b, table, {{}, 6}, clock, reporter);
        std::vector<Pixel> faulty;
        ErrorRule rule(b, table);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (rule.errorAt(x, y))
                    faulty.push_back({x, y});
        for (const Pixel p : faulty)
            if (b.at(p.x, p.y) != 0)
                clearOutline(b, p);
        return b;
    }();
    return clean;
}

void BM_CheckFinishedBitmap(benchmark::State& state) {
    const EditorBitmap& bitmap = cleanBitmap();
    LineTypeTable table = lineTypes();
    NullReporter reporter;
    long outline = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            outline += bitmap.at(x, y) != 0 ? 1 : 0;
    int errors = 0;
    for (auto _ : state)
        errors = checkBitmap(bitmap, table, reporter);
    state.counters["pixels_per_s"] = benchmark::Counter(static_cast<double>(bitmap.pixelCount()),
                                                        benchmark::Counter::kIsIterationInvariantRate);
    state.counters["outline_px"] = static_cast<double>(outline);
    state.counters["errors"] = errors;
}
BENCHMARK(BM_CheckFinishedBitmap)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
