#pragma once

#include "generator/linetypes/line_type_table.h"

#include <optional>
#include <string_view>

namespace varnock {

class MapPointStore;

// A single polygon can carry its own record in rows 256 to 300. The polygon start (the first
// entry of the separator run before the polygon) then holds the row in x13 (high byte) and y13
// (low byte), and the record row names that start entry before a ":".

// The first entry of the separator run that begins entry i's polygon; 0 when there is none or i
// is outside the store.
int polygonStartOf(const MapPointStore& store, int i);

// The record row polygon start s carries: x13 * 256 + y13 when either is above 0 and the row is
// a polygon row of the table. Separators before the LOD13 analysis hold 255 in both, which names
// no row, so only rows 256 to 300 count.
std::optional<int> polygonRecordRow(const MapPointStore& store, int s);

// The row entry i's line type is read from: its polygon's record row when it has one, else the
// entry's colour index; 0 for an entry outside the store.
int lineTypeRow(const MapPointStore& store, int i);

// After each LOD13 analysis: every polygon record in rows 256 to 288 marks the start entry it
// names. The pass ends at the first empty row followed by two more empty rows. Records whose
// start entry lies outside the store are skipped.
void markPolygonStarts(const LineTypeTable& table, MapPointStore& store);

// Where a record from the panel goes.
struct RecordDestination {
    bool editorMode = false; // the bitmap view is active
    int editorColour = 0;    // the editor's current colour index, 0 when none is chosen
    int point = 0;           // the point in the INDEX box
};

// Writes record into the table: in editor mode to the editor's colour index (1 to 255: row 0
// stays empty, so with no colour chosen nothing is written); else for the point p of the INDEX
// box with polygon start s, to s's polygon record row as s, ":" and the record, or, when s
// carries none and p lies before the read-in count, to type(p). Returns the row written, or
// nothing when no row applies.
std::optional<int> writeRecordIntoTable(LineTypeTable& table, const MapPointStore& store,
                                        const RecordDestination& destination, std::string_view record);

// The entry NEXT POLY selects from entry i: past the next separator, the first entry that is
// neither a separator nor a dummy slot (x13 0); entry 1 once the end of the store is passed.
int nextPolygon(const MapPointStore& store, int i);

} // namespace varnock
