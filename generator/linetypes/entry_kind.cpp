/*
 * Decides the kind of a map point store entry: kindOfEntry handles fill points and indices outside
 * the store, kindTypeOf picks the type that counts, and kindOf maps that type to a target or a
 * number.
 */
#include "generator/linetypes/entry_kind.h"

#include "generator/model/map_point_store.h"

namespace varnock {

EntryKind kindOf(const LineTypeTable& table, int i, int readInCount, int type, const LineType& current) {
    if (readInCount > 0 && i > readInCount)
        return {LineTarget::Other, 2};
    if (type == kNoVtpIndex)
        return {LineTarget::Both, std::nullopt};
    if (type < 0 || type > 255)
        return {LineTarget::Other, 0};
    const RecordFields f = splitRecord(table.records[type]);
    return {f.field(3) ? parseLineTarget(*f.field(3)) : current.target, std::nullopt};
}

int kindTypeOf(const MapPointStore& store, int i) {
    const int type = store.type[static_cast<std::size_t>(i)];
    if (type != kNodeIndex && type != kNoVtpIndex)
        return type;
    // A node or no-VTP point takes the type held by the first separator at or after it, within the
    // store and lastIndex; a separator at i itself keeps its own type.
    for (int k = i; k <= store.lastIndex && store.holds(k); ++k) {
        if (store.isSeparator(k))
            return k == i ? type : store.type[static_cast<std::size_t>(k)];
    }
    return type;
}

EntryKind kindOfEntry(const LineTypeTable& table, const MapPointStore& store, int i,
                      const LineType& current) {
    // Repeated before holds, so an index past both the read-in count and the store, as 50 with a
    // count of 8, gets 2 rather than 0.
    if (store.readInCount > 0 && i > store.readInCount)
        return {LineTarget::Other, 2};
    if (!store.holds(i))
        return {LineTarget::Other, 0};
    return kindOf(table, i, store.readInCount, kindTypeOf(store, i), current);
}

} // namespace varnock
