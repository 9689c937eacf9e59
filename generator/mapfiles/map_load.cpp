#include "generator/mapfiles/map_load.h"

#include "generator/mapfiles/map_files.h"
#include "generator/model/clock.h"
#include "generator/model/number_format.h"
#include "generator/model/reporter.h"
#include "generator/model/whole_file.h"

#include <array>
#include <new>
#include <optional>
#include <string>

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

// Moves what a map holds from the freshly read store into the live one.
void takeMap(MapPointStore& from, MapPointStore& into) {
    into.n8x = std::move(from.n8x);
    into.n8y = std::move(from.n8y);
    into.n13x = std::move(from.n13x);
    into.n13y = std::move(from.n13y);
    into.x13 = std::move(from.x13);
    into.y13 = std::move(from.y13);
    into.grp13 = std::move(from.grp13);
    into.px = std::move(from.px);
    into.py = std::move(from.py);
    into.fill_right = std::move(from.fill_right);
    into.type = std::move(from.type);
    into.tag = std::move(from.tag);
    into.palette = from.palette;
    into.n8 = from.n8;
    into.lastIndex = from.lastIndex;
    into.readInCount = from.readInCount;
    into.vtpPointCount = from.vtpPointCount;
    if (into.selectedPoint > into.lastIndex)
        into.selectedPoint = 0;
}

MapLoadResult readMap(const std::filesystem::path& base, MapPointStore& store, Reporter& reporter) {
    reporter.print("  Loading map....");
    try {
        std::optional<MapPointStore> loaded;
        for (const MapFile& file : mapFiles()) {
            const std::filesystem::path path = mapFilePath(base, file.suffix);
            reporter.print("     Loading " + path.string());
            const std::optional<std::string> bytes = readWholeFile(path);
            if (!loaded) {
                if (!bytes || bytes->size() <= kNoMapLength)
                    return fail(MapLoadOutcome::FileNotFound, reporter, "  File not found.");
                if (auto refused = checkCapacity(bytes->size(), store.capacity(), reporter))
                    return *refused;
                loaded.emplace(store.capacity());
            }
            if (!bytes || !file.decode(*bytes, *loaded))
                return damaged(reporter, path);
            reporter.pumpEvents();
        }
        takeMap(*loaded, store);
    } catch (const std::bad_alloc&) {
        return fail(MapLoadOutcome::Damaged, reporter,
                    "  Map not loaded: this machine has not the memory to read it beside the store.");
    }
    return {};
}

void reportLoadTime(Reporter& reporter, Clock& clock, float started) {
    const float elapsed = static_cast<float>(clock.secondsSinceMidnight()) - started;
    reporter.status(" Load time: " + formatNumberTrimmed(Int(100.0 * elapsed) / 100) + " seconds");
}

} // namespace

MapLoadResult quickLoadMap(const std::filesystem::path& base, MapPointStore& store, Reporter& reporter,
                           Clock& clock) {
    const float started = static_cast<float>(clock.secondsSinceMidnight());
    const MapLoadResult r = readMap(base, store, reporter);
    if (r.succeeded())
        reportLoadTime(reporter, clock, started);
    return r;
}

MapLoadResult loadMap(const std::filesystem::path& base, MapPointStore& store, const LineTypeTable& table,
                      const LineType& current, const PostProcessingOptions& options, Reporter& reporter,
                      Clock& clock) {
    const float started = static_cast<float>(clock.secondsSinceMidnight());
    MapLoadResult r = readMap(base, store, reporter);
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
