// READ DATA on a large project bitmap: loading the file, the pixel repair, scanning and tracing,
// smoothing, the LOD13 analysis with the 317-point reduction, and FILL, as one read-in.
//
// The project is drawn here: an 8000 x 6000 bitmap (and, for the scaling figures, one twice as
// high and one twice as wide) with a road grid whose crossings are node points, a meandering
// river through every row of blocks, and six lakes per block, most of them with an island. The
// frame puts about 40 pixels on a LOD13 cell, so outlines cross many cells and the larger lakes
// cover whole cells.
//
// Reported: pixels and traced points per second, the outline pixels drawn, and the peak memory
// of one read-in (measured in a child process) against the budget of 4 bytes a pixel plus 150
// bytes a store entry.

#include "generator/linetypes/line_type_table.h"
#include "generator/model/bmp_file.h"
#include "generator/model/large_arrays.h"
#include "generator/tracing/read_in.h"
#include "bench/peak_memory.h"
#include "bench/result_hash.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace varnock;

constexpr int kLake = 10;      // lwm
constexpr int kShoreLake = 11; // both: its shore goes into the VTP file as well
constexpr int kRiver = 20;
constexpr int kRoad = 21;
constexpr int kNode = 253;
constexpr int kBlock = 128; // road grid spacing in pixels
constexpr double kPixelsPerCell = 40;

struct Canvas {
    int width;
    int height;
    std::vector<std::uint8_t> pixels; // row 0 at the top
    long outlinePixels = 0;

    Canvas(int w, int h)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}

    void plot(int x, int y, int colour) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        std::uint8_t& p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(x)];
        if (p == 0)
            ++outlinePixels;
        p = static_cast<std::uint8_t>(colour);
    }

    // An 8-connected line without doubled corners.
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

    // A closed wavy outline around (cx, cy).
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

Canvas drawProject(int width, int height) {
    Canvas c(width, height);
    std::mt19937 random(20240531);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };

    // Rivers first: the roads drawn over them later cut them where they cross.
    for (int y0 = kBlock / 2; y0 < height; y0 += kBlock) {
        int px = 0;
        int py = y0;
        for (int x = 6; x < width + 6; x += 6) {
            const int y =
                y0 + static_cast<int>(std::lround(7 * std::sin(x / 41.0 + y0) + 3 * std::sin(x / 13.0)));
            c.line(px, py, std::min(x, width - 1), y, kRiver);
            px = std::min(x, width - 1);
            py = y;
        }
    }
    // Six lakes a block, three across and two down, clear of the roads and the river band.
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
                c.blob(cx, cy, rx, ry, uniform(0, 6.28), k % 2 == 0 ? kLake : kShoreLake);
                if (uniform(0, 1) < 0.7)
                    c.blob(cx + uniform(-2, 2), cy + uniform(-2, 2), 0.3 * rx, 0.3 * ry, uniform(0, 6.28),
                           k % 2 == 0 ? kLake : kShoreLake);
            }
        }
    }
    for (int x = kBlock; x < width; x += kBlock)
        c.line(x, 0, x, height - 1, kRoad);
    for (int y = kBlock; y < height; y += kBlock)
        c.line(0, y, width - 1, y, kRoad);
    for (int x = kBlock; x < width; x += kBlock)
        for (int y = kBlock; y < height; y += kBlock)
            c.plot(x, y, kNode);
    return c;
}

void put(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k)
        out[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
}

// An 8-bit palette BMP as paint programs write it; every colour but 0 is coloured.
std::vector<std::uint8_t> bmpFile(const Canvas& c) {
    const std::size_t stride = (static_cast<std::size_t>(c.width) + 3) / 4 * 4;
    std::vector<std::uint8_t> out(1078 + stride * static_cast<std::size_t>(c.height), 0);
    out[0] = 'B';
    out[1] = 'M';
    put(out, 2, static_cast<std::uint32_t>(out.size()), 4);
    put(out, 10, 1078, 4);
    put(out, 14, 40, 4);
    put(out, 18, static_cast<std::uint32_t>(c.width), 4);
    put(out, 22, static_cast<std::uint32_t>(c.height), 4);
    put(out, 26, 1, 2);
    put(out, 28, 8, 2);
    for (int k = 1; k < 256; ++k) {
        out[54 + 4 * static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k);
        out[55 + 4 * static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(255 - k);
        out[56 + 4 * static_cast<std::size_t>(k)] = 40;
    }
    for (int row = 0; row < c.height; ++row) {
        const std::uint8_t* from = c.pixels.data() + static_cast<std::size_t>(c.height - 1 - row) *
                                                         static_cast<std::size_t>(c.width);
        std::copy(from, from + c.width,
                  out.begin() + static_cast<std::ptrdiff_t>(1078 + static_cast<std::size_t>(row) * stride));
    }
    return out;
}

LineTypeTable lineTypes() {
    LineTypeTable t;
    t.records[kLake] = "1050, water, lwm, 35, 120, 3, 3, 2, 0, lake";
    t.records[kShoreLake] = "1050, water, both, 35, 140, 3, 3, 2, 0, lake with shore";
    t.records[kRiver] = "1004, water, vtp, 25, 0, 3, 8, 3, 1, river";
    t.records[kRoad] = "1158, land, vtp, 35, 0, 0, 8, 1, 0, road";
    return t;
}

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Where the time goes: read-in's own progress texts mark the ends of its stages, and the
// reporter notes the processor time of this thread at each.
class StageReporter : public Reporter {
public:
    enum Stage { Load, Trace, Smooth, Lod13, CornersCullFill, kStages };

    StageReporter() : mark_(threadSeconds()) {}

    void status(const std::string& text) override { last = text; }
    void diagnostic(const std::string& line) override {
        if (line.starts_with("Number of points: "))
            end(Trace);
        else if (line.starts_with("v_pointer: "))
            end(CornersCullFill);
    }
    void clearDiagnostics() override {}
    void print(const std::string& text) override {
        if (text.starts_with("    Polygon ") && next_ == Load)
            end(Load);
        else if (text == "Analysing LOD13 squares....")
            end(Smooth);
        else if (text == "Adding LOD13 fill points....")
            end(Lod13);
    }

    std::string last;
    std::array<double, kStages> seconds{};

private:
    void end(Stage s) {
        if (s < next_)
            return;
        const double now = threadSeconds();
        seconds[s] = now - mark_;
        mark_ = now;
        next_ = static_cast<Stage>(s + 1);
    }
    double mark_;
    Stage next_ = Load;
};

struct Project {
    std::filesystem::path folder;
    ReadInParameters parameters;
    int width = 0;
    int height = 0;
    long outlinePixels = 0;

    ~Project() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// Every field of every entry 0 to N, and the counts and lists beside the arrays: two read-ins
// that hash alike left the same store.
std::string storeHash(const MapPointStore& s) {
    bench::ResultHash h;
    h.value(s.lastIndex);
    h.value(s.readInCount);
    h.value(s.vtpPointCount);
    h.value(s.fillStart);
    for (int i = 0; i <= s.lastIndex && i <= s.capacity(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        h.value(s.longitude[k]);
        h.value(s.latitude[k]);
        h.value(s.n8x[k]);
        h.value(s.n8y[k]);
        h.value(s.n13x[k]);
        h.value(s.n13y[k]);
        h.value(s.x13[k]);
        h.value(s.y13[k]);
        h.value(s.grp13[k]);
        h.value(s.px[k]);
        h.value(s.py[k]);
        const std::optional<double> fill = s.fill_right[k];
        h.value(fill.has_value());
        h.value(fill.value_or(0));
        h.value(s.type[k]);
        const std::optional<double> tag = s.tag[k];
        h.value(tag.has_value());
        h.value(tag.value_or(0));
    }
    for (const int o : s.openOutlines)
        h.value(o);
    h.value(s.n8.count());
    h.value(s.n8.overflowed());
    for (const double e : s.n8.entries())
        h.value(e);
    for (const PaletteEntry& c : s.palette)
        h.value(c);
    return h.hex();
}

struct Run {
    ReadInResult result;
    int lastIndex = 0;
    std::array<double, StageReporter::kStages> stageSeconds{};
};

Run readOnce(const ReadInParameters& parameters, MapPointStore& store) {
    LineTypeTable table = lineTypes();
    ReadInWorkspace workspace;
    StageReporter reporter;
    SystemClock clock;
    SeededRandomSource random;
    Run run;
    run.result =
        readIn(parameters, store, table, workspace, standardReadInStages(true), reporter, clock, random);
    run.lastIndex = store.lastIndex;
    run.stageSeconds = reporter.seconds;
    if (!run.result.succeeded())
        std::fprintf(stderr, "read-in failed: %s\n", reporter.last.c_str());
    return run;
}

// The project of 8000 x 6000 pixels, its height times `scale` (scale 1 and 2) or its width
// doubled (scale 3: 16000 x 6000, where a cost that grows faster than the rows are long shows),
// drawn, written and sized once: the store gets the
// capacity one read-in needs with the margins read-in and FILL keep.
const Project& project(int scale) {
    static std::map<int, std::unique_ptr<Project>> projects;
    auto& slot = projects[scale];
    if (slot)
        return *slot;
    slot = std::make_unique<Project>();
    Project& p = *slot;
    p.width = scale == 3 ? 16000 : 8000;
    p.height = scale == 3 ? 6000 : 6000 * scale;
    p.folder = std::filesystem::temp_directory_path() /
               ("readin-bench-" + std::to_string(getpid()) + "-" + std::to_string(scale));
    std::filesystem::create_directories(p.folder);
    {
        const Canvas c = drawProject(p.width, p.height);
        p.outlinePixels = c.outlinePixels;
        const std::vector<std::uint8_t> bytes = bmpFile(c);
        std::ofstream(p.folder / "project.bmp", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ReadInParameters& r = p.parameters;
    r.bitmap = p.folder / "project.bmp";
    r.frame = {46.0, 8.0, p.width / kPixelsPerCell * 0.0146484375,
               p.height / kPixelsPerCell * 0.010986328125};
    r.trace.lwmSearchRadius = 3;
    r.trace.vtpSearchRadius = 3;
    r.trace.islands = true;
    r.autoFixPixels = true;
    r.autoFill = true;
    r.autoCull = true;
    // Generous for the first run, which finds out what the store really needs.
    r.memory = static_cast<int>(p.outlinePixels * 3 + 100000);
    MapPointStore sizing(r.memory);
    const Run first = readOnce(r, sizing);
    r.memory = static_cast<int>(first.lastIndex * 1.05) + 20000;
    return p;
}

double peakBytesOfOneReadIn(const Project& p, int capacity) {
    return bench::peakGrowthInChild([&] {
        ReadInParameters parameters = p.parameters;
        parameters.memory = capacity;
        MapPointStore store(capacity);
        readOnce(parameters, store);
    });
}

void BM_ReadIn(benchmark::State& state) {
    const Project& p = project(static_cast<int>(state.range(0)));
    MapPointStore store(p.parameters.memory);
    Run run;
    std::array<double, StageReporter::kStages> stageSeconds{};
    for (auto _ : state) {
        run = readOnce(p.parameters, store);
        if (!run.result.succeeded()) {
            state.SkipWithError("read-in failed");
            return;
        }
        for (std::size_t k = 0; k < stageSeconds.size(); ++k)
            stageSeconds[k] += run.stageSeconds[k] / static_cast<double>(state.max_iterations);
    }
    const double pixels = static_cast<double>(p.width) * p.height;
    const double peak = peakBytesOfOneReadIn(p, p.parameters.memory);
    // A designer sets MEMORY once for the largest project, far above what most read-ins fill:
    // the same read-in with a store of 6,000,000 entries.
    const double peakGenerous = peakBytesOfOneReadIn(p, std::max(6000000, p.parameters.memory));
    const double budget = 4 * pixels + 150.0 * p.parameters.memory;
    state.counters["pixels_per_s"] =
        benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["points_per_s"] =
        benchmark::Counter(run.result.points, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["outline_px"] = static_cast<double>(p.outlinePixels);
    state.counters["traced_points"] = run.result.points;
    state.counters["polygons"] = run.result.polygons;
    state.counters["entries_N"] = run.lastIndex;
    state.counters["capacity"] = p.parameters.memory;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_MB_memory_6M"] = peakGenerous / 1e6;
    state.counters["peak_per_budget"] = peak / budget;
    const char* names[] = {"s_load_repair", "s_scan_trace", "s_smooth", "s_lod13", "s_corners_cull_fill"};
    for (std::size_t k = 0; k < stageSeconds.size(); ++k)
        state.counters[names[k]] = stageSeconds[k];
    state.SetLabel("store " + storeHash(store));
}
BENCHMARK(BM_ReadIn)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor beside it: the file loaded, every pixel scanned, and each outline followed once by a
// minimal 8-neighbour walk that keeps its points as coordinates. Nothing read-in does can cost
// less than this.
void BM_ReadInFloor(benchmark::State& state) {
    const Project& p = project(static_cast<int>(state.range(0)));
    long points = 0;
    for (auto _ : state) {
        // The file read and the arrays given memory as read-in does (in large pages where the
        // system has them): a floor that paid more for its memory than read-in would be none.
        const std::vector<std::uint8_t> file = readFileBytes(p.parameters.bitmap);
        const int w = p.width, h = p.height;
        const std::size_t stride = (static_cast<std::size_t>(w) + 3) / 4 * 4;
        std::vector<std::uint8_t> grid;
        assignLarge(grid, static_cast<std::size_t>(w) * static_cast<std::size_t>(h), std::uint8_t{0});
        for (int y = 0; y < h; ++y)
            std::copy_n(file.data() + 1078 + static_cast<std::size_t>(h - 1 - y) * stride, w,
                        grid.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w));
        std::vector<std::pair<double, double>> traced;
        traced.reserve(static_cast<std::size_t>(p.outlinePixels));
        adviseLargePages(traced.data(), traced.capacity() * sizeof(traced[0]));
        auto px = [&](int x, int y) -> std::uint8_t& {
            return grid[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
        };
        constexpr int dx[] = {1, 1, 0, -1, -1, -1, 0, 1};
        constexpr int dy[] = {0, 1, 1, 1, 0, -1, -1, -1};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (px(x, y) == 0)
                    continue;
                int cx = x, cy = y;
                for (bool moved = true; moved;) {
                    px(cx, cy) = 0;
                    traced.emplace_back(cx * 1e-4, cy * 1e-4);
                    moved = false;
                    for (int k = 0; k < 8 && !moved; ++k) {
                        const int nx = cx + dx[k], ny = cy + dy[k];
                        if (nx >= 0 && ny >= 0 && nx < w && ny < h && px(nx, ny) != 0) {
                            cx = nx;
                            cy = ny;
                            moved = true;
                        }
                    }
                }
            }
        points = static_cast<long>(traced.size());
        benchmark::DoNotOptimize(traced.data());
    }
    state.counters["traced_points"] = static_cast<double>(points);
}
BENCHMARK(BM_ReadInFloor)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
