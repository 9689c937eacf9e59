/*
 * Tests the line-type table functions against small hand-built tables. They cover default records
 * stored by lookup and by read-in, and the bridge flag and target carried in the current LineType
 * across calls. They also cover the polygon prefix and the text sent to the status line and the
 * diagnostics list.
 */
#include "generator/linetypes/line_type_table.h"

#include "generator/model/reporter.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(TargetOf, AnIndexWithoutRecordGetsADefaultStored) {
    struct Case {
        int k;
        const char* before;
        LineTarget answer;
        std::string_view after;
    } cases[] = {
        {7, "", LineTarget::Vtp, kRoadRecord},
        {7, "1,water,", LineTarget::Vtp, kRoadRecord}, // shorter than ten characters counts as empty
        {254, "", LineTarget::Lwm, kIslandRecord},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh table. "1,water," is eight characters, under the ten a
        // record needs, so it is replaced like an empty row.
        LineTypeTable table;
        table.records[c.k] = c.before;
        LineType current;
        EXPECT_EQ(targetOf(table, c.k, current), c.answer) << c.k;
        EXPECT_EQ(table.records[c.k], c.after) << c.k;
    }
}

TEST(TargetOf, PolygonRowsAreLwmWithoutTouchingTheTable) {
    LineTypeTable table;
    LineType current;
    // 256 and 999 both answer Lwm because any index above 255 does. The loop below shows that
    // neither these calls nor -1 wrote a default.
    EXPECT_EQ(targetOf(table, 256, current), LineTarget::Lwm);
    EXPECT_EQ(targetOf(table, 999, current), LineTarget::Lwm);
    EXPECT_EQ(targetOf(table, -1, current), LineTarget::Other);
    for (const auto& r : table.records)
        EXPECT_TRUE(r.empty());
}

TEST(TargetOf, BridgeFieldAbove1200SetsTheNoReductionFlag) {
    LineTypeTable table;
    table.records[9] = "1050, water, vtp, 32, 0, 1201, 7, 0, 0, bridge";
    table.records[10] = "1050, water, vtp, 32, 0, 1200, 7, 0, 0, road";
    table.records[11] = "1050, water, area, 32"; // no bridge field: flag unchanged
    LineType current;
    // The calls run in order on one LineType. Row 11 has no sixth field, so the flag set by row 9
    // survives, and only row 10's 1200 clears it.
    EXPECT_EQ(targetOf(table, 9, current), LineTarget::Vtp);
    EXPECT_TRUE(current.bridgeNoReduction);
    EXPECT_EQ(targetOf(table, 11, current), LineTarget::Area);
    EXPECT_TRUE(current.bridgeNoReduction);
    targetOf(table, 10, current);
    EXPECT_FALSE(current.bridgeNoReduction);
}

TEST(TargetOf, AnUnendedTargetFieldAnswersThePreviousParse) {
    LineTypeTable table;
    table.records[3] = "1045, water, lwm";
    LineType current;
    // Row 3's "lwm" has no closing comma, so targetOf answers the target set here.
    current.setTarget("both");
    EXPECT_EQ(targetOf(table, 3, current), LineTarget::Both);
}

TEST(InsertReadInDefaults, SetsNoVtpAndKeepsAnIslandRecordThatExists) {
    LineTypeTable table;
    table.records[0] = "0";
    table.records[251] = "1045, water, both, 1, 1, 1, 1, 1, 1, mine";
    // Row 0's "0" is emptied and the user's row 251 is replaced. Row 254 is empty, so it gets the
    // island record.
    insertReadInDefaults(table);
    EXPECT_EQ(table.records[0], "");
    EXPECT_EQ(table.records[251], kNoVtpRecord);
    EXPECT_EQ(table.records[254], kIslandRecord);

    table.records[254] = "1045, land, lwm, 1, 5, 1, 1, 1, 1, my island";
    // A second read-in must not overwrite an island record the user wrote.
    insertReadInDefaults(table);
    EXPECT_EQ(table.records[254], "1045, land, lwm, 1, 5, 1, 1, 1, 1, my island");
}

TEST(PolygonRecords, TheStartPrefixIsNotPartOfTheRecord) {
    EXPECT_EQ(polygonRecordStart(" 1234:1045, water, lwm,"), 1234);
    EXPECT_EQ(polygonRecordStart("1045, water, lwm, 1"), std::nullopt);
    EXPECT_EQ(polygonRecordStart("1045, water, lwm: 1"), std::nullopt); // ":" past ten characters

    LineTypeTable table;
    table.records[257] = " 1234:1050, land, lwm, 35, 12, 3, 3, 0, 0, my lake";
    LineType current;
    // Row 257 is a polygon row, so parsing drops " 1234:" and the type is 1050, not the start
    // entry 1234.
    parseRow(table, 257, current);
    EXPECT_EQ(current.type, 1050);
    EXPECT_TRUE(current.land);
    EXPECT_EQ(current.height, 12);
}

TEST(ShowLineType, StatusLineNamesTheIndexAndRecord) {
    LineTypeTable table;
    table.records[5] = "1045, land, both, 100, 0, 3, 100, 2, 10, road";
    table.records[253] = "1045, land, vtp, 100, 0, 3, 100, 2, 10, node";
    RecordingReporter reporter;
    LineType current;
    // formatNumber(5) gives " 5", hence the two blanks after "index" in the expected text.
    showLineType(table, 5, current, reporter);
    EXPECT_EQ(reporter.lastStatus(), "Colour index  5:  1045, land, both, 100, 0, 3, 100, 2, 10, road");
    EXPECT_TRUE(current.land);
    // Row 253 reports the fixed node text, but its record is still parsed, as the Vtp target
    // shows.
    showLineType(table, 253, current, reporter);
    EXPECT_EQ(reporter.lastStatus(), "Colour index 253: Node point.");
    EXPECT_EQ(current.target, LineTarget::Vtp);

    table.records[0] = "1200, water, area,";
    // 301 is one past the last row, so row 0 is parsed.
    showLineType(table, 301, current, reporter); // past the table: row 0
    EXPECT_EQ(current.type, 1200);
    EXPECT_EQ(current.target, LineTarget::Area);
}

TEST(ListRecords, ListsEveryRecordThatIsNotEmpty) {
    LineTypeTable table;
    table.records[0] = "0";
    table.records[12] = "1045, water, both, 1";
    table.records[300] = " 17:1045, water, lwm, 1";
    RecordingReporter reporter;
    // Row 0's "0" is under ten characters and is not listed. Row 300 is listed with its start
    // prefix.
    listRecords(table, reporter);
    const std::vector<std::string> expected = {" Index  12---> 1045, water, both, 1",
                                               " Index  300--->  17:1045, water, lwm, 1"};
    EXPECT_EQ(reporter.diagnostics, expected);
}

} // namespace
} // namespace varnock
