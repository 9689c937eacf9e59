#pragma once

#include "generator/model/large_arrays.h"
#include "generator/model/lod8_cell_list.h"
#include "generator/model/optional_values.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace varnock {

struct PaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const PaletteEntry&) const = default;
};

// The six values a map file keeps beside the arrays.
struct StoreVariables {
    std::int32_t lastIndex = 0;      // N
    std::int32_t readInCount = 0;    // N right after read-in; fill points lie above it
    std::int32_t lod8CellCount = 0;  // count of the LOD8 cell list
    std::uint8_t noVtpColour = 251;
    std::uint8_t stopPointColour = 252;
    std::int32_t vtpPointCount = 0;
};

// The map point store: parallel arrays indexed 0 to C, C being the memory setting. Entries 1 to
// N (`lastIndex`) are runs of point entries, each run ended by a separator entry (`n8x` = -1);
// entry 0 is a placeholder that reads as a separator. The arrays are public and plain so that
// read-in, the LOD13 analysis, the writers and the map files can index them directly; every
// index from 0 to capacity() is valid in every array.
class MapPointStore {
public:
    static constexpr std::int16_t kSeparatorMark = -1;

    explicit MapPointStore(int capacity = 100000) { reallocate(capacity); }

    int capacity() const { return capacity_; }

    // The bytes one entry takes across all the arrays.
    static std::uint64_t entryBytes();

    // Gives every array the indexes 0 to c. Discards the contents, even when c is unchanged;
    // callers that must keep the store on an unchanged setting compare first. A negative c is
    // taken as 0 so that entry 0 always exists. Throws std::bad_alloc, leaving the store as it
    // was, when the arrays would need more memory than the system reports available: the system
    // would grant such a request and then end the program as the arrays are filled.
    void reallocate(int c);

    // The memory setting as read-in applies it: reallocates (and so discards everything) only
    // when c differs from the current capacity. Returns whether it did.
    bool applyMemorySetting(int c);

    // Whether i is an index of the arrays.
    bool holds(int i) const { return i >= 0 && i <= capacity_; }
    bool isSeparator(int i) const { return n8x[static_cast<std::size_t>(i)] == kSeparatorMark; }

    // Entry 0: longitude 11000, latitude 10, in the separator form.
    void setPlaceholder();

    // Fills n8x ... py of entry i from its longitude and latitude: the grid cells for a point, the
    // separator form for an entry whose longitude is above 1000 (n8x -1, n8y the longitude value,
    // n13x the latitude value, n13y -1, x13 and y13 255; px and py stay as they are).
    void computeCells(int i);

    // Write a whole entry at index i (other fields cleared, cells computed) without touching N,
    // for the tracers, which store a candidate at the next free index and advance only when
    // they keep it. They return false, writing nothing, when i is not an index of the arrays.
    bool storePointAt(int i, double lon, double lat, std::int16_t pointType);
    // The same with the cells left cleared (a point, not a separator), for read-in's tracers:
    // smoothing moves the points afterwards and every cell is computed again then, so computing
    // them here only cost time. Whoever stores this way computes the cells before anything reads
    // them.
    bool storePointWithoutCellsAt(int i, double lon, double lat, std::int16_t pointType);
    // `lonValue` is 11000 + elevation for an LWM polygon, 11000 for a VTP line; the latitude and
    // `type` take the colour index.
    bool storeSeparatorAt(int i, double lonValue, std::int16_t colour);

    // The same at N + 1, advancing N. They return false, writing nothing, when N already is the
    // last index of the arrays; callers then show the memory message.
    bool appendPoint(double lon, double lat, std::int16_t pointType);
    bool appendSeparator(double lonValue, std::int16_t colour);

    // Resets every field of entry i to the freshly allocated state (zeros, empty optionals).
    void clearEntry(int i);
    // Copies every field of entry `from` onto entry `to`.
    void copyEntry(int from, int to);
    // Calls f on each of the arrays below in turn, for work done the same way on every one.
    template <class F>
    void forEachArray(F&& f) {
        f(longitude);
        f(latitude);
        f(n8x);
        f(n8y);
        f(n13x);
        f(n13y);
        f(x13);
        f(y13);
        f(grp13);
        f(px);
        f(py);
        f(fill_right);
        f(type);
        f(tag);
    }
    // Read-in starts with a cleared `type` array even when the store is kept.
    void clearTypes();

    StoreVariables variables() const;
    // Takes the counts back from a map file. Refuses (returns false, changing nothing) values
    // that would make later loops run past the arrays.
    bool restoreVariables(const StoreVariables& v);

    // The arrays, named as in the map files.
    LargeArray<double> longitude;
    LargeArray<double> latitude;
    LargeArray<std::int16_t> n8x;
    LargeArray<std::int16_t> n8y;
    LargeArray<std::int16_t> n13x;
    LargeArray<std::int16_t> n13y;
    LargeArray<std::uint8_t> x13;
    LargeArray<std::uint8_t> y13;
    LargeArray<std::int32_t> grp13;
    LargeArray<std::int16_t> px;
    LargeArray<std::int16_t> py;
    OptionalValues fill_right;
    LargeArray<std::int16_t> type;
    OptionalValues tag;

    int lastIndex = 0;   // N: entries 1 to N are meaningful
    int readInCount = 0; // N right after read-in
    int vtpPointCount = 0;
    // The first entry of the fill squares FILL added since the last read-in or map load, 0 when
    // none did: a second FILL replaces them instead of adding them again. A quick-loaded map does
    // not say where its squares begin, so this starts at 0 after one.
    int fillStart = 0;
    // The outlines read-in could not close (each ended at a fatal line break), by their number
    // among the traces in store order (1 for the first separator after the placeholder), in
    // increasing order. The analysis does not join the two ends of such an outline across the
    // map. A map file does not keep it: empty after a load.
    std::vector<int> openOutlines;

    Lod8CellList n8;
    std::array<PaletteEntry, 256> palette{};

    int selectedPoint = 0; // the main window's INDEX box
    int polygonStart = 0;  // separator entry that begins the selected point's polygon, 0 if none

private:
    int capacity_ = 0;
};

// The memory the system reports as available to a new allocation, in bytes (MemAvailable), or
// nothing when it does not say.
std::optional<std::uint64_t> availableMemoryBytes();

} // namespace varnock
