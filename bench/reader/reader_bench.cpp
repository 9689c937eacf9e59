// Opening a folder tree of BGL files and walking every cell block once, as a first paint does.
// The tree is generated here: 2,000 files of LWM and VTP data, about 500 MB in all (set
// VT_BENCH_READER_MB for another total). Reported: time per open-and-walk, the data read, and the
// heap the document holds as a multiple of the data it read.

#include "viewer/reader/bgl_fixture.h"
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
using namespace tarnbrook::fixture;

constexpr int kFiles = 2000;
constexpr int kCellsPerFile = 100;

// An LWM block of about 2.4 KB: two fills and six groups of one 200-point polygon.
std::vector<std::uint8_t> lwmBlock(int seed) {
    Bytes b;
    b.u16(0x0020).u16(static_cast<std::uint32_t>(seed)).u8(0);
    b.u16(0x0048);
    for (int g = 0; g < 6; ++g) {
        b.u16(1 | (1 << 3) | ((g * 5) << 6) | ((seed % 32) << 11));
        b.u8(63).u16(static_cast<std::uint32_t>(-9999 & 0xFFFF)).u8(0).u8(200 - 63);
        for (int p = 0; p < 200; ++p)
            b.u8((p * 7 + seed) & 0xFF).u8((p * 13) & 0xFF);
    }
    return b.v;
}

// A VTP block of about 2.5 KB: one method-2 area with lines of wide points and children.
std::vector<std::uint8_t> vtpBlock(int seed) {
    Bytes b;
    b.u16(1 | (1 << 5)).u8(5).u8(1).u8(static_cast<std::uint32_t>(seed % 100)).u8(12);
    for (int poly = 0; poly < 12; ++poly) {
        const int wides = 8;
        b.u8(0x20 | 31).u16(wides * 8 - 31);
        for (int w = 0; w < wides; ++w) {
            b.u32((4080 + w * 100) | (1u << 14) | ((4080u + poly * 300) << 15) | (7u << 29)).u8(0x28);
            for (int c = 0; c < 7; ++c)
                b.u24(((3u & 0x7FF) << 1) | ((2u & 0x7FF) << 13));
        }
    }
    return b.v;
}

std::vector<std::uint8_t> bglFile(int index, int cells) {
    const int column = 100 + index % 400;
    const int row = 50 + (index / 400) * 4;
    TerrainSpec spec;
    if (index % 2 == 0) {
        spec.lwm = LwmSpec{};
        for (int c = 0; c < cells; ++c)
            spec.lwm->cells.push_back({(static_cast<std::uint32_t>(row + c / 100) << 22) | (static_cast<std::uint32_t>(column) << 12),
                                       lwmBlock(c)});
    } else {
        spec.vtp = VtpSpec{};
        spec.vtp->textures = {Bytes().str("1211road").v, Bytes().str("stream").u8(0x11).u8(0).str("x").v};
        for (int c = 0; c < cells; ++c)
            spec.vtp->cells.push_back({(static_cast<std::uint32_t>(row + c / 100) << 22) | (static_cast<std::uint32_t>(column) << 12),
                                       vtpBlock(c)});
    }
    return terrainBgl(spec);
}

struct Tree {
    ScratchFolder folder;
    std::uint64_t bytes = 0;
};

const Tree& tree() {
    static const std::unique_ptr<Tree> t = [] {
        auto built = std::make_unique<Tree>();
        const char* mb = std::getenv("VT_BENCH_READER_MB");
        const double scale = (mb ? std::atof(mb) : 500.0) / 500.0;
        const int cells = std::max(1, static_cast<int>(kCellsPerFile * scale));
        for (int i = 0; i < kFiles; ++i) {
            const auto bytes = bglFile(i, cells);
            built->bytes += bytes.size();
            built->folder.write("scenery/" + std::to_string(i / 100) + "/f" + std::to_string(i) + ".bgl", bytes);
        }
        return built;
    }();
    return *t;
}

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
        benchmark::DoNotOptimize(doc.m_lwmSectionCount);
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
