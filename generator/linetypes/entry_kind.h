#pragma once

#include "generator/linetypes/line_type_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace varnock {

class MapPointStore;

// The kind of an entry of the map point store: a line target, or a number for entries that have
// no line type of their own.
struct EntryKind {
    LineTarget target = LineTarget::Other;
    std::optional<int> number;

    bool operator==(LineTarget t) const { return !number && target == t; }
};

// Kind of entry i, given its type: 2 past the read-in count (fill points, when a read-in has
// happened), Both for the no-VTP index, 0 for types outside 0 to 255, else the target field of
// the type's record (current.target when no comma ends that field). Changes nothing.
EntryKind kindOf(const LineTypeTable& table, int i, int readInCount, int type, const LineType& current);

// The type that decides the kind of entry i of the store: its own, except for a node point (253)
// or a no-VTP point (251) in a line or outline, which belongs to the line it lies on and takes the
// colour of that line's separator. A road's node point is no water, whatever record was last read.
int kindTypeOf(const MapPointStore& store, int i);

// The same for entry i of the store, with the type kindTypeOf gives and the store's read-in count; entries
// outside the store have the number 0.
EntryKind kindOfEntry(const LineTypeTable& table, const MapPointStore& store, int i, const LineType& current);

} // namespace varnock
