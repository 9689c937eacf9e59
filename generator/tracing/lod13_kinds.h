#pragma once

#include "generator/linetypes/entry_kind.h"
#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/map_point_store.h"

namespace varnock {

// What the LOD13 passes need to tell an entry's kind: the table, the current line type (a record
// whose target field no comma ends answers with its target), and the read-in count that marks
// fill points. The analysis itself passes 0: it runs on a freshly traced store that holds no
// fill points yet, whatever count an earlier read-in left behind.
struct KindContext {
    const LineTypeTable& table;
    const LineType& current;
    int readInCount = 0;

    EntryKind of(const MapPointStore& store, int i) const {
        if (!store.holds(i))
            return {LineTarget::Other, 0};
        return kindOf(table, i, readInCount, kindTypeOf(store, i), current);
    }
    // Lines and filled areas have no place in the land/water mask.
    bool isLineOrArea(const MapPointStore& store, int i) const {
        const EntryKind k = of(store, i);
        return k == LineTarget::Vtp || k == LineTarget::Area;
    }
    bool isLwmOrBoth(const MapPointStore& store, int i) const {
        const EntryKind k = of(store, i);
        return k == LineTarget::Lwm || k == LineTarget::Both;
    }
    bool isFillPoint(int i) const { return readInCount > 0 && i > readInCount; }
};

} // namespace varnock
