/*
 * Links polygons in a MapPointStore to per-polygon records in table rows 256 to 300.
 * markPolygonStarts stores a record's row in x13/y13 of the start entry it names, and
 * polygonStartOf and polygonRecordRow read it back. lineTypeRow and writeRecordIntoTable use that
 * result to choose between the polygon's row and the entry's colour index. nextPolygon walks the
 * same separator runs forward.
 */
#include "generator/linetypes/polygon_records.h"

#include "generator/model/map_point_store.h"
#include "generator/model/number_format.h"

#include <algorithm>

namespace varnock {

namespace {

// Callers check holds or the table range first; this only changes the sign type for indexing.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

int polygonStartOf(const MapPointStore& store, int i) {
    if (!store.holds(i))
        return 0;
    int j = i;
    // Walk back to the nearest separator at or before i. In the test store, i=9 stops at 7.
    while (j > 0 && !store.isSeparator(j))
        --j;
    if (!store.isSeparator(j))
        return 0;
    // Then walk back over the run to its first entry: from 7 to 6, so entry 9's start is 6.
    while (j > 0 && store.isSeparator(j - 1))
        --j;
    return j;
}

std::optional<int> polygonRecordRow(const MapPointStore& store, int s) {
    if (!store.holds(s))
        return std::nullopt;
    const int x = store.x13[at(s)];
    const int y = store.y13[at(s)];
    // 0/0 marks no record. 255/255 gives 65535 and fails the range test below.
    if (x == 0 && y == 0)
        return std::nullopt;
    // For example, x13 1 and y13 1 give 257, while 1 and 45 give 301, which is past the table.
    const int row = x * 256 + y;
    if (row < LineTypeTable::kFirstPolygonRow || row >= LineTypeTable::kRows)
        return std::nullopt;
    return row;
}

int lineTypeRow(const MapPointStore& store, int i) {
    if (!store.holds(i))
        return 0;
    if (const auto row = polygonRecordRow(store, polygonStartOf(store, i)))
        return *row;
    return store.type[at(i)];
}

void markPolygonStarts(const LineTypeTable& table, MapPointStore& store) {
    const auto empty = [&](int k) { return isEmptyRecord(table.records[at(k)]); };
    // The pass ends after three empty rows in a row. k+2 reaches at most 290, inside the table.
    for (int k = LineTypeTable::kFirstPolygonRow; k <= 288; ++k) {
        if (empty(k)) {
            if (empty(k + 1) && empty(k + 2))
                return;
            continue;
        }
        const auto s = polygonRecordStart(table.records[at(k)]);
        if (!s || !store.holds(*s))
            continue;
        // For rows 256 to 288 the high byte is always 1; row 259 stores 1 and 3.
        store.x13[at(*s)] = static_cast<std::uint8_t>(k / 256);
        store.y13[at(*s)] = static_cast<std::uint8_t>(k % 256);
    }
}

std::optional<int> writeRecordIntoTable(LineTypeTable& table, const MapPointStore& store,
                                        const RecordDestination& destination, std::string_view record) {
    if (destination.editorMode) {
        const int row = destination.editorColour;
        if (row < 1 || row > 255)
            return std::nullopt;
        table.records[at(row)] = record;
        return row;
    }
    const int p = destination.point;
    if (!store.holds(p))
        return std::nullopt;
    const int s = polygonStartOf(store, p);
    if (const auto row = polygonRecordRow(store, s)) {
        // formatNumber(6) gives " 6", so the record is stored as " 6:..." and polygonRecordStart
        // can read the start back.
        table.records[at(*row)] = formatNumber(s) + ":" + std::string(record);
        return row;
    }
    if (p < store.readInCount) {
        const int row = store.type[at(p)];
        if (row < 1 || row >= LineTypeTable::kRows)
            return std::nullopt;
        table.records[at(row)] = record;
        return row;
    }
    return std::nullopt;
}

int nextPolygon(const MapPointStore& store, int i) {
    // The smaller of lastIndex and capacity bounds the scan.
    const int last = std::min(store.lastIndex, store.capacity());
    int j = std::max(i, 0);
    while (j <= last && !store.isSeparator(j))
        ++j;
    ++j;
    // Starting from 3 in the test store, the scan stops at separator 6, steps to 7, skips
    // separator 7 and dummy 8, and answers 9.
    while (j <= last && (store.isSeparator(j) || store.x13[at(j)] == 0))
        ++j;
    // Running past last wraps to entry 1.
    return j > last ? 1 : j;
}

} // namespace varnock
