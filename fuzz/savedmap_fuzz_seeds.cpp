// Writes a seed corpus for savedmap_fuzz into the folder given: a small project read in (a lake and
// a road, with and without FILL) and saved as maps at two MEMORY settings, each set packed as the
// fuzz target reads it, for QUICK LOAD and for LOAD.

#include "fuzz/savedmap_input.h"
#include "generator/mapfiles/map_files.h"
#include "generator/mapfiles/map_save.h"
#include "generator/model/bmp_file.h"
#include "generator/model/clock.h"
#include "generator/model/random_source.h"
#include "generator/model/test_bitmap.h"
#include "generator/tracing/read_in.h"
#include "generator/tracing/trace_test_fixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace varnock;

namespace {

// Read-in keeps 8000 entries in reserve for tracing; the map is saved at a MEMORY setting just
// above its points, so that the fuzz inputs stay small.
constexpr int kReadInMemory = 20000;

MapPointStore withMemory(const MapPointStore& from, int memory) {
    MapPointStore to(memory);
    const auto copy = [&](const auto& a, auto& b) { std::copy_n(a.begin(), b.size(), b.begin()); };
    copy(from.n8x, to.n8x);
    copy(from.n8y, to.n8y);
    copy(from.n13x, to.n13x);
    copy(from.n13y, to.n13y);
    copy(from.x13, to.x13);
    copy(from.y13, to.y13);
    copy(from.grp13, to.grp13);
    copy(from.px, to.px);
    copy(from.py, to.py);
    copy(from.fill_right, to.fill_right);
    copy(from.type, to.type);
    copy(from.tag, to.tag);
    to.palette = from.palette;
    to.n8 = from.n8;
    to.restoreVariables(from.variables());
    return to;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: savedmap_fuzz_seeds FOLDER\n");
        return 2;
    }
    const fs::path dir = argv[1];
    const fs::path work = dir / ".project";
    fs::create_directories(work);
    // A lake wide enough to cover whole LOD13 cells (about 6 pixels to a cell), so that FILL adds
    // squares, a road below it and a few marks.
    std::vector<std::string> rows(18, std::string(24, '.'));
    for (int x = 2; x <= 21; ++x)
        rows[2][x] = rows[14][x] = 'L';
    for (int y = 2; y <= 14; ++y)
        rows[y][2] = rows[y][21] = 'L';
    for (int x = 1; x <= 22; ++x)
        rows[16][x] = 'R';
    rows[17][3] = 'N';
    rows[17][6] = 'X';
    const fs::path bitmap = work / "p.bmp";
    {
        const std::vector<std::uint8_t> bytes = test::encodeBmp(test::drawBitmap(rows));
        std::ofstream(bitmap, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    int written = 0;
    for (const int spare : {2, 60}) {
        for (const bool autoFill : {false, true}) {
            ReadInParameters p;
            p.memory = kReadInMemory;
            p.frame = {51.0, -1.0, 0.06, 0.045};
            p.box = {0, 32767, 0, 32767};
            p.bitmap = bitmap;
            p.autoFill = autoFill;
            MapPointStore readInStore(kReadInMemory);
            LineTypeTable table = test::tracingTable();
            ReadInWorkspace workspace;
            RecordingReporter reporter;
            ScriptedClock clock{0.0};
            SeededRandomSource random;
            if (!readIn(p, readInStore, table, workspace, standardReadInStages(true), reporter, clock, random)
                     .succeeded()) {
                std::fprintf(stderr, "read-in failed: %s\n", reporter.lastStatus().c_str());
                return 1;
            }
            const int memory = readInStore.lastIndex + spare;
            const MapPointStore store = withMemory(readInStore, memory);
            const fs::path base = work / "maps" / "p";
            if (!saveMap(store, base, reporter)) {
                std::fprintf(stderr, "save failed: %s\n", reporter.lastStatus().c_str());
                return 1;
            }
            std::string packed;
            for (const MapFile& f : mapFiles()) {
                const std::vector<std::uint8_t> bytes = readFileBytes(mapFilePath(base, f.suffix));
                const std::string text(bytes.begin(), bytes.end());
                if (text.find(fuzz::kFileEnd) != std::string::npos) {
                    std::fprintf(stderr, "a map file holds the file separator\n");
                    return 1;
                }
                packed += text;
                packed += fuzz::kFileEnd;
            }
            const std::string name = "map" + std::to_string(memory) + (autoFill ? "_fill" : "");
            const std::uint8_t modes[] = {0, fuzz::kFullLoad | fuzz::kAutoCull,
                                          fuzz::kFullLoad | fuzz::kAutoCull | fuzz::kAutoFill | fuzz::kStatedMemory};
            for (const std::uint8_t mode : modes) {
                std::ofstream out(dir / (name + "_mode" + std::to_string(mode)), std::ios::binary);
                out.put(static_cast<char>(mode));
                out.put(static_cast<char>(memory & 0xff));
                out.put(static_cast<char>(memory >> 8));
                out << packed;
                ++written;
            }
            std::printf("%s: N %d, read-in count %d\n", name.c_str(), store.lastIndex, store.readInCount);
        }
    }
    fs::remove_all(work);
    return written > 0 ? 0 : 1;
}
