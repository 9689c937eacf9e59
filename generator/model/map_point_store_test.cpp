/*
 * Tests the map point store through its public arrays: sizes and placeholder after construction,
 * the cells and separator form of stored entries, refusals at the array bounds, the
 * keep-or-discard rule of the memory setting and the memory check, entry copying and clearing, and
 * the round trip of the stored counts. Each test builds its own small store, so the capacity + 1
 * sizes stay easy to check.
 */
#include "generator/model/map_point_store.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

std::size_t arraySize(const MapPointStore& s) { return s.longitude.size(); }

// Covers all fourteen arrays, so a size that reallocate() misses shows up by name.
void expectEveryArraySized(const MapPointStore& s, std::size_t n) {
    EXPECT_EQ(s.longitude.size(), n);
    EXPECT_EQ(s.latitude.size(), n);
    EXPECT_EQ(s.n8x.size(), n);
    EXPECT_EQ(s.n8y.size(), n);
    EXPECT_EQ(s.n13x.size(), n);
    EXPECT_EQ(s.n13y.size(), n);
    EXPECT_EQ(s.x13.size(), n);
    EXPECT_EQ(s.y13.size(), n);
    EXPECT_EQ(s.grp13.size(), n);
    EXPECT_EQ(s.px.size(), n);
    EXPECT_EQ(s.py.size(), n);
    EXPECT_EQ(s.fill_right.size(), n);
    EXPECT_EQ(s.type.size(), n);
    EXPECT_EQ(s.tag.size(), n);
}

TEST(MapPointStore, ArraysRunFromZeroToTheMemorySettingWithThePlaceholder) {
    MapPointStore s(50);
    EXPECT_EQ(s.capacity(), 50);
    // Capacity 50 means indexes 0 to 50, so every array holds 51 entries.
    expectEveryArraySized(s, 51);
    EXPECT_EQ(s.lastIndex, 0);
    EXPECT_EQ(s.longitude[0], 11000);
    EXPECT_EQ(s.latitude[0], 10);
    EXPECT_TRUE(s.isSeparator(0));
    // The placeholder's longitude 11000 reaches n8y, and its latitude 10 reaches n13x, through the
    // separator form.
    EXPECT_EQ(s.n8y[0], 11000);
    EXPECT_EQ(s.n13x[0], 10);
    EXPECT_EQ(s.n13y[0], -1);
    EXPECT_EQ(s.x13[0], 255);
    EXPECT_TRUE(s.holds(50));
    EXPECT_FALSE(s.holds(51));
    EXPECT_FALSE(s.holds(-1));
    EXPECT_EQ(MapPointStore().capacity(), 100000);
}

TEST(MapPointStore, AppendedPointsAndSeparatorsCarryTheirCells) {
    MapPointStore s(10);
    ASSERT_TRUE(s.appendPoint(10.25, 45.1, 7));
    ASSERT_TRUE(s.appendPoint(-180.0, 0.0, 7));
    ASSERT_TRUE(s.appendSeparator(11000 + 12, 7));
    EXPECT_EQ(s.lastIndex, 3);

    EXPECT_FALSE(s.isSeparator(1));
    EXPECT_EQ(s.n8x[1], 405);
    EXPECT_EQ(s.n8y[1], 127);
    EXPECT_EQ(s.x13[1], 186);
    EXPECT_EQ(s.px[1], 12987);
    EXPECT_EQ(s.type[1], 7);
    // Column 0 is a point, not a separator.
    EXPECT_FALSE(s.isSeparator(2));
    // Column 0 is the first cell; the separator mark is -1, so a zero n8x never reads as a
    // separator.
    EXPECT_EQ(s.n8x[2], 0);

    EXPECT_TRUE(s.isSeparator(3));
    EXPECT_EQ(s.longitude[3], 11012);
    EXPECT_EQ(s.latitude[3], 7);
    // Elevation 12 gives 11012, which fits n8y unclamped; the colour 7 lands in latitude, n13x and
    // type.
    EXPECT_EQ(s.n8y[3], 11012);
    EXPECT_EQ(s.n13x[3], 7);
    EXPECT_EQ(s.n13y[3], -1);
    EXPECT_EQ(s.x13[3], 255);
    EXPECT_EQ(s.y13[3], 255);
    EXPECT_EQ(s.type[3], 7);
    EXPECT_EQ(s.fill_right[3], 0.0);
}

TEST(MapPointStore, AppendingPastTheLastIndexFailsWithoutWriting) {
    MapPointStore s(2);
    ASSERT_TRUE(s.appendPoint(1, 1, 3));
    ASSERT_TRUE(s.appendSeparator(11000, 3));
    // Capacity 2 leaves indexes 1 and 2 for entries, and both are used; the refused calls neither
    // advance N nor touch type[2].
    EXPECT_FALSE(s.appendPoint(5, 5, 4));
    EXPECT_FALSE(s.appendSeparator(11000, 4));
    EXPECT_EQ(s.lastIndex, 2);
    EXPECT_EQ(arraySize(s), 3u);
    EXPECT_EQ(s.type[2], 3);
}

TEST(MapPointStore, StoringAtAnIndexLeavesTheCountAlone) {
    MapPointStore s(3);
    ASSERT_TRUE(s.storePointAt(1, 10.25, 45.1, 7));
    s.tag[1] = 2.0;
    // A candidate that is not kept is overwritten by the next one at the same index.
    ASSERT_TRUE(s.storePointAt(1, -3.7, -33.9, 8));
    EXPECT_EQ(s.lastIndex, 0);
    EXPECT_EQ(s.n8x[1], 376);
    EXPECT_EQ(s.type[1], 8);
    EXPECT_FALSE(s.tag[1].has_value());
    ASSERT_TRUE(s.storeSeparatorAt(3, 11005, 8));
    EXPECT_TRUE(s.isSeparator(3));
    // Index 3 is the last one capacity 3 allows, so 4 and -1 are the first refused on each side,
    // and entry 0 stays a separator.
    EXPECT_FALSE(s.storePointAt(4, 1, 1, 8));
    EXPECT_FALSE(s.storeSeparatorAt(-1, 11000, 8));
    EXPECT_TRUE(s.isSeparator(0));
}

TEST(MapPointStore, OptionalFieldsTellEmptyFromZero) {
    MapPointStore s(5);
    ASSERT_TRUE(s.appendPoint(1, 1, 3));
    EXPECT_FALSE(s.tag[1].has_value());
    EXPECT_FALSE(s.fill_right[1].has_value());
    // Zero is a present value, unlike the empty state that clearEntry() restores.
    s.tag[1] = 0.0;
    s.fill_right[1] = 0.0;
    EXPECT_TRUE(s.tag[1].has_value());
    EXPECT_EQ(*s.fill_right[1], 0.0);
    s.clearEntry(1);
    EXPECT_FALSE(s.tag[1].has_value());
    EXPECT_FALSE(s.fill_right[1].has_value());
}

TEST(MapPointStore, ChangedMemorySettingDiscardsUnchangedKeeps) {
    MapPointStore s(20);
    ASSERT_TRUE(s.appendPoint(10.25, 45.1, 9));
    s.readInCount = 1;
    s.tag[1] = 4.0;

    // 20 equals the current capacity, so nothing is reallocated and the point, N and tag survive.
    EXPECT_FALSE(s.applyMemorySetting(20));
    EXPECT_EQ(s.lastIndex, 1);
    EXPECT_EQ(s.type[1], 9);
    EXPECT_EQ(s.tag[1], 4.0);

    EXPECT_TRUE(s.applyMemorySetting(30));
    EXPECT_EQ(s.capacity(), 30);
    expectEveryArraySized(s, 31);
    EXPECT_EQ(s.lastIndex, 0);
    EXPECT_EQ(s.readInCount, 0);
    EXPECT_EQ(s.type[1], 0);
    EXPECT_EQ(s.longitude[1], 0);
    EXPECT_FALSE(s.tag[1].has_value());
    EXPECT_TRUE(s.isSeparator(0));

    // reallocate() discards even when the size stays.
    ASSERT_TRUE(s.appendPoint(1, 1, 2));
    s.reallocate(30);
    EXPECT_EQ(s.lastIndex, 0);
    EXPECT_EQ(s.type[1], 0);

    // A negative setting becomes 0: one slot per array, the placeholder, and no room to append.
    s.reallocate(-5);
    EXPECT_EQ(s.capacity(), 0);
    expectEveryArraySized(s, 1);
    EXPECT_FALSE(s.appendPoint(1, 1, 2));
}

TEST(MapPointStore, ASettingBeyondTheAvailableMemoryIsRefusedAndTheStoreKept) {
    const std::optional<std::uint64_t> available = availableMemoryBytes();
    if (!available)
        GTEST_SKIP() << "the system does not report its available memory";
    MapPointStore s(20);
    ASSERT_TRUE(s.appendPoint(10.25, 45.1, 9));
    // Two billion entries take over 130 GB.
    EXPECT_THROW(s.applyMemorySetting(2000000000), std::bad_alloc);
    EXPECT_EQ(s.capacity(), 20);
    expectEveryArraySized(s, 21);
    EXPECT_EQ(s.lastIndex, 1);
    EXPECT_EQ(s.type[1], 9);
}

TEST(MapPointStore, CopyEntryCopiesEveryField) {
    MapPointStore s(5);
    ASSERT_TRUE(s.appendPoint(10.25, 45.1, 9));
    s.grp13[1] = 77;
    s.tag[1] = 3.0;
    s.fill_right[1] = 2.0;
    // Entry 4 lies beyond N; copyEntry() does not look at N and writes it anyway.
    s.copyEntry(1, 4);
    EXPECT_EQ(s.longitude[4], 10.25);
    EXPECT_EQ(s.latitude[4], 45.1);
    EXPECT_EQ(s.n8x[4], s.n8x[1]);
    EXPECT_EQ(s.n8y[4], s.n8y[1]);
    EXPECT_EQ(s.n13x[4], s.n13x[1]);
    EXPECT_EQ(s.n13y[4], s.n13y[1]);
    EXPECT_EQ(s.x13[4], s.x13[1]);
    EXPECT_EQ(s.y13[4], s.y13[1]);
    EXPECT_EQ(s.grp13[4], 77);
    EXPECT_EQ(s.px[4], s.px[1]);
    EXPECT_EQ(s.py[4], s.py[1]);
    EXPECT_EQ(s.fill_right[4], 2.0);
    EXPECT_EQ(s.type[4], 9);
    EXPECT_EQ(s.tag[4], 3.0);
}

TEST(MapPointStore, ClearTypesKeepsTheRest) {
    MapPointStore s(5);
    ASSERT_TRUE(s.appendPoint(10.25, 45.1, 9));
    s.clearTypes();
    EXPECT_EQ(s.type[1], 0);
    EXPECT_EQ(s.lastIndex, 1);
    // The cells computed at append stay; only the type array is zeroed.
    EXPECT_EQ(s.n8x[1], 405);
}

TEST(MapPointStore, VariablesRoundTripAndRefuseCountsBeyondTheArrays) {
    MapPointStore s(100);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(s.appendPoint(10.25, 45.1, 9));
    s.readInCount = 3;
    s.vtpPointCount = 12;
    s.n8.build(s);
    const StoreVariables v = s.variables();
    EXPECT_EQ(v.lastIndex, 4);
    EXPECT_EQ(v.readInCount, 3);
    // Four points in one cell fill entries 0 and 1 of the cell list, giving a count of 2.
    EXPECT_EQ(v.lod8CellCount, 2);
    EXPECT_EQ(v.noVtpColour, 251);
    EXPECT_EQ(v.stopPointColour, 252);
    EXPECT_EQ(v.vtpPointCount, 12);

    MapPointStore t(100);
    EXPECT_TRUE(t.restoreVariables(v));
    EXPECT_EQ(t.lastIndex, 4);
    EXPECT_EQ(t.readInCount, 3);
    EXPECT_EQ(t.vtpPointCount, 12);

    // Against capacity 100: a lastIndex of 101, a lastIndex of -1 and a readInCount of 101; each
    // is refused, and the counts restored above stay.
    const StoreVariables bad[] = {{101, 3, 2, 251, 252, 0}, {-1, 3, 2, 251, 252, 0}, {4, 101, 2, 251, 252, 0}};
    for (const auto& b : bad) {
        EXPECT_FALSE(t.restoreVariables(b));
        EXPECT_EQ(t.lastIndex, 4);
        EXPECT_EQ(t.readInCount, 3);
    }
}

} // namespace
} // namespace varnock
