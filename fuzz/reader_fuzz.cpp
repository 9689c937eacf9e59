// Feeds arbitrary bytes to the viewer's BGL reader: as cell blocks and texture lists to the
// walkers, and as a file to CTarnbrookDoc::OpenTerrainFile (plain and reloaded), whose sections
// the source export then writes as text in memory. Any crash, sanitizer report, hang or broken
// invariant of the loaded sections is a finding.

#include "viewer/export/export_exercise.h"
#include "viewer/reader/reader_exercise.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int g_fd = -1;
std::string g_path;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Short reads print a line each; the fuzzer meets thousands of them.
    if (!std::freopen("/dev/null", "w", stdout))
        std::abort();
    g_fd = memfd_create("bgl", 0);
    if (g_fd < 0)
        std::abort();
    g_path = "/proc/self/fd/" + std::to_string(g_fd);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (ftruncate(g_fd, 0) != 0 || pwrite(g_fd, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    const auto problems = tarnbrook::exercise::run(g_path, std::span(data, size),
                                                  [](const tarnbrook::CTarnbrookDoc& doc) { tarnbrook::exercise::exportAll(doc); })
                              .problems;
    if (!problems.empty()) {
        std::fprintf(stderr, "invariant broken: %s\n", problems.front().c_str());
        std::abort();
    }
    return 0;
}
