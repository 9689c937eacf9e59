#include "generator/writers/vtp_line_types.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnock {
namespace {

bool sameLineType(const LineType& a, const LineType& b) {
    return a.type == b.type && a.land == b.land && a.target == b.target && a.targetText == b.targetText &&
           a.width == b.width && a.height == b.height && a.bridge == b.bridge && a.layer == b.layer &&
           a.smooth == b.smooth && a.random == b.random && a.comments == b.comments &&
           a.bridgeNoReduction == b.bridgeNoReduction;
}

// Reading records through VtpLineTypes gives the line type that reading each of them in turn
// gives, also where records with missing fields keep what earlier ones set.
TEST(VtpLineTypes, GivesWhatReadingEveryRecordInTurnGives) {
    LineTypeTable table;
    table.records[20] = "1158, land, vtp, 24, 0, 3, 9, 0, 0, road";
    table.records[21] = "1161, water, both, 12, 5, 1211, 6, 1, 2, shore, with comma";
    table.records[22] = "1100, land, area"; // target not ended by a comma: type and land only
    table.records[23] = "1050, water, lwm, 35, 0, 3,";
    table.records[256] = "1234:1062, water, both, 40, 0, 3, 5, 0, 0, polygon record";
    const std::vector<std::vector<int>> sequences = {
        {20, 22, 21, 23, 22},
        {21, 20, 20, 0, 23},
        {22, 23, 21},
        {256, 22, -4, 301, 20},
    };
    for (const auto& rows : sequences) {
        LineType expected;
        expected.bridgeNoReduction = true;
        expected.setTarget("before");
        LineType viaReader = expected;
        VtpLineTypes reader(table, viaReader);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            parseRow(table, rows[k], expected);
            reader.read(rows[k]);
            EXPECT_TRUE(sameLineType(reader.current(), expected))
                << "sequence of " << rows.size() << ", step " << k;
        }
    }
}

TEST(VtpLineTypes, ChangesToTheCurrentLineTypeLastUntilTheNextRecord) {
    LineTypeTable table;
    table.records[50] = "1158, land, vtp, 30, 0, 1211, 8, 0, 0, bridge";
    table.records[51] = "1158, land, vtp";
    LineType current;
    VtpLineTypes reader(table, current);
    reader.read(50);
    reader.current().bridge = 0; // the bridge writer's reset
    reader.read(51);             // no bridge field: the reset stays
    EXPECT_EQ(reader.current().bridge, 0);
    reader.read(50);
    EXPECT_EQ(reader.current().bridge, 1211);
    EXPECT_EQ(current.bridge, 1211) << "the caller's line type is the one read into";
}

// The writer may start from any line type while the one it is given is never handed out: then
// two different starting line types give the same results step by step (the bridge flag aside,
// which the writer only carries).
TEST(VtpLineTypes, NotesWhenTheStartingLineTypeWasHandedOut) {
    LineTypeTable table;
    table.records[20] = "1158, land, vtp, 24, 0, 3, 9, 0, 0, road";
    table.records[21] = "1161, water, both, 12, 5, 1211, 6, 1, 2, shore";
    table.records[22] = "1100, land, area"; // fields missing
    table.records[256] = "1234:1062, water, both, 40, 0, 3, 5, 0, 0, polygon record";
    constexpr int ask = -100; // the line type asked for
    struct Case {
        std::vector<int> steps;
        bool used;
    };
    const Case cases[] = {
        {{20, ask, 22, ask, 21, 21, ask}, false},
        {{256, 22, ask, 22, ask}, false},
        {{20, 21, ask}, false},
        {{ask, 20, ask}, true},  // asked for before any record
        {{22, 20, ask}, true},   // fields missing, read over the starting one
        {{-4, 20, ask}, true},   // rows outside the table read row 0, which is empty
        {{}, false},
    };
    for (const Case& c : cases) {
        LineType first;
        first.setTarget("before");
        first.width = 77;
        LineType second;
        second.bridgeNoReduction = true;
        VtpLineTypes a(table, first);
        VtpLineTypes b(table, second);
        bool same = true;
        for (const int step : c.steps) {
            if (step != ask) {
                a.read(step);
                b.read(step);
                continue;
            }
            LineType x = a.current();
            x.bridgeNoReduction = b.current().bridgeNoReduction;
            same = same && sameLineType(x, b.current());
        }
        EXPECT_EQ(a.usedStartingLineType(), c.used) << c.steps.size() << " steps";
        EXPECT_EQ(b.usedStartingLineType(), c.used) << c.steps.size() << " steps";
        if (!c.used)
            EXPECT_TRUE(same) << c.steps.size() << " steps";
    }
}

} // namespace
} // namespace varnock
