/*
 * Tests the Objects panel functions, each starting from a small panel() state where trimming and
 * trailing blanks are visible. The tests cover picking and writing back, adding, deleting with the
 * edit source, storing under a colour index, splitting assignment text, and cycling the side and
 * captions.
 */
#include "generator/objects/objects_panel.h"

#include "generator/model/map_point_store.h"

#include <gtest/gtest.h>

#include <array>

namespace varnock {
namespace {

using Entries = std::vector<std::string>;

ObjectsPanelState panel() {
    ObjectsPanelState s;
    // The first palette entry has outer blanks and an inner "z" to show what trimming keeps. The
    // assigned entry ends with the blank left by the lower "ADD".
    s.palette = {"  tree 100 1 1,2z ", "building 5 1 0,0"};
    s.assigned = {"house 10 2 "};
    return s;
}

TEST(ObjectsPanel, PickingAnEntryFillsTheBoxAndOkWritesItBack) {
    ObjectsPanelState s = panel();
    pickEntry(s, ObjectList::Palette, 0);
    // Trimming drops only the blanks, not the trailing "z".
    EXPECT_EQ(s.definition, "tree 100 1 1,2z");
    s.definition = "tree 50 1 1,2";
    writeBackDefinition(s);
    EXPECT_EQ(s.palette[0], "tree 50 1 1,2");

    pickEntry(s, ObjectList::Assigned, 0);
    EXPECT_EQ(s.definition, "house 10 2");
    s.definition = "house 20 2";
    writeBackDefinition(s);
    EXPECT_EQ(s.assigned, Entries{"house 20 2"});

    pickEntry(s, ObjectList::Palette, 7); // no such entry: nothing changes
    // The out-of-range pick leaves the edit source where the previous pick put it.
    EXPECT_EQ(s.editSource, (EditSource{ObjectList::Assigned, 0}));
}

TEST(ObjectsPanel, AddsTrimmedDefinitionsAndPaletteEntriesWithABlank) {
    ObjectsPanelState s = panel();
    s.definition = "  lamp 4 1 0,1  ";
    addDefinition(s, ObjectList::Palette);
    addDefinition(s, ObjectList::Assigned);
    EXPECT_EQ(s.palette.back(), "lamp 4 1 0,1");
    EXPECT_EQ(s.assigned.back(), "lamp 4 1 0,1");

    addPaletteEntryToAssigned(s, 1);
    // With no palette selection, nothing is added, so the list grows by one entry only.
    addPaletteEntryToAssigned(s, std::nullopt);
    EXPECT_EQ(s.assigned, (Entries{"house 10 2 ", "lamp 4 1 0,1", "building 5 1 0,0 "}));
    // Stored, the blank stands before the entry's "z".
    EXPECT_EQ(assignmentText(s.assigned), "house 10 2 zlamp 4 1 0,1zbuilding 5 1 0,0 z");
}

TEST(ObjectsPanel, DeleteKeepsTheEditSourceOnItsEntry) {
    ObjectsPanelState s = panel();
    s.palette.push_back("third");
    pickEntry(s, ObjectList::Palette, 2);
    deleteEntry(s, ObjectList::Palette, std::nullopt);
    EXPECT_EQ(s.palette.size(), 3u);
    deleteEntry(s, ObjectList::Palette, 0);
    // Deleting entry 0 moves the edit source from 2 to 1, so "OK" still writes to "third".
    EXPECT_EQ(s.editSource, (EditSource{ObjectList::Palette, 1}));
    s.definition = "third, changed";
    writeBackDefinition(s);
    EXPECT_EQ(s.palette, (Entries{"building 5 1 0,0", "third, changed"}));

    deleteEntry(s, ObjectList::Palette, 1); // the edit source itself
    // With no edit source left, the writeBackDefinition call below changes nothing.
    EXPECT_FALSE(s.editSource);
    writeBackDefinition(s);
    EXPECT_EQ(s.palette, Entries{"building 5 1 0,0"});
}

TEST(ObjectsPanel, UpdatePolyStoresTheListUnderTheSelectedPointsColourIndex) {
    MapPointStore store(20);
    store.type[5] = 4;
    // 400 lies beyond the 301 assignment rows, so point 6 gets no row. Point 99 lies outside the
    // 20-point store.
    store.type[6] = 400;
    std::array<std::string, 301> assignments;
    assignments[4] = "old z";

    ObjectsPanelState s = panel();
    EXPECT_EQ(updatePoly(s, store, 5, assignments), 4);
    EXPECT_EQ(assignments[4], "house 10 2 z");
    s.assigned.clear();
    EXPECT_EQ(updatePoly(s, store, 5, assignments), 4);
    EXPECT_EQ(assignments[4], "") << "an empty list takes the line type's objects away";

    EXPECT_EQ(updatePoly(s, store, 6, assignments), std::nullopt);
    EXPECT_EQ(updatePoly(s, store, 99, assignments), std::nullopt);
}

TEST(ObjectsPanel, DoubleClickedLineFillsTheAssignedList) {
    ObjectsPanelState s = panel();
    fillAssignedList(s, "a 1 z b 2zsmall puzzlez");
    // "small puzzlez" is cut at each of its "z": "small pu", an empty entry between the two, then
    // "le".
    EXPECT_EQ(s.assigned, (Entries{"a 1 ", " b 2", "small pu", "", "le"}));
    fillAssignedList(s, "");
    EXPECT_TRUE(s.assigned.empty());
}

TEST(ObjectsPanel, SideBoxCyclesAndLabelsToggle) {
    ObjectsPanelState s;
    std::vector<std::string> sides;
    // Starting from the default "both", four presses go round the cycle once and one step further.
    for (int k = 0; k < 4; ++k) {
        cycleSide(s);
        sides.push_back(s.side);
    }
    EXPECT_EQ(sides, (Entries{"left", "right", "both", "left"}));
    s.side = "sideways";
    cycleSide(s);
    EXPECT_EQ(s.side, "both");

    EXPECT_EQ(columnCaptions(s), (ColumnCaptions{"static object type", "group", "size", "parameters"}));
    toggleLabels(s);
    EXPECT_EQ(columnCaptions(s), (ColumnCaptions{"dynamic object type", "speed", "direction  spacing",
                                                 "altitude   parameters"}));
    toggleLabels(s);
    EXPECT_FALSE(s.dynamicLabels);
}

} // namespace
} // namespace varnock
