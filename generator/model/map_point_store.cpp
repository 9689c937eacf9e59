/*
 * Implements the map point store: sizing every parallel array from the memory setting, writing
 * single entries as points or separators, and carrying the counts to and from map files.
 * reallocate() is the one place the arrays are made; it checks the system's available memory
 * first, then zeroes every array, resets every count and ends with the placeholder at entry 0. The
 * store and append methods go through clearEntry() before writing, so an entry never keeps fields
 * from what stood there before.
 */
#include "generator/model/map_point_store.h"

#include "generator/model/large_arrays.h"
#include "generator/model/number_format.h"
#include "generator/model/terrain_grid.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <new>
#include <sstream>
#include <string>

namespace varnock {

namespace {

// Separator entries carry 11000 + elevation and a colour index in 16-bit fields; a value out of
// range is held at the nearest end instead of wrapping into something that means else.
std::int16_t toInt16(double v) {
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    // E.g. a value of 40000 is held at 32767 rather than wrapping to a negative number.
    return static_cast<std::int16_t>(std::clamp(R(v), lo, hi));
}

std::size_t at(int i) { return static_cast<std::size_t>(i); }

} // namespace

std::optional<std::uint64_t> availableMemoryBytes() {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t kilobytes = 0;
        // Each line reads as a name and a number: "MemAvailable: 8000000 kB" gives 8000000 * 1024
        // bytes. Lines whose second field is not a number fail the extraction and are passed over.
        if (fields >> key >> kilobytes && key == "MemAvailable:")
            return kilobytes * 1024;
    }
    // Also the result when /proc/meminfo cannot be opened; reallocate() then skips its check.
    return std::nullopt;
}

std::uint64_t MapPointStore::entryBytes() {
    // Sums to 54 bytes: two doubles, the int16 n8x, n8y, n13x, n13y, px and py, the bytes x13 and
    // y13, the int32 grp13, the int16 type, and a double plus a byte for each of fill_right and
    // tag.
    return 2 * sizeof(double) + 6 * sizeof(std::int16_t) + 2 * sizeof(std::uint8_t) + sizeof(std::int32_t) +
           sizeof(std::int16_t) + 2 * (sizeof(double) + sizeof(std::uint8_t));
}

void MapPointStore::reallocate(int c) {
    const std::size_t n = at(std::max(c, 0)) + 1;
    const std::optional<std::uint64_t> available = availableMemoryBytes();
    // The check comes before any member changes, which leaves the store intact when the exception
    // is thrown.
    if (available && n * entryBytes() > *available)
        throw std::bad_alloc();
    capacity_ = std::max(c, 0);
    // Fresh arrays: a reallocation never keeps old contents, and the entries a read-in never
    // reaches take no memory.
    zeroedArray(longitude, n);
    zeroedArray(latitude, n);
    zeroedArray(n8x, n);
    zeroedArray(n8y, n);
    zeroedArray(n13x, n);
    zeroedArray(n13y, n);
    zeroedArray(x13, n);
    zeroedArray(y13, n);
    zeroedArray(grp13, n);
    zeroedArray(px, n);
    zeroedArray(py, n);
    fill_right.assignEmpty(n);
    zeroedArray(type, n);
    tag.assignEmpty(n);
    // Every count and selection returns to its empty value, since none of them describes the fresh
    // arrays.
    lastIndex = 0;
    readInCount = 0;
    vtpPointCount = 0;
    fillStart = 0;
    openOutlines.clear();
    n8.clear();
    selectedPoint = 0;
    polygonStart = 0;
    // Done last, once the arrays exist and are zeroed, so entry 0 reads as a separator.
    setPlaceholder();
}

bool MapPointStore::applyMemorySetting(int c) {
    if (std::max(c, 0) == capacity_)
        return false;
    reallocate(c);
    return true;
}

void MapPointStore::setPlaceholder() {
    longitude[0] = 11000;
    latitude[0] = 10;
    computeCells(0);
}

void MapPointStore::computeCells(int i) {
    const std::size_t k = at(i);
    // Separator values start at 11000, far above any longitude in degrees, so this one comparison
    // tells the two forms apart.
    if (longitude[k] > 1000) {
        n8x[k] = kSeparatorMark;
        n8y[k] = toInt16(longitude[k]);
        n13x[k] = toInt16(latitude[k]);
        n13y[k] = -1;
        x13[k] = 255;
        y13[k] = 255;
        return;
    }
    const CellPosition c = cellsAt(longitude[k], latitude[k]);
    n8x[k] = c.n8x;
    n8y[k] = c.n8y;
    n13x[k] = c.n13x;
    n13y[k] = c.n13y;
    x13[k] = c.x13;
    y13[k] = c.y13;
    px[k] = c.px;
    py[k] = c.py;
}

bool MapPointStore::storePointAt(int i, double lon, double lat, std::int16_t pointType) {
    if (!storePointWithoutCellsAt(i, lon, lat, pointType))
        return false;
    computeCells(i);
    return true;
}

bool MapPointStore::storePointWithoutCellsAt(int i, double lon, double lat, std::int16_t pointType) {
    if (!holds(i))
        return false;
    // Clearing first drops fields that an earlier candidate at this index left behind, such as
    // tag.
    clearEntry(i);
    longitude[at(i)] = lon;
    latitude[at(i)] = lat;
    type[at(i)] = pointType;
    return true;
}

bool MapPointStore::storeSeparatorAt(int i, double lonValue, std::int16_t colour) {
    if (!holds(i))
        return false;
    clearEntry(i);
    longitude[at(i)] = lonValue;
    // The colour also goes into latitude, so computeCells() copies it into n13x; fill_right gets a
    // present 0.0 instead of staying empty.
    latitude[at(i)] = colour;
    type[at(i)] = colour;
    fill_right[at(i)] = 0.0;
    computeCells(i);
    return true;
}

bool MapPointStore::appendPoint(double lon, double lat, std::int16_t pointType) {
    if (!storePointAt(lastIndex + 1, lon, lat, pointType))
        return false;
    ++lastIndex;
    return true;
}

bool MapPointStore::appendSeparator(double lonValue, std::int16_t colour) {
    if (!storeSeparatorAt(lastIndex + 1, lonValue, colour))
        return false;
    ++lastIndex;
    return true;
}

void MapPointStore::clearEntry(int i) {
    const std::size_t k = at(i);
    longitude[k] = 0;
    latitude[k] = 0;
    n8x[k] = 0;
    n8y[k] = 0;
    n13x[k] = 0;
    n13y[k] = 0;
    x13[k] = 0;
    y13[k] = 0;
    grp13[k] = 0;
    px[k] = 0;
    py[k] = 0;
    fill_right[k].reset();
    type[k] = 0;
    tag[k].reset();
}

void MapPointStore::copyEntry(int from, int to) {
    forEachArray([f = at(from), t = at(to)](auto& array) { array[t] = array[f]; });
}

void MapPointStore::clearTypes() { std::fill(type.begin(), type.end(), 0); }

StoreVariables MapPointStore::variables() const {
    StoreVariables v;
    v.lastIndex = lastIndex;
    v.readInCount = readInCount;
    v.lod8CellCount = n8.count();
    v.vtpPointCount = vtpPointCount;
    return v;
}

bool MapPointStore::restoreVariables(const StoreVariables& v) {
    if (v.lastIndex < 0 || v.lastIndex > capacity_ || v.readInCount < 0 || v.readInCount > capacity_)
        return false;
    lastIndex = v.lastIndex;
    readInCount = v.readInCount;
    vtpPointCount = v.vtpPointCount;
    fillStart = 0;
    openOutlines.clear();
    return true;
}

} // namespace varnock
