#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/mapfiles/load_post_processing.h"
#include "generator/model/map_point_store.h"

#include <filesystem>

namespace varnock {

class Clock;
class Reporter;

enum class MapLoadOutcome {
    Loaded,
    FileNotFound,   // "  File not found.": no first file, or one of 9 bytes or less
    MemoryMismatch, // saved with another MEMORY setting
    Damaged,        // a file of the set is missing, short or malformed
    StageFailed,    // LOAD: the post-processing stopped with its own message (the memory message)
};

struct MapLoadResult {
    MapLoadOutcome outcome = MapLoadOutcome::Loaded;
    int savedMemory = 0; // MemoryMismatch: the MEMORY setting the map was saved with

    bool succeeded() const { return outcome == MapLoadOutcome::Loaded; }
};

// MAPS "QUICK LOAD": reads the map files {base}{suffix} into the store as they were saved. Every
// file is read and checked first; only a complete set saved with the given MEMORY setting goes
// in, so a refused map leaves the store as it was. The store takes that setting as its capacity
// (discarding its contents when it changes, as read-in does) and gets the set's arrays, palette,
// LOD8 cell list and counts. Longitude and latitude are not part of a map: they stay as they are,
// or zero after a change of capacity. Ends with " Load time: " and the seconds on the status line.
MapLoadResult quickLoadMap(const std::filesystem::path& base, int memory, MapPointStore& store,
                           Reporter& reporter, Clock& clock);

// MAPS "LOAD": the same, then the post-processing of read-in run again on the loaded store.
MapLoadResult loadMap(const std::filesystem::path& base, int memory, MapPointStore& store,
                      const LineTypeTable& table, const LineType& current,
                      const PostProcessingOptions& options, Reporter& reporter, Clock& clock);

} // namespace varnock
