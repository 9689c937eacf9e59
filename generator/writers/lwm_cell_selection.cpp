/*
 * Picks the LOD8 cells handed to the writers: all of them, or those of the checked boxes whose
 * text is not empty, in box order.
 */
#include "generator/writers/lwm_cell_selection.h"

namespace varnock {

std::vector<Lod8Cell> selectedLod8Cells(const Lod8CellList& list, const Lod8Selection& selection) {
    if (selection.processAll)
        return list.cellsForWriters();
    const std::array<std::string, 20> texts = list.boxTexts();
    std::vector<Lod8Cell> cells;
    for (std::size_t box = 0; box < texts.size(); ++box)
        if (selection.boxChecked[box] && !texts[box].empty())
            cells.push_back(Lod8CellList::decodeForWriters(list.entry(static_cast<int>(box) + 1)));
    return cells;
}

} // namespace varnock
