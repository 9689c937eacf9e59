// Tools LOAD of a Shapefile coastline of one million vertices into a new 8000 x 6000 editor
// bitmap, through GDAL: opening the data set, reading the ring, placing every vertex on its pixel
// and drawing the one-pixel outline, cut to the frame.
//
// The coastline is one closed ring round the middle of a 1 x 0.75 degree frame, a wavy shore
// (a few long bays and headlands with a short ripple and random jitter on them) of 1,000,000
// vertices, about 40 vertices per pixel of outline, as detailed shoreline data drawn at this
// scale gives. Once in WGS 84 (no transformation), once in UTM metres, so the cost of the
// transformation to WGS 84 shows on its own, and once moved east so the frame cuts it. The files are written once, through GDAL, into a
// folder under the system's temporary folder.
//
// Reported: milliseconds per import and vertices imported per second; once more with a progress
// callback, as the window imports, with the number of reports it gets.

#include "generator/geodata/gdal_session.h"
#include "generator/geodata/vector_import.h"
#include "generator/mapfiles/blank_template.h"
#include "generator/model/reporter.h"

#include <benchmark/benchmark.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <unistd.h>

namespace {

using namespace varnock;
namespace fs = std::filesystem;

constexpr int kVertices = 1000000;
constexpr double kLat = 10, kLon = 40, kSizeX = 1, kSizeY = 0.75;

class QuietReporter : public Reporter {
public:
    void status(const std::string& text) override { last = text; }
    void diagnostic(const std::string&) override {}
    void clearDiagnostics() override {}
    void print(const std::string&) override {}
    std::string last;
};

struct Folder {
    fs::path path = fs::temp_directory_path() / ("varnock-geodata-bench-" + std::to_string(getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// The coastline, written as a Shapefile in the reference system `epsg`.
fs::path writeCoast(const fs::path& folder, int epsg, double east) {
    const fs::path file = folder / ("coast" + std::to_string(epsg) + "_" + std::to_string(int(east * 10)) + ".shp");
    OGRSpatialReference wgs, srs;
    wgs.SetWellKnownGeogCS("WGS84");
    srs.importFromEPSG(epsg);
    wgs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> to(OGRCreateCoordinateTransformation(&wgs, &srs));
    std::mt19937 random(11);
    // Jitter along the radius only: a curve r(a) > 0 round a centre never crosses itself, so the
    // coastline is a sound polygon, as real shoreline data is.
    std::normal_distribution<double> noise(0, 0.00002);
    std::vector<double> xs(kVertices + 1), ys(kVertices + 1);
    for (int k = 0; k < kVertices; ++k) {
        const double a = 2 * M_PI * k / kVertices;
        const double r =
            1 + 0.15 * std::sin(9 * a) + 0.05 * std::sin(61 * a) + 0.01 * std::sin(997 * a) + noise(random);
        xs[std::size_t(k)] = kLon + east + 0.35 * kSizeX * r * std::cos(a);
        ys[std::size_t(k)] = kLat + 0.35 * kSizeY * r * std::sin(a);
    }
    xs[kVertices] = xs[0];
    ys[kVertices] = ys[0];
    if (epsg != 4326)
        to->Transform(kVertices + 1, xs.data(), ys.data());
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    GDALDatasetUniquePtr data(driver->Create(file.string().c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    OGRLayer* layer = data->CreateLayer("coast", &srs, wkbPolygon, nullptr);
    OGRLinearRing ring;
    ring.setPoints(kVertices + 1, xs.data(), ys.data());
    OGRPolygon polygon;
    polygon.addRing(&ring);
    OGRFeature feature(layer->GetLayerDefn());
    feature.SetGeometry(&polygon);
    layer->CreateFeature(&feature);
    return file;
}

void importCoast(benchmark::State& state, int epsg, double east, bool withProgress = false) {
    registerGdalDrivers();
    Folder folder;
    VectorImportRequest request;
    request.file = writeCoast(folder.path, epsg, east);
    request.blankTemplate = fs::path(VT_SOURCE_DIR) / "samples" / "demo" / "bitmaps" / kBlankTemplateName;
    request.area = {kLat, kLon, kSizeX, kSizeY, 8000, 6000};
    request.defaults = {1, 2};
    // The window's import passes a callback that moves its bar; here it only counts the reports.
    long reports = 0;
    if (withProgress)
        request.progress = [&reports](double) {
            ++reports;
            return true;
        };
    QuietReporter reporter;
    for (auto _ : state) {
        EditorImage image;
        const ImportResult result = importVector(request, image, reporter);
        if (result.outcome != ImportOutcome::Completed)
            state.SkipWithError(reporter.last.c_str());
        benchmark::DoNotOptimize(image.pixels.at(4000, 3000));
    }
    state.counters["vertices"] = kVertices;
    if (withProgress)
        state.counters["reports_per_import"] = double(reports) / double(state.iterations());
    state.counters["vertices_per_s"] =
        benchmark::Counter(double(kVertices) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ImportShapefileWgs84(benchmark::State& state) { importCoast(state, 4326, 0); }
void BM_ImportShapefileUtm(benchmark::State& state) { importCoast(state, 32637, 0); }
// The coast moved 0.3 degrees east, so the frame cuts it and it is cut as a polygon.
void BM_ImportShapefileCutByFrame(benchmark::State& state) { importCoast(state, 4326, 0.3); }
// As the window imports it: with a progress callback.
void BM_ImportShapefileWithProgress(benchmark::State& state) { importCoast(state, 4326, 0, true); }

} // namespace

BENCHMARK(BM_ImportShapefileWgs84)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_ImportShapefileUtm)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_ImportShapefileCutByFrame)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_ImportShapefileWithProgress)->Unit(benchmark::kMillisecond)->MinTime(3);

BENCHMARK_MAIN();
