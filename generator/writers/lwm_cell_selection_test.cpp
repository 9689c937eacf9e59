/*
 * Builds a real cell list from four points and checks which cells each setting of the panel
 * selects.
 */
#include "generator/writers/lwm_cell_selection.h"

#include "generator/model/map_point_store.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// A list of three LOD8 cells, sorted as (384, 125), (386, 125), (384, 126).
Lod8CellList threeCells() {
    MapPointStore store(20);
    store.setPlaceholder();
    for (const auto& [lon, lat] : {std::pair{0.1, 46.0}, {0.11, 46.0}, {1.1, 46.0}, {0.1, 45.6}})
        store.appendPoint(lon, lat, 10);
    Lod8CellList list;
    list.build(store);
    return list;
}

TEST(Lod8Selection, ProcessAllOrTheCheckedBoxesThatShowACell) {
    const Lod8CellList list = threeCells();
    ASSERT_EQ(list.count(), 4);
    const Lod8Cell a{384, 125}, b{386, 125}, c{384, 126};
    // Turns 1-based box numbers into the 0-based array that the selection holds.
    auto boxes = [](std::initializer_list<int> checked) {
        std::array<bool, 20> b{};
        for (int box : checked)
            b[static_cast<std::size_t>(box - 1)] = true;
        return b;
    };
    const struct {
        const char* name;
        Lod8Selection selection;
        std::vector<Lod8Cell> cells;
    } cases[] = {
        {"process all, whatever the boxes", {true, boxes({2})}, {a, b, c}},
        {"checked boxes in box order", {false, boxes({1, 3})}, {a, c}},
        {"checked boxes that show no cell", {false, boxes({4, 20})}, {}},
        {"nothing checked", {false, boxes({})}, {}},
    };
    // Boxes 4 and 20 are checked but show no cell text, so they add nothing. With PROCESS ALL the
    // boxes are ignored, which is why box 2 alone still yields all three cells.
    for (const auto& k : cases)
        EXPECT_EQ(selectedLod8Cells(list, k.selection), k.cells) << k.name;
}

} // namespace
} // namespace varnock
