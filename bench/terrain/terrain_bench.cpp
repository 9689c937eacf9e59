// A full-window paint with terrain on (colour through the "Default" palette, blended, shaded by
// the light source) of a 2 x 2 degree TMF elevation section: 17 x 23 LOD 10 data cells of rolling
// ground, loaded from a BGL file through our libTMFRender.so and fitted to a 1600 x 1000 image.
// The cold paint drops the tile caches first, so every tile is rendered by the library and
// shaded again; the warm repaint draws the cached tiles only.

#include "viewer/reader/bgl_fixture.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/reader/tmf_render_library.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/map_painter.h"
#include "viewer/view/terrain_painter.h"
#include "viewer/view/view_geometry.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace {

using namespace tarnbrook;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
constexpr int kLod = 10, kFirstColumn = 1877, kFirstRow = 900, kAcross = 17, kDown = 23;

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

// Our TMF index (the layout, then one entry a cell) and data for the section.
fixture::TmfSpec elevationSection() {
    fixture::TmfSpec spec;
    std::vector<std::uint8_t>& index = spec.index;
    index.push_back(0);    // elevation samples
    index.push_back(kLod); // LOD of the cells
    index.push_back(1);    // 257 samples a side
    index.push_back(1);
    put32(index, kFirstColumn);
    put32(index, kFirstRow);
    put32(index, kAcross);
    put32(index, kDown);
    put32(index, kAcross * kDown);
    constexpr std::uint32_t cellBytes = 257 * 257 * 2;
    for (int r = 0; r < kDown; ++r) {
        for (int c = 0; c < kAcross; ++c) {
            put32(index, kFirstColumn + c);
            put32(index, kFirstRow + r);
            put32(index, static_cast<std::uint32_t>(spec.data.size()));
            put32(index, cellBytes);
            for (int i = 0; i < 257; ++i) {
                for (int j = 0; j < 257; ++j) {
                    const double x = c * 256 + j, y = r * 256 + i;
                    const auto h =
                        static_cast<std::int16_t>(800 + 700 * std::sin(x / 300) * std::cos(y / 410));
                    spec.data.push_back(static_cast<std::uint8_t>(h));
                    spec.data.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(h) >> 8));
                }
            }
        }
    }
    return spec;
}

struct Scene {
    fixture::ScratchFolder folder;
    TmfRenderLibrary library;
    CTarnbrookDoc doc;
    Palette palette = *builtInPalette("Default");
    TerrainPainter terrain{&palette};
    DrawOptions options;

    Scene() {
        if (library.load(TMF_RENDER_PATH) != TmfRenderLibrary::Status::Loaded)
            std::abort();
        doc.setTmfRender(library.api());
        fixture::TerrainSpec spec;
        spec.elevation = elevationSection();
        if (doc.OpenTerrainFile(folder.write("terrain.bgl", fixture::terrainBgl(spec)), true, false) != 1)
            std::abort();
        fitAll(doc, kWidth, kHeight);
        options.drawTerrain = true;
        options.terrainType = DrawOptions::kColour;
        options.lightSource = true;
        options.blend = true;
    }
    ~Scene() { doc.ClearSections(); }

    void paint(QImage& image) {
        QPainter painter(&image);
        MapPainter map(doc, options);
        map.setTerrain(&terrain);
        map.paint(painter, image.size());
    }
};

Scene& scene() {
    static Scene* s = new Scene;
    return *s;
}

void BM_TerrainFirstPaint(benchmark::State& state) {
    Scene& s = scene();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        s.doc.ResetTerrainCaches();
        s.paint(image);
    }
}
BENCHMARK(BM_TerrainFirstPaint)->Unit(benchmark::kMillisecond);

void BM_TerrainRepaint(benchmark::State& state) {
    Scene& s = scene();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    s.paint(image);
    for (auto _ : state)
        s.paint(image);
}
BENCHMARK(BM_TerrainRepaint)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
