/*
 * Checks the Line types panel: record building and its round trip through parseRecord, the
 * word-box clicks, USE on catalogue lines, the parameter list, and polygon stepping and writing on
 * a two-polygon store.
 */
#include "generator/linetypes/line_type_panel.h"

#include "generator/linetypes/texture_catalogue.h"
#include "generator/model/map_point_store.h"
#include "generator/model/reporter.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// The defaults give the exact padded text, pinning every column width and unit.
TEST(BuildRecord, PanelDefaultsGiveTheAlignedRecord) {
    EXPECT_EQ(buildRecord(LineTypeBoxes{}),
              "1045,  water, both,  100,        0,  3,    100,    2,        10,    road, tarmac, "
              "10 meters wide");
}

// Each text at or past its width, such as 12345 in width 5, gets no blanks; an empty comment still
// leaves the four blanks.
TEST(BuildRecord, TextsWiderThanTheirColumnGetNoPadding) {
    LineTypeBoxes b;
    b.type = "1158";
    b.waterLand = "land";
    b.target = "area";
    b.width = "12345";
    b.height = "-12";
    b.bridge = "1500";
    b.layer = "8";
    b.smooth = "100";
    b.random = "0";
    b.comments = "";
    EXPECT_EQ(buildRecord(b), "1158,    land, area,12345,    -12,1500,        8,100,          0,    ");
}

// The type box starts stale, so the check shows that showInBoxes overwrites it.
TEST(BuildRecord, ParsingABuiltRecordGivesTheBoxesBack) {
    LineTypeBoxes b;
    b.type = "1062";
    b.waterLand = "land";
    b.target = "lwm";
    b.width = "35";
    b.height = "120";
    b.bridge = "1201";
    b.layer = "7";
    b.smooth = "0";
    b.random = "-3";
    b.comments = "lake, north shore";
    LineType t;
    parseRecord(buildRecord(b), t);
    LineTypeBoxes shown;
    shown.type = "stale";
    showInBoxes(t, shown);
    EXPECT_EQ(shown.type, b.type);
    EXPECT_EQ(shown.waterLand, b.waterLand);
    EXPECT_EQ(shown.target, b.target);
    EXPECT_EQ(shown.width, b.width);
    EXPECT_EQ(shown.height, b.height);
    EXPECT_EQ(shown.bridge, b.bridge);
    EXPECT_EQ(shown.layer, b.layer);
    EXPECT_EQ(shown.smooth, b.smooth);
    EXPECT_EQ(shown.random, b.random);
    EXPECT_EQ(shown.comments, b.comments);
}

TEST(PanelBoxes, ClicksCycleTheWordBoxes) {
    struct Case {
        const char* before;
        const char* after;
    } targets[] = {{"lwm", "vtp"},  {"vtp", "both"}, {"both", "area"},
                   {"area", "lwm"}, {"VTP", "both"}, {"", "both"}};
    for (const auto& c : targets) {
        LineTypeBoxes b;
        b.target = c.before;
        cycleTarget(b);
        EXPECT_EQ(b.target, c.after) << c.before;
    }
    // Water with a capital is not water, so it toggles to water.
    struct Case waters[] = {{"water", "land"}, {"land", "water"}, {"Water", "water"}, {"", "water"}};
    for (const auto& c : waters) {
        LineTypeBoxes b;
        b.waterLand = c.before;
        toggleWaterLand(b);
        EXPECT_EQ(b.waterLand, c.after) << c.before;
    }
}

TEST(PanelBoxes, UseTakesTheNumberOfATextureLineOnly) {
    const auto& catalogue = textureCatalogue();
    LineTypeBoxes b;
    // The first catalogue line is a heading, so the type stays 1045.
    useCatalogueLine(catalogue[0], b); // a heading
    EXPECT_EQ(b.type, "1045");
    for (std::string_view line : catalogue) {
        // Lines naming Roads are expected not to begin with 1, so none of them changes the type.
        if (line.find("Roads") != std::string_view::npos)
            useCatalogueLine(line, b);
    }
    EXPECT_EQ(b.type, "1045");
    useCatalogueLine("1162 concrete , 2 lanes , undivided median", b);
    EXPECT_EQ(b.type, "1162");
}

TEST(ParameterList, AddAppendsAndRemoveTakesTheSelectedLine) {
    LineTypePanel panel;
    ParameterList parameters;
    addParameter(panel, parameters);
    panel.boxes.type = "1158";
    addParameter(panel, parameters);
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[1].substr(0, 5), "1158,");

    // selectedParameter is still -1, so nothing goes.
    removeParameter(panel, parameters); // nothing selected
    EXPECT_EQ(parameters.size(), 2u);
    panel.selectedParameter = 0;
    removeParameter(panel, parameters);
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0].substr(0, 5), "1158,");
    EXPECT_EQ(panel.selectedParameter, -1);
}

// Two polygons after the LOD13 analysis: separator run 0-2, polygon A (entry slot 3, points 4-5,
// slot 6), separator run 7-9, polygon B (entry slot 10, points 11-12), separator 13.
MapPointStore twoPolygons() {
    MapPointStore store(20);
    const int separators[] = {0, 1, 2, 7, 8, 9, 13};
    for (int i = 0; i <= 20; ++i) {
        store.n8x[i] = 10;
        store.x13[i] = 100;
        store.y13[i] = 100;
        // Entries below 7 carry type 5 and the rest 6, so polygon A's colour index is 5 and
        // polygon B's is 6.
        store.type[i] = i < 7 ? 5 : 6;
    }
    for (int i : separators) {
        store.n8x[i] = -1;
        store.x13[i] = 255;
        store.y13[i] = 255;
    }
    // Entries 0 and 7, leading the two separator runs, get 0 in x13 and y13; the entry slots 3, 6
    // and 10 get 0 in x13 only.
    store.x13[0] = store.y13[0] = 0;
    store.x13[7] = store.y13[7] = 0;
    store.x13[3] = store.x13[6] = store.x13[10] = 0;
    store.lastIndex = 13;
    store.readInCount = 13;
    return store;
}

TEST(SelectNextPolygon, ShowsThePolygonsOwnRecordWhenItHasOne) {
    MapPointStore store = twoPolygons();
    // Changing entry 7's x13 and y13 to 1 is what gives polygon B its own row 257 in place of
    // colour 6.
    store.x13[7] = 1; // polygon B carries record row 257
    store.y13[7] = 1;
    LineTypeTable table;
    table.records[5] = "1045, water, both, 1, 1, 1, 1, 1, 1, colour five";
    table.records[6] = "1045, water, both, 1, 1, 1, 1, 1, 1, colour six";
    table.records[257] = " 7:1050, land, lwm, 2, 2, 2, 2, 2, 2, lake B";
    LineType current;
    LineTypeBoxes boxes;

    store.selectedPoint = 4;
    // From point 4 in polygon A the next polygon's first point is 11, its start is the separator
    // run at 7, and the boxes show row 257 with 1050 as the type, without the 7: before it.
    EXPECT_EQ(selectNextPolygon(table, store, 1, current, boxes), 11);
    EXPECT_EQ(store.polygonStart, 7);
    EXPECT_EQ(boxes.comments, "lake B");
    EXPECT_EQ(boxes.type, "1050");
    EXPECT_EQ(boxes.waterLand, "land");

    // From 11 the step wraps to entry 1.
    EXPECT_EQ(selectNextPolygon(table, store, 1, current, boxes), 1); // past the end
    store.selectedPoint = 0;
    RecordingReporter reporter;
    EXPECT_EQ(selectNextPolygon(table, store, 1, current, boxes, &reporter), 4);
    EXPECT_EQ(boxes.comments, "colour five");
    // Polygon A has no row of its own, so the status line names colour index 5.
    EXPECT_EQ(reporter.lastStatus(), "Colour index  5:  " + table.records[5]);

    // "++": 4 -> 11 -> 1 -> 4 ... ten times round the two polygons.
    EXPECT_EQ(selectNextPolygon(table, store, 10, current, boxes, &reporter), 11);
    EXPECT_EQ(reporter.lastStatus(), "Colour index  257:   7:1050, land, lwm, 2, 2, 2, 2, 2, 2, lake B");
}

TEST(UpdatePolygon, WritesTheBoxesAndListsTheTable) {
    MapPointStore store = twoPolygons();
    LineTypeTable table;
    LineTypePanel panel;
    RecordingReporter reporter;
    // With editor mode off the record lands in row 6, and the diagnostics list holds just that
    // row.
    EXPECT_EQ(updatePolygon(panel, table, store, {false, 0, 11}, reporter), 6);
    EXPECT_EQ(table.records[6], buildRecord(panel.boxes));
    ASSERT_EQ(reporter.diagnostics.size(), 1u);
    EXPECT_EQ(reporter.diagnostics[0], " Index  6---> " + buildRecord(panel.boxes));

    const ParameterList parameters = {"1158, water, vtp, 35, 0, 3, 8, 1, 0, from the list"};
    // With no line selected, nothing is written even though colour index 40 is chosen.
    EXPECT_EQ(useParameter(panel, parameters, table, store, {true, 40}, reporter), std::nullopt); // none selected
    panel.selectedParameter = 0;
    EXPECT_EQ(useParameter(panel, parameters, table, store, {true, 40}, reporter), 40);
    EXPECT_EQ(table.records[40], parameters[0]);

    // In the bitmap view with no colour index chosen, neither writes row 0, and the status line
    // says why.
    for (int k = 0; k < 2; ++k) {
        // A fresh reporter, so lastStatus comes from this call alone.
        reporter = RecordingReporter();
        const auto written = k == 0 ? useParameter(panel, parameters, table, store, {true, 0, 11}, reporter)
                                    : updatePolygon(panel, table, store, {true, 0, 11}, reporter);
        EXPECT_EQ(written, std::nullopt);
        EXPECT_EQ(table.records[0], "");
        EXPECT_EQ(reporter.lastStatus(), kNoEditorColour);
    }
}

} // namespace
} // namespace varnock
