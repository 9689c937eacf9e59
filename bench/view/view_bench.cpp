// Painting the map of the reader benchmark's tree (2,000 BGL files of LWM and VTP data) into a
// 1600 x 1000 off-screen image with the first-run drawing options: once fitted to the image, and
// once zoomed about the centre to 400 pixels per cell. Only the paint is timed; the tree is opened
// once per process. The repaints are what panning and zooming cost; the first paint of a freshly
// opened document also walks every VTP cell once to learn which cells can show at all, and is
// timed on its own.
//
// The reader's tree is built for reading speed, not for looks: each block holds six 200-point
// polygons that cross themselves many times within one LOD13 cell. The coast benchmarks paint
// scenery shaped as the generator writes it (bench/view/coast_tree.h).

#include "bench/reader/bench_tree.h"
#include "bench/view/coast_tree.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/map_painter.h"
#include "viewer/view/view_geometry.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

using namespace tarnbrook;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

CTarnbrookDoc& readerDoc() {
    static CTarnbrookDoc* doc = [] {
        auto* d = new CTarnbrookDoc;
        d->OpenTerrainFile(bench::tree().folder.path() + "/scenery", true, false);
        return d;
    }();
    return *doc;
}

CTarnbrookDoc& coastDoc() {
    static CTarnbrookDoc* doc = [] {
        auto* d = new CTarnbrookDoc;
        d->OpenTerrainFile(bench::coastTree().path() + "/coast", true, false);
        return d;
    }();
    return *doc;
}

void paint(MapPainter& painter, QImage& image) {
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(p, image.size());
}

void paintAt(benchmark::State& state, CTarnbrookDoc& doc, int files, double pixelsPerCell, bool firstPaint) {
    if (doc.fileList().size() != files) {
        state.SkipWithError("not every file loaded");
        return;
    }
    fitAll(doc, kWidth, kHeight);
    if (pixelsPerCell > 0)
        zoomAbout(doc, pixelsPerCell, kWidth, kHeight);
    const DrawOptions options;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    if (firstPaint) {
        for (auto _ : state) {
            MapPainter painter(doc, options);
            paint(painter, image);
        }
    } else {
        MapPainter painter(doc, options);
        paint(painter, image);
        for (auto _ : state)
            paint(painter, image);
    }
    state.counters["pixels_per_cell"] = doc.m_pixelsPerCell;
    benchmark::DoNotOptimize(image.constBits());
}

void paintReader(benchmark::State& state, double pixelsPerCell, bool firstPaint) {
    paintAt(state, readerDoc(), bench::kFiles, pixelsPerCell, firstPaint);
}

void paintCoast(benchmark::State& state, double pixelsPerCell) {
    constexpr int files = 2 * (bench::kCoastColumns / bench::kCoastBlock) * (bench::kCoastRows / bench::kCoastBlock);
    paintAt(state, coastDoc(), files, pixelsPerCell, false);
}

void BM_RepaintFitAll(benchmark::State& state) { paintReader(state, 0, false); }
BENCHMARK(BM_RepaintFitAll)->Unit(benchmark::kMillisecond);

void BM_RepaintZoomed400(benchmark::State& state) { paintReader(state, 400.0, false); }
BENCHMARK(BM_RepaintZoomed400)->Unit(benchmark::kMillisecond);

void BM_FirstPaintFitAll(benchmark::State& state) { paintReader(state, 0, true); }
BENCHMARK(BM_FirstPaintFitAll)->Unit(benchmark::kMillisecond);

void BM_CoastRepaintFitAll(benchmark::State& state) { paintCoast(state, 0); }
BENCHMARK(BM_CoastRepaintFitAll)->Unit(benchmark::kMillisecond);

void BM_CoastRepaintZoomed400(benchmark::State& state) { paintCoast(state, 400.0); }
BENCHMARK(BM_CoastRepaintZoomed400)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
