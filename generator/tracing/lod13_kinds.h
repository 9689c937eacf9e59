#pragma once

#include "generator/linetypes/entry_kind.h"
#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/map_point_store.h"

#include <array>
#include <cstdint>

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
        const int type = kindTypeOf(store, i);
        if ((readInCount > 0 && i > readInCount) || type == kNoVtpIndex || type < 0 || type > 255)
            return kindOf(table, i, readInCount, type, current);
        // The passes ask for every entry, and entries of one colour share their record: its target
        // field is read once per colour instead of splitting the record text every time.
        std::uint8_t& known = targets_[static_cast<std::size_t>(type)];
        if (known == kUnknown) {
            const RecordFields f = splitRecord(table.records[static_cast<std::size_t>(type)]);
            known = f.field(3) ? static_cast<std::uint8_t>(parseLineTarget(*f.field(3))) : kCurrent;
        }
        return {known == kCurrent ? current.target : static_cast<LineTarget>(known), std::nullopt};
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

    // Per colour: the record's target, or that the record leaves it to the current line type. The
    // table does not change while a context is in use. Public only so that the context stays an
    // aggregate; nothing outside `of` touches it.
    static constexpr std::uint8_t kUnknown = 255;
    static constexpr std::uint8_t kCurrent = 254;
    mutable std::array<std::uint8_t, 256> targets_ = filled();
    static constexpr std::array<std::uint8_t, 256> filled() {
        std::array<std::uint8_t, 256> a{};
        a.fill(kUnknown);
        return a;
    }
};

} // namespace varnock
