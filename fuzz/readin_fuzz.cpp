// Feeds the generator's READ DATA: the first byte chooses between a bitmap file of arbitrary
// bytes (even) and a small picture of the colour indexes the line types use (odd), whose size
// and pixels the following bytes give. Read-in then traces it and runs the LOD13 analysis and
// FILL. A crash, a sanitizer report or a hang is a finding.

#include "generator/model/clock.h"
#include "generator/model/random_source.h"
#include "generator/model/test_bitmap.h"
#include "generator/tracing/read_in.h"
#include "generator/tracing/trace_test_fixture.h"

#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int g_fd = -1;

// The indexes of the tracing table: nothing, two lakes, two roads, no-VTP, node, island, grey.
constexpr int kIndexes[] = {0, 10, 11, 20, 21, 251, 253, 254, 100, 0};

std::vector<std::uint8_t> pictureFile(const std::uint8_t* data, std::size_t size) {
    varnock::test::TestBitmap b;
    b.width = size > 0 ? 1 + data[0] % 24 : 1;
    b.height = size > 1 ? 1 + data[1] % 24 : 1;
    b.palette = varnock::test::testPalette();
    for (int k = 0; k < b.width * b.height; ++k) {
        const std::size_t at = 2 + static_cast<std::size_t>(k);
        b.pixels.push_back(static_cast<std::uint8_t>(at < size ? kIndexes[data[at] % 10] : 0));
    }
    return varnock::test::encodeBmp(b);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_fd = memfd_create("bmp", 0);
    if (g_fd < 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const std::vector<std::uint8_t> file =
        mode % 2 ? pictureFile(data + 1, size - 1) : std::vector<std::uint8_t>(data + 1, data + size);
    if (ftruncate(g_fd, 0) != 0 || pwrite(g_fd, file.data(), file.size(), 0) != static_cast<ssize_t>(file.size()))
        std::abort();

    varnock::ReadInParameters p;
    p.memory = 20000;
    p.frame = {10, 40, 0.07, 0.05};
    p.box = {0, 32767, 0, 32767};
    p.bitmap = "/proc/self/fd/" + std::to_string(g_fd);
    p.autoFill = mode & 2;
    p.trace.islands = mode & 4;
    p.autoFixPixels = mode & 8;
    varnock::MapPointStore store(20000);
    varnock::LineTypeTable table = varnock::test::tracingTable();
    varnock::ReadInWorkspace workspace;
    varnock::RecordingReporter reporter;
    varnock::ScriptedClock clock{100.0, 101.5};
    varnock::SeededRandomSource random;
    varnock::readIn(p, store, table, workspace, varnock::standardReadInStages(mode & 16), reporter, clock, random);
    return 0;
}
