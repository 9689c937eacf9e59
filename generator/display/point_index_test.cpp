#include "generator/display/point_index.h"

#include "generator/display/diagnostics_jump.h"
#include "generator/model/map_point_store.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// Entries 0 to 30, every one a point except the empty slots 0, 1, 2 and 29.
MapPointStore storeWithSlots() {
    MapPointStore store(40);
    store.lastIndex = 30;
    for (int i = 0; i <= 30; ++i)
        store.x13[std::size_t(i)] = 10;
    for (int i : {0, 1, 2, 29})
        store.x13[std::size_t(i)] = 0;
    return store;
}

TEST(PointIndex, StepsWrapAndPassOverEmptySlots) {
    const MapPointStore store = storeWithSlots();
    struct Case {
        int from, delta, expected;
    };
    const Case cases[] = {
        {5, 1, 6},    {5, 10, 15},  {15, -10, 5}, {27, 1, 28}, {28, 1, 30}, // 29 is passed over
        {30, 1, 3},  // wraps to 0, then on to the first point
        {25, 10, 3}, // 35 is past the end: 0, then 3
        {3, -1, 30}, // below 0 wraps to the last point index
        {4, -10, 30}, {31, -1, 30}, {30, -1, 28},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepPointIndex(store, c.from, c.delta), c.expected) << c.from << " " << c.delta;

    MapPointStore empty(5);
    empty.lastIndex = 3;
    empty.x13[0] = 0; // the placeholder is a separator (x13 255), which may be selected
    EXPECT_EQ(stepPointIndex(empty, 1, 1), 2); // no point at all: the loop ends after one lap
}

TEST(DiagnosticsJump, NumbersAndStandIns) {
    struct Case {
        const char* line;
        std::array<double, 4> expected;
    };
    const Case cases[] = {
        {" 120  45   Break in line", {120, 45, 773, 774}},
        {"no numbers here", {771, 772, 773, 774}},
        {"x=17", {17, 772, 773, 774}},
        {"12,-3.5 7 8 9", {12, -3.5, 7, 8}},
        {" Index  5---> 1045,", {5, 1045, 773, 774}}, // "5---" reads as far as it parses
        {"- . -- 4", {4, 772, 773, 774}},             // runs without a digit are no number
        {"1.2.3 ", {1.2, 772, 773, 774}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(diagnosticsTarget(c.line), c.expected) << c.line;
    EXPECT_EQ(diagnosticsStatus({120, 45, 773, 774}), "120  45  773  774");
}

} // namespace
} // namespace varnock
