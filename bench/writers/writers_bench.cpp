// WRITE LWM and WRITE VTP on a large project: both source texts written to their files as they
// are made, as one measurement, on a store filled by a real read-in of a large drawn bitmap.
//
// The project: an 8000 x 6000 bitmap with a road grid whose crossings are node points, a stream
// meandering through every row of blocks (cut by the roads it passes under), lakes with islands
// (half of them with a shoreline in the VTP file too), and a grass area in every block. About 40
// pixels fall on a LOD13 cell, so the data covers some forty LOD8 cells and every LOD13 cell holds
// outlines. Read-in runs once, outside the measurement, with FILL, so the LWM file has its fill
// squares as well.
//
// Reported: store entries, LOD8 cells, the size of both files and the bytes written per second.

#include "generator/linetypes/line_type_table.h"
#include "generator/tracing/read_in.h"
#include "generator/model/text_out.h"
#include "generator/writers/lwm_writer.h"
#include "generator/writers/vtp_writer.h"
#include "bench/peak_memory.h"
#include "bench/result_hash.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <random>
#include <sys/resource.h>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace varnock;

constexpr int kWidth = 8000;
constexpr int kHeight = 6000;
constexpr int kBlock = 160; // road grid spacing in pixels
constexpr double kPixelsPerCell = 40;

constexpr int kLake = 10;
constexpr int kShoreLake = 11;
constexpr int kStream = 20;
constexpr int kRoad = 21;
constexpr int kGrass = 30;
constexpr int kNode = 253;

struct Canvas {
    std::vector<std::uint8_t> pixels =
        std::vector<std::uint8_t>(static_cast<std::size_t>(kWidth) * kHeight, 0);
    long lit = 0;

    void plot(int x, int y, int colour) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight)
            return;
        std::uint8_t& p = pixels[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
        lit += p == 0;
        p = static_cast<std::uint8_t>(colour);
    }

    // Bresenham: eight-connected, no doubled corners.
    void line(int x0, int y0, int x1, int y1, int colour) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        for (int err = dx + dy;;) {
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

    // A closed outline around (cx, cy) with a wavy edge.
    void outline(double cx, double cy, double rx, double ry, double phase, int colour) {
        const int steps = std::max(12, static_cast<int>((rx + ry) * 1.1));
        auto at = [&](int k) {
            const double t = 2 * std::numbers::pi * k / steps;
            const double r = 1 + 0.1 * std::sin(4 * t + phase);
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

Canvas drawProject() {
    Canvas c;
    std::mt19937 random(4711);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    for (int y0 = kBlock / 2; y0 < kHeight; y0 += kBlock) {
        int px = 0, py = y0;
        for (int x = 8; x < kWidth + 8; x += 8) {
            const int y = y0 + static_cast<int>(std::lround(9 * std::sin(x / 47.0 + y0)));
            c.line(px, py, std::min(x, kWidth - 1), y, kStream);
            px = std::min(x, kWidth - 1);
            py = y;
        }
    }
    for (int by = 0; by + kBlock <= kHeight; by += kBlock) {
        for (int bx = 0; bx + kBlock <= kWidth; bx += kBlock) {
            // Two lakes above the stream, an area and a lake below it.
            const double q = kBlock / 4.0;
            for (int k = 0; k < 3; ++k) {
                const double cx = bx + q * (k == 2 ? 1.5 : 1 + 2 * k);
                const double cy = by + (k == 2 ? 3.1 * q : 1.1 * q);
                const double rx = uniform(0.5, 0.8) * q, ry = uniform(0.5, 0.75) * q;
                const int colour = k == 1 ? kShoreLake : kLake;
                c.outline(cx, cy, rx, ry, uniform(0, 6), colour);
                if (uniform(0, 1) < 0.7)
                    c.outline(cx, cy, 0.3 * rx, 0.3 * ry, uniform(0, 6), colour);
            }
            c.outline(bx + 3 * q, by + 3.1 * q, 0.6 * q, 0.5 * q, 0, kGrass);
        }
    }
    for (int x = kBlock; x < kWidth; x += kBlock)
        c.line(x, 0, x, kHeight - 1, kRoad);
    for (int y = kBlock; y < kHeight; y += kBlock)
        c.line(0, y, kWidth - 1, y, kRoad);
    for (int x = kBlock; x < kWidth; x += kBlock)
        for (int y = kBlock; y < kHeight; y += kBlock)
            c.plot(x, y, kNode);
    return c;
}

void put(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        out[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
}

// The width is a multiple of 4, so rows need no padding.
std::vector<std::uint8_t> bmpFile(const Canvas& c) {
    std::vector<std::uint8_t> out(1078 + c.pixels.size(), 0);
    out[0] = 'B';
    out[1] = 'M';
    put(out, 2, static_cast<std::uint32_t>(out.size()));
    put(out, 10, 1078);
    put(out, 14, 40);
    put(out, 18, kWidth);
    put(out, 22, kHeight);
    out[26] = 1;
    out[28] = 8;
    for (std::size_t k = 1; k < 256; ++k) {
        out[54 + 4 * k] = static_cast<std::uint8_t>(k);
        out[55 + 4 * k] = static_cast<std::uint8_t>(255 - k);
        out[56 + 4 * k] = 40;
    }
    for (int row = 0; row < kHeight; ++row)
        std::copy_n(c.pixels.begin() + static_cast<std::ptrdiff_t>(kHeight - 1 - row) * kWidth, kWidth,
                    out.begin() + 1078 + static_cast<std::ptrdiff_t>(row) * kWidth);
    return out;
}

LineTypeTable lineTypes() {
    LineTypeTable t;
    t.records[kLake] = "1062, water, lwm, 35, 120, 3, 3, 2, 0, lake";
    t.records[kShoreLake] = "1071, water, both, 35, 140, 3, 8, 2, 0, lake with shore";
    t.records[kStream] = "1024, water, vtp, 25, 0, 3, 8, 3, 0, stream";
    t.records[kRoad] = "1158, land, vtp, 35, 0, 3, 8, 1, 0, road";
    t.records[kGrass] = "1183, land, area, 0, 0, 3, 4, 0, 0, grass";
    return t;
}

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class QuietReporter : public Reporter {
public:
    void status(const std::string& text) override { last = text; }
    void diagnostic(const std::string&) override {}
    void clearDiagnostics() override {}
    void print(const std::string&) override {}
    std::string last;
};

// The project read in once: the store and the table as WRITE LWM and WRITE VTP find them.
struct Project {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("writers-bench-" + std::to_string(getpid()));
    std::unique_ptr<MapPointStore> store;
    LineTypeTable table = lineTypes();
    LineType current;
    bool ready = false;

    Project() {
        std::filesystem::create_directories(folder);
        const Canvas c = drawProject();
        const std::vector<std::uint8_t> bytes = bmpFile(c);
        std::ofstream(folder / "project.bmp", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ReadInParameters p;
        p.bitmap = folder / "project.bmp";
        p.frame = {46.0, 8.0, kWidth / kPixelsPerCell * 0.0146484375,
                   kHeight / kPixelsPerCell * 0.010986328125};
        p.trace.islands = true;
        p.autoFill = true;
        p.memory = static_cast<int>(c.lit * 3 + 100000);
        store = std::make_unique<MapPointStore>(p.memory);
        ReadInWorkspace workspace;
        QuietReporter reporter;
        SystemClock clock;
        SeededRandomSource random;
        const ReadInResult r =
            readIn(p, *store, table, workspace, standardReadInStages(true), reporter, clock, random);
        ready = r.succeeded();
        if (!ready)
            std::fprintf(stderr, "read-in failed: %s\n", reporter.last.c_str());
        current = workspace.current;
    }
    ~Project() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

Project& project() {
    static Project p;
    return p;
}

struct Written {
    bool ok = false;
    std::size_t lwmBytes = 0;
    std::size_t vtpBytes = 0;
    double lwmSeconds = 0;
    double vtpSeconds = 0;
    double writeSeconds = 0;
};

// Both files of the project written once, as WRITE LWM and WRITE VTP write them: through a
// buffer into the file as the text is made.
Written writeBoth(const std::vector<Lod8Cell>& cells) {
    QuietReporter reporter;
    Written w;
    LineType current = project().current;
    FileTextOut lwmFile(project().folder / "bench_LWM.asm");
    FileTextOut vtpFile(project().folder / "bench_VTP.asm");
    const double t0 = threadSeconds();
    writeLwmSource({*project().store, project().table, current, cells, "3", {}}, lwmFile, reporter);
    const double t1 = threadSeconds();
    writeVtpSource({*project().store, project().table, current, cells, {}}, vtpFile, reporter);
    const double t2 = threadSeconds();
    w.lwmBytes = lwmFile.size();
    w.vtpBytes = vtpFile.size();
    w.ok = lwmFile.commit() && vtpFile.commit();
    w.writeSeconds = threadSeconds() - t2;
    w.lwmSeconds = t1 - t0;
    w.vtpSeconds = t2 - t1;
    return w;
}

double peakGrowthOfOneWrite(const std::vector<Lod8Cell>& cells) {
    return bench::peakGrowthInChild([&] { writeBoth(cells); });
}

void BM_WriteLwmAndVtp(benchmark::State& state) {
    if (!project().ready) {
        state.SkipWithError("read-in failed");
        return;
    }
    const std::vector<Lod8Cell> cells = project().store->n8.cellsForWriters();
    Written w;
    double lwmSeconds = 0, vtpSeconds = 0, writeSeconds = 0;
    for (auto _ : state) {
        w = writeBoth(cells);
        if (!w.ok) {
            state.SkipWithError("could not write the files");
            return;
        }
        writeSeconds += w.writeSeconds;
        lwmSeconds += w.lwmSeconds;
        vtpSeconds += w.vtpSeconds;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["s_lwm_text"] = lwmSeconds / runs;
    state.counters["s_vtp_text"] = vtpSeconds / runs;
    state.counters["s_write"] = writeSeconds / runs;
    state.counters["entries_N"] = project().store->lastIndex;
    state.counters["lod8_cells"] = static_cast<double>(cells.size());
    state.counters["lwm_MB"] = static_cast<double>(w.lwmBytes) / 1e6;
    state.counters["vtp_MB"] = static_cast<double>(w.vtpBytes) / 1e6;
    state.counters["peak_growth_MB"] = peakGrowthOfOneWrite(cells) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(w.lwmBytes + w.vtpBytes));
    bench::ResultHash lwmHash, vtpHash;
    lwmHash.file(project().folder / "bench_LWM.asm");
    vtpHash.file(project().folder / "bench_VTP.asm");
    state.SetLabel("LWM " + lwmHash.hex() + " VTP " + vtpHash.hex());
}
BENCHMARK(BM_WriteLwmAndVtp)->Unit(benchmark::kMillisecond)->MinTime(2)->MeasureProcessCPUTime();

// The two at once, as AUTO RUN writes them: VTP on a second thread from a copy of the line type
// WRITE LWM starts from. The VTP text is taken only when it never depended on that line type
// (the label says whether it did); the hashes are those of the files written one after the other.
void BM_WriteLwmAndVtpAtOnce(benchmark::State& state) {
    if (!project().ready) {
        state.SkipWithError("read-in failed");
        return;
    }
    const std::vector<Lod8Cell> cells = project().store->n8.cellsForWriters();
    bool independent = true;
    std::size_t bytes = 0;
    for (auto _ : state) {
        QuietReporter lwmReporter, vtpReporter;
        LineType lwmCurrent = project().current;
        LineType vtpCurrent = project().current;
        FileTextOut lwmFile(project().folder / "bench_LWM.asm");
        FileTextOut vtpFile(project().folder / "bench_VTP.asm");
        VtpSource vtp;
        std::thread vtpThread([&] {
            vtp = writeVtpSource({*project().store, project().table, vtpCurrent, cells, {}}, vtpFile, vtpReporter);
        });
        writeLwmSource({*project().store, project().table, lwmCurrent, cells, "3", {}}, lwmFile, lwmReporter);
        vtpThread.join();
        independent = independent && !vtp.usedStartingLineType;
        bytes = lwmFile.size() + vtpFile.size();
        if (!lwmFile.commit() || !vtpFile.commit()) {
            state.SkipWithError("could not write the files");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    bench::ResultHash lwmHash, vtpHash;
    lwmHash.file(project().folder / "bench_LWM.asm");
    vtpHash.file(project().folder / "bench_VTP.asm");
    state.SetLabel("LWM " + lwmHash.hex() + " VTP " + vtpHash.hex() +
                   (independent ? " (VTP independent)" : " (VTP depends on the LWM line type: not usable)"));
}
BENCHMARK(BM_WriteLwmAndVtpAtOnce)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime()->MeasureProcessCPUTime();

// The floor beside it: as many bytes of point lines as both files hold, their two numbers
// formatted straight into a 1 MB buffer that is written to a file whenever it fills.
void BM_WriteFloor(benchmark::State& state) {
    if (!project().ready) {
        state.SkipWithError("read-in failed");
        return;
    }
    const MapPointStore& st = *project().store;
    const std::vector<Lod8Cell> cells = st.n8.cellsForWriters();
    const Written sized = writeBoth(cells);
    const std::size_t total = sized.lwmBytes + sized.vtpBytes;
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        std::FILE* f = std::fopen((project().folder / "floor.asm").c_str(), "wb");
        if (!f) {
            state.SkipWithError("could not write the file");
            return;
        }
        std::setvbuf(f, nullptr, _IONBF, 0);
        std::size_t used = 0, written = 0;
        for (int i = 1; written + used < total; i = i % st.lastIndex + 1) {
            if (buffer.size() - used < 64) {
                std::fwrite(buffer.data(), 1, used, f);
                written += used;
                used = 0;
            }
            char* p = buffer.data() + used;
            std::memcpy(p, "VTPWidePoint  ", 14);
            p = std::to_chars(p + 14, p + 30, 4081 + 32 * st.x13[static_cast<std::size_t>(i)]).ptr;
            std::memcpy(p, ", 0,  ", 6);
            p = std::to_chars(p + 6, p + 22, 4081 + 32 * st.y13[static_cast<std::size_t>(i)]).ptr;
            std::memcpy(p, ", 0\r\n", 5);
            used = static_cast<std::size_t>(p + 5 - buffer.data());
        }
        std::fwrite(buffer.data(), 1, used, f);
        std::fclose(f);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(total));
}
BENCHMARK(BM_WriteFloor)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

BENCHMARK_MAIN();
