#include "generator/tracing/lod13_analysis.h"
#include "generator/tracing/lod13_links.h"

#include "generator/tracing/lod13_test_store.h"
#include "generator/model/reporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnock {
namespace {

using namespace lod13_test;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

struct Analysed {
    Lod13Outcome outcome;
    RecordingReporter reporter;
};

Analysed analyse(MapPointStore& store, const LineTypeTable& table = fixtureTable(), LineType current = {}) {
    Analysed a;
    a.outcome = analyseLod13(store, table, current, Lod13Options{}, a.reporter);
    return a;
}

TEST(Lod13Analysis, SurroundsEveryGroupWithOneSlotBeforeAndFiveAfter) {
    TestStore t;
    t.outline(kLake, {{0, 0, 60, 60}, {0, 0, 190, 60}, {0, 0, 190, 190}, {0, 0, 60, 190}}, 3);
    t.outline(kRoad, {{2, 0, 100, 120}, {3, 0, 30, 120}}, 0, true);
    MapPointStore& s = t.store;
    const MapPointStore before = s;
    ASSERT_EQ(s.lastIndex, 8);

    const Analysed a = analyse(s);
    ASSERT_FALSE(a.outcome.insufficientMemory);
    // Groups: 0 {0}, 1 {1-4}, 2 {5}, 3 {6}, 4 {7}, 5 {8}; the last group is 5.
    EXPECT_EQ(s.lastIndex, 8 + 6 * 5 + 6);
    const struct {
        int first, last, group;
    } groups[] = {{0, 0, 0}, {1, 4, 1}, {5, 5, 2}, {6, 6, 3}, {7, 7, 4}, {8, 8, 5}};
    for (const auto& g : groups) {
        const int shift = 6 * g.group + 1;
        for (int i = g.first; i <= g.last; ++i) {
            EXPECT_EQ(s.x13[at(i + shift)], before.x13[at(i)]) << "entry " << i;
            EXPECT_EQ(s.n8x[at(i + shift)], before.n8x[at(i)]) << "entry " << i;
            EXPECT_EQ(s.type[at(i + shift)], before.type[at(i)]) << "entry " << i;
        }
        // Neither the lake inside one cell nor the road crosses a border the mask cares about:
        // every slot stays empty.
        const int entrySlot = g.first + shift - 1;
        EXPECT_EQ(pointAt(s, entrySlot), std::make_pair(0, 0)) << "group " << g.group;
        EXPECT_EQ(s.n8x[at(entrySlot)], before.n8x[at(g.first)]);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(pointAt(s, g.last + shift + k), std::make_pair(0, 0)) << "group " << g.group;
            EXPECT_EQ(s.n8x[at(g.last + shift + k)], before.n8x[at(g.last)]);
        }
        for (int i = entrySlot; i <= g.last + shift + 5; ++i)
            EXPECT_EQ(s.grp13[at(i)], g.group) << "entry " << i;
    }
    // The lake alone in its cell: no chain, no fill to its right.
    EXPECT_EQ(s.tag[7], 1.0);
    EXPECT_EQ(s.tag[9], 1.0);
    EXPECT_EQ(s.fill_right[7], 0.0);
    EXPECT_EQ(a.reporter.printed, (std::vector<std::string>{"Analysing LOD13 squares....", "Inserting dummy points....",
                                                            "Adding interpolated points....",
                                                            "Adding LOD13 fill points...."}));
}

TEST(Lod13Analysis, PolygonsBeginAtAGroupBoundaryLinesKeepTheirOrder) {
    TestStore t;
    // The lake starts and ends in cell (0, 0); the road does the same.
    t.outline(kLake, {{0, 0, 50, 100}, {1, 0, 100, 100}, {0, 0, 200, 100}});
    t.outline(kRoad, {{0, 0, 30, 60}, {1, 0, 100, 60}, {0, 0, 40, 60}}, 0, true);
    MapPointStore& s = t.store;
    const MapPointStore before = s;

    analyse(s);
    // Lake after rotation: {3, 1} in cell (0, 0) as group 1, {2} as group 2, separator group 3;
    // the road's three points are groups 4 to 6, its separator 7.
    EXPECT_EQ(s.lastIndex, 8 + 6 * 7 + 6);
    EXPECT_EQ(s.x13[8], before.x13[3]);
    EXPECT_EQ(s.x13[9], before.x13[1]);
    EXPECT_EQ(s.longitude[8], before.longitude[1]) << "longitude and latitude do not move";
    EXPECT_EQ(s.grp13[8], s.grp13[9]);
    EXPECT_EQ(s.x13[16], before.x13[2]);
    EXPECT_EQ(s.x13[30], before.x13[5]);
    EXPECT_EQ(s.x13[37], before.x13[6]);
    EXPECT_EQ(s.x13[44], before.x13[7]);
}

TEST(Lod13Analysis, WritesBorderCrossingsIntoTheSlots) {
    const struct {
        const char* name;
        std::vector<CellPointSpec> lake;
        int exitDx, exitDy;   // the group whose exit slot is checked
        std::pair<int, int> exit;
        int entryDx, entryDy; // the group whose entry slot is checked
        std::pair<int, int> entry;
    } cases[] = {
        // In the store these are (199, 99) and (49, 149): Y = 99 + 56 * 50 / 105 = 125.7
        {"east", {{0, 0, 200, 100}, {1, 0, 50, 150}}, 0, 0, {255, 125}, 1, 0, {1, 125}},
        {"west, closing the polygon", {{0, 0, 200, 100}, {1, 0, 50, 150}}, 1, 0, {1, 125}, 0, 0, {255, 125}},
        {"diagonal through a corner",
         {{0, 1, 240, 20}, {1, 0, 20, 240}, {0, 0, 128, 128}},
         0, 1, {254, 1}, 1, 0, {2, 255}},
    };
    for (const auto& c : cases) {
        TestStore t;
        t.outline(kLake, c.lake);
        MapPointStore& s = t.store;
        analyse(s);
        const int leaving = groupIn(s, c.exitDx, c.exitDy);
        const int entering = groupIn(s, c.entryDx, c.entryDy);
        ASSERT_GT(leaving, 0) << c.name;
        ASSERT_GT(entering, 0) << c.name;
        int end = leaving + 1;
        while (s.grp13[at(end)] == s.grp13[at(leaving)])
            ++end;
        EXPECT_EQ(pointAt(s, end - 5), c.exit) << c.name;
        EXPECT_EQ(pointAt(s, entering), c.entry) << c.name;
    }
}

TEST(Lod13Analysis, LinksTheGroupsOfACellFromTheFirstMaskGroupOn) {
    TestStore t;
    t.outline(kRoad, {{0, 0}}, 0, true);            // before any mask group: left out
    t.outline(kLake, {{0, 0}, {1, 0}});             // heads the chain of cell (0, 0)
    t.outline(kRoad, {{0, 0}}, 0, true);            // a line in the chain
    t.outline(kLake, {{0, 0, 60, 60}, {0, 1}});     // the chain's last member
    MapPointStore& s = t.store;
    analyse(s);

    const int roadBefore = groupIn(s, 0, 0);
    const int head = groupIn(s, 0, 0, roadBefore + 1);
    const int road = groupIn(s, 0, 0, head + 1);
    const int last = groupIn(s, 0, 0, road + 1);
    const int lone = groupIn(s, 1, 0);
    ASSERT_TRUE(roadBefore > 0 && head > roadBefore && road > head && last > road && lone > 0);

    EXPECT_EQ(s.tag[at(roadBefore)], 1.0);
    EXPECT_EQ(s.tag[at(roadBefore + 2)], 1.0);
    EXPECT_EQ(s.tag[at(head)], static_cast<double>(road));
    EXPECT_EQ(s.tag[at(head + 1)], static_cast<double>(road + 7)) << "end of the next member";
    EXPECT_EQ(s.tag[at(head + 2)], 2.0);
    EXPECT_EQ(s.tag[at(road)], static_cast<double>(last));
    EXPECT_EQ(s.tag[at(road + 1)], static_cast<double>(last + 7));
    EXPECT_EQ(s.tag[at(road + 2)], 3.0);
    EXPECT_EQ(s.tag[at(last)], 5.0);
    EXPECT_EQ(s.tag[at(last + 2)], 3.0);
    EXPECT_EQ(s.tag[at(lone)], 1.0);
    EXPECT_EQ(s.tag[at(lone + 2)], 1.0);
}

// A loaded map need not have the layout the analysis gives, and LOAD links its groups again: a
// group that starts too near the end of the arrays for its entry slot, a point and its link
// fields is no member of a chain, and nothing is written past the arrays.
TEST(Lod13Analysis, LinksOnlyGroupsThatFitInTheStore) {
    const LineTypeTable table = fixtureTable();
    const LineType current;
    const KindContext kinds{table, current, 0};
    for (const int capacity : {12, 13}) {
        SCOPED_TRACE(capacity);
        // Two groups in one cell starting at 7 and 11, N at the end of the arrays.
        MapPointStore s(capacity);
        for (int i = 0; i <= capacity; ++i) {
            s.px[at(i)] = static_cast<std::int16_t>(kPx);
            s.py[at(i)] = static_cast<std::int16_t>(kPy);
            s.type[at(i)] = static_cast<std::int16_t>(kLake);
            s.grp13[at(i)] = i < 7 ? 0 : i < 11 ? 1 : 2;
        }
        s.lastIndex = capacity;
        linkChains(s, kinds);
        if (capacity == 13) {
            EXPECT_EQ(s.tag[at(7)], 11.0);
            EXPECT_EQ(s.tag[at(8)], 14.0);
            EXPECT_EQ(s.tag[at(11)], 5.0);
            EXPECT_EQ(s.tag[at(13)], 3.0);
        } else {
            for (int i = 0; i <= capacity; ++i)
                EXPECT_EQ(s.tag[at(i)], 1.0) << i;
        }
    }
}

TEST(Lod13Analysis, MarksPolygonRecordStartsInsideTheStoreOnly) {
    LineTypeTable table = fixtureTable();
    table.records[256] = "7:1050, land, lwm, 35, 0, 3, 8, 0, 0, one lake";
    table.records[257] = "25000:1050, land, lwm, 35, 0, 3, 8, 0, 0, beyond the store";
    TestStore t(20000);
    t.outline(kLake, {{0, 0, 60, 60}, {0, 0, 190, 60}, {0, 0, 190, 190}});
    const Analysed a = analyse(t.store, table);
    ASSERT_FALSE(a.outcome.insufficientMemory);
    EXPECT_EQ(pointAt(t.store, 7), std::make_pair(1, 0));
}

TEST(Lod13Analysis, StopsWithTheMemoryMessageWhenTheSlotsDoNotFit) {
    TestStore t(22); // the slots need entries up to 5 + 6 * 2 + 6 = 23
    t.outline(kLake, {{0, 0, 60, 60}, {0, 0, 190, 60}, {0, 0, 190, 190}, {0, 0, 60, 190}});
    const Analysed a = analyse(t.store);
    EXPECT_TRUE(a.outcome.insufficientMemory);
    EXPECT_EQ(a.reporter.lastStatus(), "**** INSUFFICIENT MEMORY **** - increase memory setting on TOOLS panel");
    EXPECT_EQ(t.store.lastIndex, 5);

    TestStore roomy(23);
    roomy.outline(kLake, {{0, 0, 60, 60}, {0, 0, 190, 60}, {0, 0, 190, 190}, {0, 0, 60, 190}});
    EXPECT_FALSE(analyse(roomy.store).outcome.insufficientMemory);
    EXPECT_EQ(roomy.store.lastIndex, 23);
}

TEST(Lod13Analysis, CountsThePointsOfEveryGroupNotOfTheMaskOnly) {
    TestStore t;
    t.outline(kLake, {{0, 0, 60, 60}, {0, 0, 190, 60}, {0, 0, 190, 190}});
    t.outline(kRoad, {{0, 0, 20, 20}, {0, 0, 40, 20}, {0, 0, 60, 20}, {1, 0, 20, 20}, {1, 0, 40, 20}}, 0, true);
    LineType current;
    current.setTarget("lwm"); // the placeholder's empty record answers with the current target
    analyse(t.store, fixtureTable(), current);
    // The road's five points and its separator.
    EXPECT_EQ(t.store.vtpPointCount, 6);
}

} // namespace
} // namespace varnock
