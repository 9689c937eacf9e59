/*
 * Checks how entries map to kinds: direct calls to kindOf, then kindOfEntry reading type and
 * read-in count from a store, then node and no-VTP points taking the kind of the line they lie on.
 */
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
    // Each case gives index, read-in count and type; the target is checked only when no number is
    // expected, since equality with a target is false once a number is set.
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
    // A number hides the target: Other with the number 2 does not equal Other.
    EXPECT_FALSE((EntryKind{LineTarget::Other, 2} == LineTarget::Other));
}

TEST(KindOfEntry, TakesTypeAndReadInCountFromTheStore) {
    LineTypeTable table;
    table.records[5] = "1045, water, vtp, 1, 1, 1, 1, 1, 1, x";
    MapPointStore store(10);
    store.type[3] = 5;
    // 300 is above 255, so entry 4 gets the number 0.
    store.type[4] = 300;
    store.readInCount = 8;
    LineType current;
    EXPECT_TRUE(kindOfEntry(table, store, 3, current) == LineTarget::Vtp);
    EXPECT_EQ(kindOfEntry(table, store, 4, current).number, 0);
    EXPECT_EQ(kindOfEntry(table, store, 9, current).number, 2);
    // 50 lies outside a store of 10 but past the read-in count of 8, and the fill test comes
    // first, so the number is 2.
    EXPECT_EQ(kindOfEntry(table, store, 50, current).number, 2);
    store.readInCount = 0;
    EXPECT_EQ(kindOfEntry(table, store, 50, current).number, 0);
    EXPECT_EQ(kindOfEntry(table, store, -1, current).number, 0);
}

TEST(KindOfEntry, NodeAndNoVtpPointsTakeTheKindOfTheLineTheyLieOn) {
    LineTypeTable table;
    table.records[5] = "1158, land, vtp, 1, 1, 1, 1, 1, 1, road";
    table.records[6] = "1062, water, lwm, 1, 1, 1, 1, 1, 1, lake";
    MapPointStore store(20);
    // A road with a node point and a no-VTP section, a lake with a node point, a no-VTP outline.
    const int types[] = {5, 253, 251, 5, -1, 6, 253, 6, -2, 251, 251, -3};
    const int colours[] = {5, 6, 251};
    int colour = 0;
    for (int k = 0; k < 12; ++k) {
        const int i = k + 1;
        if (types[k] < 0)
            store.storeSeparatorAt(i, 11000, static_cast<std::int16_t>(colours[colour++]));
        else
            store.storePointAt(i, 1.0, 50.0, static_cast<std::int16_t>(types[k]));
    }
    store.lastIndex = 12;
    // The last record read was a water one: that must not make a road's node point water.
    LineType current;
    current.setTarget("lwm");
    // Entry 3 is a no-VTP point inside the road, so it reads as Vtp from record 5, while 10 and 11
    // close on colour 251 and read as Both.
    const struct {
        int i;
        LineTarget target;
    } cases[] = {
        {2, LineTarget::Vtp}, {3, LineTarget::Vtp}, {1, LineTarget::Vtp},
        {7, LineTarget::Lwm}, {10, LineTarget::Both}, {11, LineTarget::Both},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(kindOfEntry(table, store, c.i, current) == c.target) << c.i;
    }
    EXPECT_EQ(kindTypeOf(store, 2), 5);
    EXPECT_EQ(kindTypeOf(store, 7), 6);
}

} // namespace
} // namespace varnock
