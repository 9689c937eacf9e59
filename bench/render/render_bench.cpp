// tarnbrook --render of 500 small BGL files that overlap: each covers 4 x 4 LOD8 cells of a
// 12 x 12 cell area, so every cell is drawn over by some fifty files, LWM coasts and VTP lines in
// turn. The files are made once per process; each iteration is the whole command: open every
// file, fit, paint, write the PNG and its world file.
//
// Reported: the command's wall time and the process's CPU time (both cores count), and a hash
// of the written picture's pixels in the label, so a faster build shows that it draws the same.

#include "bench/result_hash.h"
#include "bench/view/coast_tree.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/map_painter.h"
#include "viewer/view/render_command.h"
#include "viewer/view/view_geometry.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <memory>
#include <sstream>

namespace {

using namespace tarnbrook;
using namespace tarnbrook::fixture;

constexpr int kFiles = 500;
constexpr int kArea = 12; // cells on a side of the area the files share
constexpr int kSide = 4;  // cells on a side of one file

struct Overlapping {
    ScratchFolder folder;
    std::vector<std::string> paths;
};

const Overlapping& overlapping() {
    static const std::unique_ptr<Overlapping> built = [] {
        auto o = std::make_unique<Overlapping>();
        for (int i = 0; i < kFiles; ++i) {
            const int steps = kArea - kSide + 1;
            const int left = tarnbrook::bench::kCoastFirstColumn + (i * 7) % steps;
            const int top = tarnbrook::bench::kCoastFirstRow + (i * 3 / 2) % steps;
            TerrainSpec spec;
            if (i % 2 == 0) {
                spec.lwm = LwmSpec{};
                spec.lwm->version = 0x0201;
            } else {
                spec.vtp = VtpSpec{};
                spec.vtp->textures = {Bytes().str("1211road").v, Bytes().str("stream").u8(0x11).u8(0).str("x").v};
            }
            for (int x = left; x < left + kSide; ++x) {
                for (int y = top; y < top + kSide; ++y) {
                    const auto id = (static_cast<std::uint32_t>(y) << 22) | (static_cast<std::uint32_t>(x) << 12);
                    if (spec.lwm)
                        spec.lwm->cells.push_back({id, tarnbrook::bench::CoastCell(i + x * 31 + y).block()});
                    else
                        spec.vtp->cells.push_back({id, tarnbrook::bench::vtpBlock(i + x + y)});
                }
            }
            o->paths.push_back(o->folder.write("f" + std::to_string(i) + ".bgl", terrainBgl(spec)));
        }
        return o;
    }();
    return *built;
}

std::string pictureLabel(const QImage& image) {
    ::bench::ResultHash hash;
    for (int y = 0; y < image.height(); ++y)
        hash.bytes(image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
    char label[64];
    std::snprintf(label, sizeof label, "picture %016llx", static_cast<unsigned long long>(hash.get()));
    return label;
}

void renderOverlapping(benchmark::State& state, const std::string& size) {
    const Overlapping& o = overlapping();
    const std::string png = o.folder.path() + "/render.png";
    std::vector<std::string> args = {"--render", png, "--size", size};
    args.insert(args.end(), o.paths.begin(), o.paths.end());
    for (auto _ : state) {
        std::ostringstream out, err;
        if (runRender(args, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
    }
    state.SetLabel(pictureLabel(QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32)));
}

void BM_Render500Overlapping(benchmark::State& state) { renderOverlapping(state, "1024x768"); }
BENCHMARK(BM_Render500Overlapping)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_Render500OverlappingLarge(benchmark::State& state) { renderOverlapping(state, "3000x2000"); }
BENCHMARK(BM_Render500OverlappingLarge)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The two halves of the command on their own: opening the files, and painting the opened
// document (what the render's paint costs without the reading and the PNG).
void BM_Open500Overlapping(benchmark::State& state) {
    const Overlapping& o = overlapping();
    for (auto _ : state) {
        CTarnbrookDoc doc;
        for (const std::string& path : o.paths)
            doc.OpenTerrainFile(path, true, false);
        benchmark::DoNotOptimize(doc.fileList().size());
    }
}
BENCHMARK(BM_Open500Overlapping)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// state.range(0) bands; 1 is the paint of the window.
void BM_Paint500Overlapping(benchmark::State& state) {
    const Overlapping& o = overlapping();
    CTarnbrookDoc doc;
    for (const std::string& path : o.paths)
        doc.OpenTerrainFile(path, true, false);
    fitAll(doc, 1024, 768);
    const DrawOptions options;
    QImage image(1024, 768, QImage::Format_RGB32);
    const int bands = static_cast<int>(state.range(0));
    for (auto _ : state) {
        image.fill(Qt::white);
        MapPainter map(doc, options);
        if (bands == 1) {
            QPainter painter(&image);
            map.paint(painter, image.size());
        } else {
            map.paintInBands(image, bands);
        }
    }
    state.SetLabel(pictureLabel(image));
}
BENCHMARK(BM_Paint500Overlapping)->Arg(1)->Arg(2)->Arg(4)->ArgName("bands")->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
