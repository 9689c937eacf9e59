// Exporting the reader benchmark's tree (2,000 files, about 500 MB of LWM and VTP data) as macro
// source: the document is loaded once, then every section is written over the whole extent.
// Reported: time per export (CPU split into user and system time: the system's share is the
// kernel taking the text into its file cache), the text written, and how far the process's peak memory rose while
// exporting, which stays flat when the text streams to the files.

#include "bench/reader/bench_tree.h"
#include "viewer/export/source_export.h"
#include "viewer/reader/tarnbrook_doc.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sys/resource.h>

namespace {

using namespace tarnbrook;
using namespace tarnbrook::bench;

rusage usageNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double peakRssBytes() { return static_cast<double>(usageNow().ru_maxrss) * 1024.0; }

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

std::uintmax_t folderBytes(const std::string& folder) {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        total += entry.file_size();
    return total;
}

void BM_ExportTree(benchmark::State& state) {
    const Tree& t = tree();
    CTarnbrookDoc doc;
    doc.OpenTerrainFile(t.folder.path() + "/scenery", true, false);
    const std::string out = t.folder.path() + "/export";
    std::filesystem::create_directories(out);

    SourceExportRequest request;
    request.baseName = out + "/tree";
    request.region = sourceExportRegion(doc, documentCells(doc));
    request.createdAt = "now";
    const double peakBefore = peakRssBytes();
    int files = 0;
    double user = 0, system = 0;
    for (auto _ : state) {
        const rusage before = usageNow();
        files = exportSource(doc, request).fileCount;
        const rusage after = usageNow();
        user += seconds(after.ru_utime) - seconds(before.ru_utime);
        system += seconds(after.ru_stime) - seconds(before.ru_stime);
    }
    const std::uintmax_t written = folderBytes(out);
    if (files != kFiles)
        state.SkipWithError("not every section exported");
    state.counters["files"] = files;
    state.counters["text_MB"] = static_cast<double>(written) / 1e6;
    state.counters["user_s"] = user / static_cast<double>(state.iterations());
    state.counters["system_s"] = system / static_cast<double>(state.iterations());
    state.counters["peak_rise_MB"] = (peakRssBytes() - peakBefore) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * written));
    std::filesystem::remove_all(out);
}
BENCHMARK(BM_ExportTree)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
