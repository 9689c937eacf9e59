#pragma once

// The input of savedmap_fuzz, also replayed by the map file tests: a mode byte, the MEMORY
// setting as two bytes (little-endian), then the files of a map in the order they are saved, each
// followed by kFileEnd. Files past the last kFileEnd are missing from the set.

#include "generator/mapfiles/map_files.h"
#include "generator/mapfiles/map_load.h"
#include "generator/model/clock.h"
#include "generator/model/reporter.h"
#include "generator/tracing/trace_test_fixture.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace varnock::fuzz {

inline constexpr std::string_view kFileEnd{"\n#end of map file#\n"};

// Mode bits.
inline constexpr std::uint8_t kFullLoad = 1;     // LOAD (the read-in post-processing again), else QUICK LOAD
inline constexpr std::uint8_t kAutoCull = 2;     // LOAD: the 317-point reduction
inline constexpr std::uint8_t kAutoFill = 4;     // LOAD: FILL afterwards
inline constexpr std::uint8_t kStatedMemory = 8; // MEMORY as the input gives it, else what the first file implies

// Loads are kept small: the store takes MEMORY + 1 entries of every array.
inline constexpr int kMaxMemory = 4095;

struct MapSet {
    std::uint8_t mode = 0;
    int memory = 0;
    std::vector<std::string_view> files; // views into the input
};

inline MapSet unpackMapSet(std::string_view input) {
    MapSet set;
    if (input.size() < 3)
        return set;
    set.mode = static_cast<std::uint8_t>(input[0]);
    const int stated = (static_cast<std::uint8_t>(input[1]) | static_cast<std::uint8_t>(input[2]) << 8);
    std::string_view rest = input.substr(3);
    for (std::size_t end; set.files.size() < kMapFileCount && (end = rest.find(kFileEnd)) != rest.npos;
         rest.remove_prefix(end + kFileEnd.size()))
        set.files.push_back(rest.substr(0, end));
    if (set.mode & kStatedMemory)
        set.memory = stated % (kMaxMemory + 1);
    else if (!set.files.empty())
        set.memory = static_cast<int>(std::min<std::size_t>(set.files[0].size() / 2, kMaxMemory + 1)) - 1;
    return set;
}

// Writes the set as the files {base}{suffix}, removing those it lacks.
inline void writeMapSet(const MapSet& set, const std::filesystem::path& base) {
    for (std::size_t k = 0; k < kMapFileCount; ++k) {
        const std::filesystem::path path = mapFilePath(base, mapFiles()[k].suffix);
        if (k < set.files.size()) {
            std::ofstream(path, std::ios::binary | std::ios::trunc)
                .write(set.files[k].data(), static_cast<std::streamsize>(set.files[k].size()));
        } else {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    }
}

// QUICK LOAD or LOAD, as the mode says, of the files at `base` into the store.
inline MapLoadResult loadMapSet(const MapSet& set, const std::filesystem::path& base, MapPointStore& store,
                                RecordingReporter& reporter) {
    ScriptedClock clock{100.0, 101.5};
    if (!(set.mode & kFullLoad))
        return quickLoadMap(base, set.memory, store, reporter, clock);
    const LineTypeTable table = test::tracingTable();
    return loadMap(base, set.memory, store, table, LineType{},
                   PostProcessingOptions{bool(set.mode & kAutoCull), bool(set.mode & kAutoFill)}, reporter, clock);
}

} // namespace varnock::fuzz
