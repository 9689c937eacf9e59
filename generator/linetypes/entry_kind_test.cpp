#include "generator/linetypes/entry_kind.h"

#include "generator/model/map_point_store.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(KindOf, NumbersForEntriesWithoutALineType) {
    LineTypeTable table;
    table.records[5] = "1045, water, area, 1, 1, 1, 1, 1, 1, x";
    table.records[251] = "1045, water, vtp, 1, 1, 1, 1, 1, 1, x";
    LineType current;
    current.setTarget("lwm");
    struct Case {
        int i, readIn, type;
        std::optional<int> number;
        LineTarget target;
    } cases[] = {
        {11, 10, 5, 2, LineTarget::Other},          // a fill point
        {11, 0, 5, std::nullopt, LineTarget::Area}, // no read-in yet: no fill points either
        {10, 10, 5, std::nullopt, LineTarget::Area},
        {3, 10, 251, std::nullopt, LineTarget::Both}, // the no-VTP index whatever its record says
        {3, 10, -1, 0, LineTarget::Other},
        {3, 10, 256, 0, LineTarget::Other},
        {3, 10, 6, std::nullopt, LineTarget::Lwm}, // empty record: nothing ends field 3
    };
    for (const auto& c : cases) {
        const EntryKind kind = kindOf(table, c.i, c.readIn, c.type, current);
        EXPECT_EQ(kind.number, c.number) << c.i << " " << c.type;
        if (!c.number) {
            EXPECT_TRUE(kind == c.target) << int(kind.target);
        }
    }
    EXPECT_FALSE((EntryKind{LineTarget::Other, 2} == LineTarget::Other));
}

TEST(KindOfEntry, TakesTypeAndReadInCountFromTheStore) {
    LineTypeTable table;
    table.records[5] = "1045, water, vtp, 1, 1, 1, 1, 1, 1, x";
    MapPointStore store(10);
    store.type[3] = 5;
    store.type[4] = 300;
    store.readInCount = 8;
    LineType current;
    EXPECT_TRUE(kindOfEntry(table, store, 3, current) == LineTarget::Vtp);
    EXPECT_EQ(kindOfEntry(table, store, 4, current).number, 0);
    EXPECT_EQ(kindOfEntry(table, store, 9, current).number, 2);
    EXPECT_EQ(kindOfEntry(table, store, 50, current).number, 2);
    store.readInCount = 0;
    EXPECT_EQ(kindOfEntry(table, store, 50, current).number, 0);
    EXPECT_EQ(kindOfEntry(table, store, -1, current).number, 0);
}

} // namespace
} // namespace varnock
