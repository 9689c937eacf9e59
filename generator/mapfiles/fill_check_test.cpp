#include "generator/mapfiles/fill_check.h"

#include "generator/model/map_point_store.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// Appends a group of fill points in cell (px, py), n of them holding a point.
void addGroup(MapPointStore& s, int group, int px, int py, int entries, int placed) {
    for (int k = 0; k < entries; ++k) {
        const int i = ++s.lastIndex;
        s.grp13[i] = group;
        s.px[i] = static_cast<std::int16_t>(px);
        s.py[i] = static_cast<std::int16_t>(py);
        s.x13[i] = k < placed ? 255 : 0;
    }
}

TEST(FillCheck, MarksFillGroupsOfMoreThanTwoPoints) {
    MapPointStore s(10000);
    addGroup(s, 1, 100, 200, 9, 9); // line points: not looked at
    s.readInCount = s.lastIndex;
    addGroup(s, 2, 101, 200, 4, 4);
    addGroup(s, 3, 102, 200, 4, 2);
    addGroup(s, 4, 103, 201, 4, 3);
    EXPECT_EQ(fillCheckMarks(s), (std::vector<FillCheckMark>{{101.5, 200.5}, {103.5, 201.5}}));

    s.readInCount = s.lastIndex;
    EXPECT_TRUE(fillCheckMarks(s).empty());
}

} // namespace
} // namespace varnock
