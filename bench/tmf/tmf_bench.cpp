// Speed of the terrain stand-ins: one 257 x 257 block rendered through the library's entry points
// (elevation and shading), and resample.exe's work on the generator's largest usual grid, a
// 1601 x 1201 raw file at LOD 10 (1.17 x 0.89 degrees around 10 N, 40 E).

#include "standins/resample/resampler.h"
#include "standins/tmf/test_sections.h"
#include "standins/tmfrender/tmf_render.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace tmf;

void renderBlock(benchmark::State& state) {
    const Section section = test::makeSection(SampleType::Elevation, 10, {{1877, 910}},
                                              [](auto, auto, int i, int j) { return (i * j) % 3000; });
    const std::vector<std::uint8_t> bytes = encodeSection(section);
    const std::vector<std::uint8_t> index = test::indexOf(bytes), data = test::dataOf(bytes);
    void* context = TMFCreateContext();
    TMFSetContext(context);
    TMFScanIndex(index.data(), static_cast<std::int32_t>(index.size()));
    TMFSetDY(32);
    // Converts the section's cell (1877, 910) to degrees: row 910 at 90/1024 degrees per row gives
    // 90 - 79.98 = 10.02 N, and column 1877 at 120/1024 per column gives 219.96 - 180 = 39.96 E.
    const double north = 90 - 910 * (90.0 / 1024), west = 1877 * (120.0 / 1024) - 180;
    // Comes from the Arg values 0 and 1 registered below, so each shading setting gets its own
    // timing.
    const int shading = static_cast<int>(state.range(0));
    for (auto _ : state) {
        void* block = TMFRender(data.data(), index.data(), north, west, north, west, 0, shading, 0, 0);
        benchmark::DoNotOptimize(block);
        // Each returned block is released inside the loop, so memory does not pile up over
        // iterations.
        std::free(block);
    }
    // Deleted only after timing, since the context set above stays current for every render call.
    TMFDeleteContext(context);
}
BENCHMARK(renderBlock)->Arg(0)->Arg(1)->ArgName("shading")->Unit(benchmark::kMicrosecond);

void resampleGeneratorGrid(benchmark::State& state) {
    ResampleJob job;
    job.type = SampleType::Elevation;
    SourceSpec spec;
    spec.lat = 10.44325;
    spec.lon = 39.41285;
    spec.cellsPerLine = 1601;
    spec.lines = 1201;
    // 1601 samples per line span 1600 intervals, so the width is divided by 1600, not 1601.
    spec.cellX = 1.1743 / 1600;
    spec.cellY = 0.8865 / 1200;
    job.sources.push_back(spec);
    job.destination.lod = 10;
    std::vector<std::uint8_t> raw(1601u * 1201u * 2);
    for (std::size_t k = 0; k < raw.size(); k += 2)
        raw[k + 1] = static_cast<std::uint8_t>((k / 2) % 1601 / 200); // heights rising eastwards in steps
    const std::vector<SourceGrid> sources{SourceGrid(spec, raw)};
    std::size_t cells = 0;
    for (auto _ : state) {
        const Section section = resample(job, sources);
        cells = section.cells.size();
        benchmark::DoNotOptimize(section.data.data());
    }
    // Reports the cell count of the last run; every run resamples the same input.
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(resampleGeneratorGrid)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
