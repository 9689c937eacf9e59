// MAPS SAVE and QUICK LOAD of a store of 2,000,000 entries, and Tools LOAD of a ".bln" coastline
// of one million points into a new 4000 x 3000 editor bitmap.
//
// The store is filled as the LOD13 analysis leaves one: groups of 7 to 20 entries in neighbouring
// cells, each with its empty slots, the `fill_right` of every group start and a `tag` that is 1
// for most entries and a store index at the chain heads, so the tagged files have their usual mix
// of empty values, 16-bit and 32-bit integers. The files go to a folder under the system's
// temporary folder. The coastline is a set of random walks over the bitmap, a thousand points a
// shape, with steps of a few pixels, written as a ".bln" text of longitude, latitude lines.
//
// Reported: milliseconds per SAVE, QUICK LOAD and import, megabytes of map files, and points
// imported per second.

#include "generator/mapfiles/blank_template.h"
#include "generator/mapfiles/data_import.h"
#include "generator/mapfiles/map_files.h"
#include "generator/mapfiles/map_load.h"
#include "generator/mapfiles/map_save.h"
#include "generator/model/clock.h"
#include "generator/model/reporter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

namespace {

using namespace varnock;
namespace fs = std::filesystem;

constexpr int kEntries = 2000000;
constexpr long kImportPoints = 1000000;

class QuietReporter : public Reporter {
public:
    void status(const std::string& text) override { last = text; }
    void diagnostic(const std::string&) override {}
    void clearDiagnostics() override {}
    void print(const std::string&) override {}
    std::string last;
};

struct Folder {
    fs::path path = fs::temp_directory_path() / ("varnock-mapfiles-bench-" + std::to_string(getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

MapPointStore analysedStore() {
    MapPointStore s(kEntries);
    std::mt19937 random(7);
    int group = 0;
    int i = 1;
    int px = 20000;
    int py = 8000;
    while (i + 20 < kEntries - 100) {
        const int length = 7 + static_cast<int>(random() % 14);
        ++group;
        px += static_cast<int>(random() % 3) - 1;
        py += static_cast<int>(random() % 3) - 1;
        for (int k = 0; k < length; ++k, ++i) {
            s.n8x[i] = static_cast<std::int16_t>(px / 32);
            s.n8y[i] = static_cast<std::int16_t>(py / 32);
            s.n13x[i] = static_cast<std::int16_t>(px % 32);
            s.n13y[i] = static_cast<std::int16_t>(py % 32);
            const bool slot = k == 0 || k >= length - 5;
            s.x13[i] = slot ? 0 : static_cast<std::uint8_t>(1 + random() % 253);
            s.y13[i] = slot ? 0 : static_cast<std::uint8_t>(1 + random() % 253);
            s.grp13[i] = group;
            s.px[i] = static_cast<std::int16_t>(px);
            s.py[i] = static_cast<std::int16_t>(py);
            s.type[i] = 10;
            s.tag[i] = k == 0 && group % 4 == 0 ? static_cast<double>(i + 40) : 1.0;
            if (k == 0)
                s.fill_right[i] = static_cast<double>(random() % 3);
        }
    }
    s.lastIndex = i - 1;
    s.readInCount = s.lastIndex;
    s.n8.build(s);
    return s;
}

double megabytes(const fs::path& base) {
    std::uintmax_t bytes = 0;
    for (const MapFile& f : mapFiles())
        bytes += fs::file_size(mapFilePath(base, f.suffix));
    return static_cast<double>(bytes) / 1e6;
}

void BM_SaveMap(benchmark::State& state) {
    const MapPointStore store = analysedStore();
    Folder folder;
    const fs::path base = folder.path / "maps" / "p";
    QuietReporter reporter;
    for (auto _ : state) {
        if (!saveMap(store, base, reporter))
            state.SkipWithError(reporter.last.c_str());
    }
    state.counters["entries"] = store.capacity() + 1;
    state.counters["map_MB"] = megabytes(base);
}

void BM_QuickLoadMap(benchmark::State& state) {
    Folder folder;
    const fs::path base = folder.path / "maps" / "p";
    QuietReporter reporter;
    MapPointStore store = analysedStore();
    saveMap(store, base, reporter);
    SystemClock clock;
    for (auto _ : state) {
        if (!quickLoadMap(base, kEntries, store, reporter, clock).succeeded())
            state.SkipWithError(reporter.last.c_str());
    }
    state.counters["entries"] = store.capacity() + 1;
}

// Random walks of a thousand points each over a 4 x 3 degree area round (0, 0).
std::string coastline() {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> start(-1.9, 1.9);
    std::uniform_real_distribution<double> step(-0.003, 0.003);
    std::string text;
    text.reserve(static_cast<std::size_t>(kImportPoints) * 24);
    char line[64];
    for (long n = 0; n < kImportPoints;) {
        text += "1\r\n";
        double lon = start(random);
        double lat = start(random) * 0.75;
        for (int k = 0; k < 1000; ++k, ++n) {
            lon += step(random);
            lat += step(random);
            const int length = std::snprintf(line, sizeof line, "%.6f,%.6f\r\n", lon, lat);
            text.append(line, static_cast<std::size_t>(length));
        }
    }
    return text;
}

void BM_ImportBln(benchmark::State& state) {
    Folder folder;
    ImportRequest request;
    request.file = folder.path / "coast.bln";
    std::ofstream(request.file, std::ios::binary) << coastline();
    request.blankTemplate = fs::path(VT_SOURCE_DIR) / "samples" / "demo" / "bitmaps" / kBlankTemplateName;
    request.area = {0, 0, 4, 3, 4000, 3000};
    request.loadAll = true;
    QuietReporter reporter;
    long points = 0;
    for (auto _ : state) {
        EditorImage image;
        const ImportResult r = importData(request, image, reporter);
        if (r.outcome != ImportOutcome::Completed)
            state.SkipWithError(reporter.last.c_str());
        points = r.pointsRead;
    }
    state.counters["points"] = static_cast<double>(points);
    state.counters["points_per_s"] = benchmark::Counter(
        static_cast<double>(points) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_SaveMap)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_QuickLoadMap)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ImportBln)->Unit(benchmark::kMillisecond)->MinTime(2);

BENCHMARK_MAIN();
