// The two redraws the main window does most: the map view with a million store entries in view
// and the bitmap view of a large bitmap, each onto the window's image.
#include "generator/display/bitmap_view.h"
#include "generator/display/map_view.h"
#include "generator/display/raster_canvas.h"
#include "generator/model/map_point_store.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace varnock;

struct ImageCanvas : RasterCanvas {
    void text(double, double, const std::string&, Rgb) override {}
};

// Runs of 100 points ended by separators, all spread over the picture at the default zoom.
MapPointStore millionPointStore() {
    constexpr int kEntries = 1'000'000;
    MapPointStore store(kEntries + 10);
    store.setPlaceholder();
    for (int c = 1; c < 256; ++c)
        store.palette[std::size_t(c)] = {std::uint8_t(c), std::uint8_t(255 - c), 128};
    for (int i = 1; i <= kEntries; ++i) {
        const auto k = std::size_t(i);
        if (i % 101 == 0) {
            store.n8x[k] = MapPointStore::kSeparatorMark;
            store.x13[k] = store.y13[k] = 255;
        } else {
            store.n8x[k] = 31;
            store.px[k] = std::int16_t(1000 + (i * 7) % 150);
            store.py[k] = std::int16_t(500 + (i * 13) % 120);
            store.x13[k] = std::uint8_t(1 + i % 254);
            store.y13[k] = std::uint8_t(1 + (i / 3) % 254);
        }
        store.type[k] = std::int16_t(1 + (i / 101) % 250);
    }
    store.lastIndex = store.readInCount = kEntries;
    return store;
}

void MapRedrawMillionPoints(benchmark::State& state) {
    const MapPointStore store = millionPointStore();
    const MapTransform transform{100, 1075, 540};
    const DisplayColours colours = displayColours({25078, 27753, 23406, 16719, 0});
    ImageCanvas canvas;
    for (auto _ : state) {
        redrawMap(canvas, store, transform, {}, colours);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(MapRedrawMillionPoints)->Unit(benchmark::kMillisecond);

void BitmapView8000x6000AtPixelSize2(benchmark::State& state) {
    constexpr int kW = 8000, kH = 6000;
    std::vector<std::uint8_t> pixels(std::size_t(kW) * kH);
    for (std::size_t k = 0; k < pixels.size(); ++k)
        pixels[k] = std::uint8_t((k / 37 + k / kW) % 6); // lines of five colours on background
    std::array<PaletteEntry, 256> palette{};
    for (int c = 1; c < 6; ++c)
        palette[std::size_t(c)] = {std::uint8_t(40 * c), 0, std::uint8_t(250 - 40 * c)};
    const IndexedBitmap bitmap{kW, kH, pixels.data(), std::size_t(kW), &palette};
    BitmapDrawOptions options;
    options.background = {195, 216, 182};
    ImageCanvas canvas;
    for (auto _ : state) {
        redrawBitmap(canvas, bitmap, 100, 100, 2, options);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BitmapView8000x6000AtPixelSize2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
