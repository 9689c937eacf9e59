// WRITE FILES on a large store: one object pass over 0.75, 1.5 and 3 million entries, the .apt
// files and the dynamic source written to a scratch folder (the compile is left out: no dynamic
// file is handed to bglc.exe when the runner refuses to start it, which the bench ignores).
//
// The store: lines of 400 points meandering over a 1 by 0.8 degree frame, about 30 m between
// points, every tenth point a node point, in 30 line types. Every line type carries a library
// object (one every ten points or so), a building (one every twenty) and a dynamic object, so
// the pass places static objects on every line, writes a continuation file every 1401 objects
// and builds paths until the 221st dynamic object.
//
// Reported: store entries, static and dynamic objects, megabytes written, and the process's peak
// resident memory, which should grow with the store and the output, not faster.

#include "generator/model/map_point_store.h"
#include "generator/model/random_source.h"
#include "generator/model/reporter.h"
#include "generator/objects/culling_grid.h"
#include "generator/objects/object_pass.h"
#include "generator/writers/recording_process_runner.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace varnock;

constexpr int kLineTypes = 30;
constexpr int kPointsPerLine = 400;

const BitmapFrame kFrame{51.5, -1.0, 1.0, 0.8, 4000, 3200};

// Lines of kPointsPerLine points, each ended by its separator, up to `entries` entries.
void fillStore(MapPointStore& store, int entries) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 1; i <= 6; ++i)
        store.appendSeparator(11000, 0);
    int polygon = 0;
    while (store.lastIndex + kPointsPerLine + 1 <= entries) {
        const int colour = 1 + polygon % kLineTypes;
        double lon = kFrame.centreLongitude - 0.45 + 0.9 * u(random);
        double lat = kFrame.centreLatitude - 0.35 + 0.7 * u(random);
        double heading = 6.283 * u(random);
        for (int k = 0; k < kPointsPerLine; ++k) {
            heading += 0.3 * (u(random) - 0.5);
            lon += 0.0004 * std::cos(heading);
            lat += 0.0003 * std::sin(heading);
            store.appendPoint(lon, lat, static_cast<std::int16_t>(k % 10 == 5 ? 253 : colour));
        }
        store.appendSeparator(11000, static_cast<std::int16_t>(colour));
        store.n8y[static_cast<std::size_t>(store.lastIndex)] = static_cast<std::int16_t>(++polygon);
    }
    store.readInCount = store.lastIndex;
}

long peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void BM_ObjectPass(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    MapPointStore store(entries + 10);
    fillStore(store, entries);

    std::array<std::string, 301> assignments;
    for (int c = 1; c <= kLineTypes; ++c)
        assignments[static_cast<std::size_t>(c)] =
            "TREES_1\\TRST20_3.API 10 3 10,25 both 100,220 2,3 3,8 20,60 23,66 10,38 17,20 treesz"
            "building 5 1 5,10 left 1,3 1,2 1,4 1,9 1,9 1,9 1,9 1,9 1,9 barnz"
            "dyn_12345678 2 20 30 right 1 200 0 carsz";

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("objects_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ObjectPassSettings settings;
    settings.staticObjects = true;
    settings.dynamicObjects = true;
    settings.dynamic.pathDensity = 0.1;
    settings.frame = kFrame;
    settings.output = "bench";
    settings.workingFolder = folder;
    settings.sceneryFolder = folder;
    ObjectCulling culling;
    RecordingReporter reporter;
    RecordingProcessRunner runner;
    runner.onRun = [](const ProcessCommand&) { return ProcessResult{ProcessResult::Status::NotStarted, 0, {}}; };

    ObjectPassResult result;
    for (auto _ : state) {
        SeededRandomSource random(9);
        reporter.diagnostics.clear();
        result = runObjectPass(store, assignments, settings, wholeFrameTile(kFrame), culling, random, runner,
                               reporter);
        benchmark::DoNotOptimize(result.staticObjects);
    }
    std::uintmax_t written = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            written += e.file_size();
    std::filesystem::remove_all(folder);

    state.counters["entries"] = store.lastIndex;
    state.counters["static_objects"] = result.staticObjects;
    state.counters["apt_files"] = result.aptFiles;
    state.counters["dynamic_objects"] = result.dynamicObjects;
    state.counters["MB_written"] = static_cast<double>(written) / 1e6;
    state.counters["peak_RSS_MB"] = static_cast<double>(peakResidentMegabytes());
}

BENCHMARK(BM_ObjectPass)->Arg(750000)->Arg(1500000)->Arg(3000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
