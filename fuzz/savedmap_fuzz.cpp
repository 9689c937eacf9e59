// Feeds MAPS "QUICK LOAD" and "LOAD" a set of map files (see savedmap_input.h), written to a
// folder in memory. Beyond a crash, a sanitizer report or a hang, two things are findings: a
// refused set that changed the store, and a loaded store that saving would not give back as a set
// that loads to the same files.

#include "fuzz/savedmap_input.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using varnock::MapFile;
using varnock::mapFiles;
using varnock::MapPointStore;

fs::path g_base;

std::vector<std::string> encodeAll(const MapPointStore& store) {
    std::vector<std::string> files;
    for (const MapFile& f : mapFiles())
        files.push_back(f.encode(store));
    return files;
}

void finding(const char* what) {
    std::fprintf(stderr, "savedmap_fuzz: %s\n", what);
    std::abort();
}

// What a loaded store saves as must pass the load's checks and read back to the same files.
void checkSavesAgain(const MapPointStore& loaded) {
    const std::vector<std::string> saved = encodeAll(loaded);
    for (std::size_t k = 0; k < saved.size(); ++k)
        if (!mapFiles()[k].check(saved[k], loaded.capacity()))
            finding("a loaded map saves as a set the load refuses");
    MapPointStore again(loaded.capacity());
    for (std::size_t k = 0; k < saved.size(); ++k)
        mapFiles()[k].decode(saved[k], again);
    if (encodeAll(again) != saved)
        finding("a loaded map saved and loaded again is another map");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fs::path shm = "/dev/shm";
    const fs::path parent = fs::is_directory(shm) ? shm : fs::temp_directory_path();
    // A run ends by a signal more often than not (a finding, the CPU limit), leaving its folder:
    // the folders of runs no longer alive go.
    const std::string prefix = "savedmap_fuzz-";
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(parent, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && kill(std::atoi(name.c_str() + prefix.size()), 0) != 0 && errno == ESRCH)
            fs::remove_all(entry.path(), ignored);
    }
    const fs::path folder = parent / (prefix + std::to_string(getpid()));
    fs::create_directories(folder);
    g_base = folder / "p";
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(g_base.parent_path(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const varnock::fuzz::MapSet set = varnock::fuzz::unpackMapSet({reinterpret_cast<const char*>(data), size});
    varnock::fuzz::writeMapSet(set, g_base);

    // A store with something in it, to see that a refused set leaves it alone.
    MapPointStore store(set.memory ^ (set.mode >> 4));
    for (int i = 0; i <= store.capacity(); i += 3)
        store.storePointAt(i, 10.0 + i * 0.001, 40.0, 1);
    store.lastIndex = store.capacity() / 2;
    store.palette[7] = {1, 2, 3};
    const std::vector<std::string> before = encodeAll(store);

    varnock::RecordingReporter reporter;
    const varnock::MapLoadResult result = varnock::fuzz::loadMapSet(set, g_base, store, reporter);
    // A LOAD whose FILL stopped keeps what it made, which the user may save like any other map.
    if (result.succeeded() || result.outcome == varnock::MapLoadOutcome::StageFailed)
        checkSavesAgain(store);
    else if (encodeAll(store) != before)
        finding("a refused map changed the store");
    return 0;
}
