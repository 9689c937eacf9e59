// GENERATE TERRAIN from a 1600 x 1200 elevation bitmap (read, scale, average, write the INF and
// the 3.8 MB raw file), and MAKE SCENERY end to end on the same bitmap with an 80 x 80 landclass
// bitmap: generate, resample.exe with the pause before it, textures and resample.exe,
// tmfmerge.exe, tmf2bgl.exe and the copy of the BGL, with our stand-ins.

#include "generator/terrain/elevation_mesh.h"
#include "generator/terrain/landclass_scenery.h"
#include "generator/writers/posix_process_runner.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace varnock;

class NullReporter : public Reporter {
public:
    void status(const std::string&) override {}
    void diagnostic(const std::string&) override {}
    void clearDiagnostics() override {}
    void print(const std::string&) override {}
};

std::vector<std::uint8_t> bitmapFile(int w, int h, std::uint8_t (*pixel)(int, int)) {
    std::vector<std::uint8_t> b(1078 + std::size_t(w) * std::size_t(h), 0);
    b[0] = 'B';
    b[1] = 'M';
    b[18] = std::uint8_t(w & 0xFF);
    b[19] = std::uint8_t(w >> 8);
    b[22] = std::uint8_t(h & 0xFF);
    b[23] = std::uint8_t(h >> 8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b[1078 + std::size_t(h - 1 - y) * std::size_t(w) + std::size_t(x)] = pixel(x, y);
    return b;
}

std::uint8_t hills(int x, int y) {
    return std::uint8_t(120 + 100 * std::sin(x / 97.0) * std::cos(y / 61.0));
}

std::uint8_t classes(int x, int y) {
    return std::uint8_t(x < 10 ? 254 : 1 + (x / 8 + y / 8) % 40);
}

void write(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

struct Project {
    Project() {
        root = fs::temp_directory_path() / ("terrain-gen-bench-" + std::to_string(std::random_device()()));
        fs::create_directories(root / "bench");
        fs::create_directories(root / "scenery");
        write(root / "bench" / "terrain.bmp", bitmapFile(1600, 1200, hills));
        write(root / "bench" / "textures.bmp", bitmapFile(80, 80, classes));
        job.directory = root.string();
        job.project = "bench";
        job.mesh = {10, 40, 1.1743, 0.8865};
        job.landclass = job.mesh;
        job.copyToFs = true;
        job.sceneryBglPath = (root / "scenery").string();
        job.outputFile = "bench";
    }
    ~Project() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path root;
    TerrainJob job;
};

void BM_GenerateTerrain1600x1200(benchmark::State& state) {
    Project project;
    NullReporter reporter;
    for (auto _ : state) {
        ElevationGrid grid;
        if (!generateTerrain(project.job, grid, reporter, {}))
            state.SkipWithError("generate terrain failed");
        benchmark::DoNotOptimize(grid.values.data());
    }
}
BENCHMARK(BM_GenerateTerrain1600x1200)->Unit(benchmark::kMillisecond);

#if defined(RESAMPLE_EXE) && defined(TMFMERGE_EXE) && defined(TMF2BGL_EXE)
// Processor seconds (user and system) spent by the ended child processes so far.
double childSeconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Wall time depends on what else the machine runs; the tools' own processor time does not, so it
// is reported beside it (tools_cpu_s, a mean per run).
void BM_MakeScenery1600x1200(benchmark::State& state) {
    Project project;
    for (const char* tool : {RESAMPLE_EXE, TMFMERGE_EXE, TMF2BGL_EXE})
        fs::copy_file(tool, project.root / fs::path(tool).filename());
    write(project.root / "transparent.raw", std::vector<std::uint8_t>(100 * 100, 254));
    PosixProcessRunner runner;
    NullReporter reporter;
    // The pause before the terrain resampler is part of the sequence, so it is measured too.
    const TerrainHooks hooks{nullptr, [](int ms, Reporter&) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }};
    const double before = childSeconds();
    for (auto _ : state) {
        ElevationGrid grid;
        if (!makeScenery(project.job, grid, runner, reporter, hooks))
            state.SkipWithError("make scenery failed");
    }
    state.counters["tools_cpu_s"] = benchmark::Counter((childSeconds() - before) / double(state.iterations()));
}
BENCHMARK(BM_MakeScenery1600x1200)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace

BENCHMARK_MAIN();
