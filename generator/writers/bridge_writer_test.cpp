/*
 * Checks bridgeGeometry and writeBridge on stores that hold only two line ends, at entries 1 and
 * 2. The geometry cases run the same ends both ways and along both axes, so the 1022-step limit is
 * tested on each side of its edge and the rounding of each end shows in dx and dy. The writer test
 * runs a bridge that fits and one that is too long through the same setup. It then compares the
 * texture list, the written text and the diagnostics in each case.
 */
#include "generator/writers/bridge_writer.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// The four store fields of one line end, given as plain ints so the case tables stay short.
struct End {
    int n13x, x13, n13y, y13;
};

// Entry 0 is left as constructed. The two ends go into entries 1 and 2, which are the indices the
// tests pass as firstPoint and lastPoint.
MapPointStore storeWithEnds(End first, End last) {
    MapPointStore s(10);
    const End ends[] = {first, last};
    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<std::size_t>(k + 1);
        s.n13x[i] = static_cast<std::int16_t>(ends[k].n13x);
        s.x13[i] = static_cast<std::uint8_t>(ends[k].x13);
        s.n13y[i] = static_cast<std::int16_t>(ends[k].n13y);
        s.y13[i] = static_cast<std::uint8_t>(ends[k].y13);
    }
    return s;
}

// Each case gives the whole geometry as well as tooLong, so a change in how an end is rounded
// shows even when the verdict on the limit stays the same. Swapping the ends changes dx by more
// than its sign (1023 becomes -1025, and 1022 becomes -1024 in y), because each end rounds on its
// own.
TEST(BridgeWriter, GeometryAndTheLengthLimit) {
    // Column 2 at x13 10 lies at 4599.96 units, column 6 at x13 13 at 5622.9 and at x13 14 at 5623.9.
    struct Case {
        const char* name;
        End first, last;
        BridgeGeometry expected;
        bool tooLong;
    };
    const Case cases[] = {
        {"east, 1022", {2, 10, 9, 100}, {6, 13, 9, 100}, {4600, 6475, 5622, 6476, 1022, -1}, false},
        {"east, 1023", {2, 10, 9, 100}, {6, 14, 9, 100}, {4600, 6475, 5623, 6476, 1023, -1}, true},
        {"west, the 1023 ends reversed",
         {6, 14, 9, 100},
         {2, 10, 9, 100},
         {5624, 6475, 4599, 6476, -1025, -1},
         true},
        {"south, 1023", {9, 100, 2, 10}, {9, 100, 6, 14}, {6475, 4600, 6474, 5625, -1, 1023}, true},
        {"north, the 1022 ends reversed",
         {9, 100, 6, 13},
         {9, 100, 2, 10},
         {6475, 5623, 6474, 4601, -1, -1024},
         true},
        {"short", {9, 100, 2, 10}, {9, 110, 2, 30}, {6475, 4600, 6484, 4621, 9, 19}, false},
    };
    for (const Case& c : cases) {
        const BridgeGeometry g = bridgeGeometry(storeWithEnds(c.first, c.last), 1, 2);
        EXPECT_EQ(g.x1, c.expected.x1) << c.name;
        EXPECT_EQ(g.y1, c.expected.y1) << c.name;
        EXPECT_EQ(g.x2, c.expected.x2) << c.name;
        EXPECT_EQ(g.y2, c.expected.y2) << c.name;
        EXPECT_EQ(g.dx, c.expected.dx) << c.name;
        EXPECT_EQ(g.dy, c.expected.dy) << c.name;
        EXPECT_EQ(g.tooLong(), c.tooLong) << c.name;
    }
}

// Both runs start with texture 1158 already listed and a bridge field of 1211. This shows whether
// 1211 is appended to the list and that the field is cleared in both outcomes.
TEST(BridgeWriter, ClearsTheBridgeFieldAndListsTheTextureOnlyWhenWritten) {
    const MapPointStore fits = storeWithEnds({2, 10, 9, 100}, {6, 13, 9, 100});
    const MapPointStore tooLong = storeWithEnds({2, 10, 9, 100}, {6, 14, 9, 100});
    for (const MapPointStore* s : {&tooLong, &fits}) {
        LineType current;
        current.bridge = 1211;
        VtpTextureList textures;
        textures.indexOf(1158);
        std::string data;
        RecordingReporter reporter;
        writeBridge(*s, 1, 2, current, textures, data, reporter);
        EXPECT_EQ(current.bridge, 0);
        if (s == &fits) {
            EXPECT_EQ(textures.textures(), (std::vector<int>{1158, 1211}));
            // 1158 holds place 0 in the list, so the written text names the bridge texture by its
            // place, 1.
            EXPECT_NE(data.find("VTPTextureId  1, 0\r\n"), std::string::npos);
            EXPECT_TRUE(reporter.diagnostics.empty());
        } else {
            // A bridge that is too long adds no texture and no text. The report gives the first
            // end's position, 4600, 6475, as in the geometry table.
            EXPECT_EQ(textures.textures(), std::vector<int>{1158});
            EXPECT_EQ(data, "");
            EXPECT_EQ(reporter.diagnostics,
                      std::vector<std::string>{" Bridge too long at VTP coordinate  4600,  6475"});
        }
    }
}

} // namespace
} // namespace varnock
