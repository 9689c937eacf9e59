#include "generator/mapfiles/map_load.h"

#include "generator/mapfiles/map_files.h"
#include "generator/model/bmp_file.h"
#include "generator/model/clock.h"
#include "generator/model/number_format.h"
#include "generator/model/reporter.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace varnock {

namespace {

// The first file is this long or shorter when there is no map to speak of.
constexpr std::size_t kNoMapLength = 9;

MapLoadResult fail(MapLoadOutcome outcome, Reporter& reporter, const std::string& message) {
    reporter.status(message);
    MapLoadResult r;
    r.outcome = outcome;
    return r;
}

std::string_view view(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

MapLoadResult damaged(Reporter& reporter, const std::filesystem::path& path) {
    return fail(MapLoadOutcome::Damaged, reporter,
                "  Map file missing or damaged: " + path.string() + " - the map was not loaded.");
}

// The length of the first file tells the capacity the map was saved with; a map of another
// capacity would be read with every array shifted against the others.
std::optional<MapLoadResult> checkCapacity(std::size_t length, int capacity, Reporter& reporter) {
    const std::size_t expected = (static_cast<std::size_t>(capacity) + 1) * kFirstFileEntryBytes;
    if (length == expected)
        return std::nullopt;
    if (length % kFirstFileEntryBytes != 0)
        return std::nullopt; // not a capacity at all: the decoding calls it damaged
    const long long saved = static_cast<long long>(length / kFirstFileEntryBytes) - 1;
    MapLoadResult r =
        fail(MapLoadOutcome::MemoryMismatch, reporter,
             "  Map saved with memory setting " + formatNumberTrimmed(static_cast<double>(saved)) + ", not " +
                 formatNumberTrimmed(capacity) + " - set MEMORY on TOOLS panel to " +
                 formatNumberTrimmed(static_cast<double>(saved)) + " and load again.");
    r.savedMemory = static_cast<int>(saved);
    return r;
}

MapLoadResult readMap(const std::filesystem::path& base, int memory, MapPointStore& store,
                      Reporter& reporter) {
    reporter.print("  Loading map....");
    const int capacity = std::max(memory, 0);
    // Every file is read and checked before the store changes: the set goes in whole or not at all.
    std::vector<std::vector<std::uint8_t>> contents;
    try {
        for (const MapFile& file : mapFiles()) {
            const std::filesystem::path path = mapFilePath(base, file.suffix);
            reporter.print("     Loading " + path.string());
            // A missing file reads as no bytes at all.
            std::vector<std::uint8_t> bytes = readFileBytes(path);
            if (contents.empty()) {
                if (bytes.size() <= kNoMapLength)
                    return fail(MapLoadOutcome::FileNotFound, reporter, "  File not found.");
                if (auto refused = checkCapacity(bytes.size(), capacity, reporter))
                    return *refused;
            }
            if (!file.check(view(bytes), capacity))
                return damaged(reporter, path);
            contents.push_back(std::move(bytes));
            reporter.pumpEvents();
        }
        // A changed memory setting takes effect with the map, as it would with a read-in.
        if (store.capacity() != capacity)
            store = MapPointStore(capacity);
    } catch (const std::bad_alloc&) {
        return fail(MapLoadOutcome::Damaged, reporter,
                    "  Map not loaded: this machine has not the memory to read it beside the store.");
    }
    for (std::size_t k = 0; k < contents.size(); ++k)
        mapFiles()[k].decode(view(contents[k]), store);
    if (store.selectedPoint > store.lastIndex)
        store.selectedPoint = 0;
    return {};
}

void reportLoadTime(Reporter& reporter, Clock& clock, float started) {
    const float elapsed = static_cast<float>(clock.secondsSinceMidnight()) - started;
    reporter.status(" Load time: " + formatNumberTrimmed(Int(100.0 * elapsed) / 100) + " seconds");
}

} // namespace

MapLoadResult quickLoadMap(const std::filesystem::path& base, int memory, MapPointStore& store,
                           Reporter& reporter, Clock& clock) {
    const float started = static_cast<float>(clock.secondsSinceMidnight());
    const MapLoadResult r = readMap(base, memory, store, reporter);
    if (r.succeeded())
        reportLoadTime(reporter, clock, started);
    return r;
}

MapLoadResult loadMap(const std::filesystem::path& base, int memory, MapPointStore& store,
                      const LineTypeTable& table, const LineType& current,
                      const PostProcessingOptions& options, Reporter& reporter, Clock& clock) {
    const float started = static_cast<float>(clock.secondsSinceMidnight());
    MapLoadResult r = readMap(base, memory, store, reporter);
    if (!r.succeeded())
        return r;
    if (!repeatReadInPostProcessing(store, table, current, options, reporter)) {
        r.outcome = MapLoadOutcome::StageFailed;
        return r;
    }
    reportLoadTime(reporter, clock, started);
    return r;
}

} // namespace varnock
