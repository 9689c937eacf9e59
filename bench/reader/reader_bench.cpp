// Opening a folder tree of BGL files and walking every cell block once, as a first paint does.
// The tree is bench_tree.h's 2,000 files. Reported: time per open-and-walk, the data read, and the
// heap the document holds as a multiple of the data it read.

#include "bench/reader/bench_tree.h"
#include "viewer/reader/lwm_walker.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/reader/vtp_walker.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <string>

namespace {

using namespace tarnbrook;
using namespace tarnbrook::bench;

// Heap bytes in use, small blocks and large mapped ones alike.
double heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// Touches every point position, as the map painter does.
struct Walk : LwmVisitor, VtpVisitor {
    double sum = 0;
    void polygon(const LwmGroup&, const LwmPolygon& p) override {
        for (int i = 0; i < p.pointCount; ++i) {
            const LwmPoint point = p.point(i);
            sum += point.sx + point.sy;
        }
    }
    void fill(const LwmFill& f) override { sum += f.column; }
    void polygon(const VtpPolygon& p) override {
        for (const VtpPoint& point : p.points)
            sum += point.sx + point.sy;
    }
};

void BM_OpenTreeAndWalk(benchmark::State& state) {
    const Tree& t = tree();
    std::uint64_t dataRead = 0;
    double memoryRatio = 0;
    for (auto _ : state) {
        const double before = heapBytes();
        CTarnbrookDoc doc;
        doc.OpenTerrainFile(t.folder.path() + "/scenery", true, false);
        Walk walk;
        VtpWalker vtp;
        dataRead = 0;
        for (const TerrainSection& s : doc.m_lwmSections) {
            dataRead += s.data.size();
            for (const CellIndexEntry& c : s.cells)
                walkLwmCell(s.version, std::span(s.data).subspan(c.offset, c.size), walk);
        }
        for (const TerrainSection& s : doc.m_vtpSections) {
            dataRead += s.data.size();
            for (const CellIndexEntry& c : s.cells)
                vtp.walk(std::span(s.data).subspan(c.offset, c.size), walk);
        }
        memoryRatio = (heapBytes() - before) / static_cast<double>(dataRead);
        benchmark::DoNotOptimize(walk.sum);
        if (doc.fileList().size() != kFiles)
            state.SkipWithError("not every file loaded");
    }
    state.counters["files"] = kFiles;
    state.counters["data_MB"] = static_cast<double>(dataRead) / 1e6;
    state.counters["file_MB"] = static_cast<double>(t.bytes) / 1e6;
    state.counters["memory_per_data"] = memoryRatio;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dataRead));
}
BENCHMARK(BM_OpenTreeAndWalk)->Unit(benchmark::kMillisecond)->Iterations(3);

// Opening alone, without the walk.
void BM_OpenTree(benchmark::State& state) {
    const Tree& t = tree();
    for (auto _ : state) {
        CTarnbrookDoc doc;
        doc.OpenTerrainFile(t.folder.path() + "/scenery", true, false);
        benchmark::DoNotOptimize(doc.m_lwmSectionCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.bytes));
}
BENCHMARK(BM_OpenTree)->Unit(benchmark::kMillisecond)->Iterations(3);

// The walkers alone, on one typical block of each kind.
void BM_WalkLwmBlock(benchmark::State& state) {
    const auto block = lwmBlock(7);
    Walk walk;
    for (auto _ : state)
        walkLwmCell(kLwmVersion201, block, walk);
    benchmark::DoNotOptimize(walk.sum);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_WalkLwmBlock);

void BM_WalkVtpBlock(benchmark::State& state) {
    const auto block = vtpBlock(7);
    Walk walk;
    VtpWalker walker;
    for (auto _ : state)
        walker.walk(block, walk);
    benchmark::DoNotOptimize(walk.sum);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_WalkVtpBlock);

} // namespace

BENCHMARK_MAIN();
