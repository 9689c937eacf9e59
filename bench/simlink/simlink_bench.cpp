// What following costs. A follow step reads the aircraft through the first link that answers; its
// round trip to our fs9.exe is timed for each link with the others switched off (the stand-in is
// started once per link in a link folder of its own). Then the repaint a step asks for, on the
// view benchmark's coast scenery in a 1600 x 1000 image at 400 pixels per cell, with the aircraft
// over it: a whole paint (the map drawn into the kept picture and shown) against a marker-only
// paint (the kept picture shown again under the aircraft), beside the plain map paint that
// the view benchmark times.

#include "bench/view/coast_tree.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/simlink/link_folder.h"
#include "viewer/simlink/simulator_link.h"
#include "viewer/view/aircraft_marker.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/map_painter.h"
#include "viewer/view/tarnbrook_view.h"
#include "viewer/view/view_geometry.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

using namespace tarnbrook;
namespace fs = std::filesystem;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

// fs9.exe serving one link from a private link folder, stopped and cleared at the end.
class Simulator {
public:
    explicit Simulator(const char* links) {
        std::string pattern = "/tmp/fs9b_XXXXXX";
        folder_ = ::mkdtemp(pattern.data());
        ::setenv(kLinkFolderVariable, folder_.c_str(), 1);
        const fs::path flight = folder_.string() + ".flt";
        std::ofstream(flight) << "Latitude=N51.5\r\nLongitude=W0.25\r\n";
        std::string program = VT_FS9_PROGRAM;
        std::string flightArg = flight.string();
        std::string option = "--links";
        std::string which = links;
        char* argv[] = {program.data(), flightArg.data(), option.data(), which.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        // Ready once a link finds it.
        for (int i = 0; i < 1000; ++i) {
            SimulatorLink probe;
            probe.findLinks();
            if (probe.anyLinked())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~Simulator() {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        fs::remove_all(folder_);
        fs::remove(folder_.string() + ".flt");
        ::unsetenv(kLinkFolderVariable);
    }

private:
    fs::path folder_;
    pid_t pid_ = 0;
};

void readThrough(benchmark::State& state, const char* links) {
    Simulator simulator(links);
    SimulatorLink link;
    link.findLinks();
    if (!link.readAircraft()) {
        state.SkipWithError("no link answered");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(link.readAircraft());
    link.close();
}

void BM_ReadAircraftFsuipc(benchmark::State& state) {
    readThrough(state, "fsuipc");
}
BENCHMARK(BM_ReadAircraftFsuipc)->Unit(benchmark::kMicrosecond);

void BM_ReadAircraftFdsConnection(benchmark::State& state) {
    readThrough(state, "fds");
}
BENCHMARK(BM_ReadAircraftFdsConnection)->Unit(benchmark::kMicrosecond);

void BM_ReadAircraftFsConnect(benchmark::State& state) {
    readThrough(state, "fsconnect");
}
BENCHMARK(BM_ReadAircraftFsConnect)->Unit(benchmark::kMicrosecond);

CTarnbrookDoc& coastDoc() {
    static CTarnbrookDoc* doc = [] {
        auto* d = new CTarnbrookDoc;
        d->OpenTerrainFile(bench::coastTree().path() + "/coast", true, false);
        fitAll(*d, kWidth, kHeight);
        zoomAbout(*d, 400.0, kWidth, kHeight);
        return d;
    }();
    return *doc;
}

enum class Paint { Map, Whole, MarkerOnly };

void paintCoast(benchmark::State& state, Paint kind) {
    CTarnbrookDoc& doc = coastDoc();
    const DrawOptions options;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    MapPainter map(doc, options);
    CTarnbrookView view(doc, options);
    AircraftMarker marker;
    marker.setFollowing(true);
    marker.place(bench::kCoastFirstColumn + 80.5, bench::kCoastFirstRow + 5.5, 30.0);
    view.setHooks(&marker);
    view.resize(image.size());
    QPainter painter(&image);
    view.paint(painter, image.size());
    for (auto _ : state) {
        image.fill(Qt::white);
        switch (kind) {
        case Paint::Map:
            map.paint(painter, image.size());
            break;
        case Paint::Whole:
            view.paint(painter, image.size());
            break;
        case Paint::MarkerOnly:
            view.setMarkerOnly();
            view.paint(painter, image.size());
            break;
        }
    }
    benchmark::DoNotOptimize(image.constBits());
}

void BM_CoastMapPaint(benchmark::State& state) {
    paintCoast(state, Paint::Map);
}
BENCHMARK(BM_CoastMapPaint)->Unit(benchmark::kMillisecond);

void BM_CoastFollowWholePaint(benchmark::State& state) {
    paintCoast(state, Paint::Whole);
}
BENCHMARK(BM_CoastFollowWholePaint)->Unit(benchmark::kMillisecond);

void BM_CoastFollowMarkerOnlyPaint(benchmark::State& state) {
    paintCoast(state, Paint::MarkerOnly);
}
BENCHMARK(BM_CoastFollowMarkerOnlyPaint)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
