#pragma once

#include "generator/model/lod8_cell_list.h"

#include <array>
#include <vector>

namespace varnock {

// The LOD8 Squares panel as the writers read it: PROCESS ALL and the check boxes of its twenty
// numbered boxes (boxChecked[i] is box i + 1). The boxes' texts come from the cell list itself.
struct Lod8Selection {
    bool processAll = false;
    std::array<bool, 20> boxChecked{};
};

// The LOD8 cells to write, in order: with PROCESS ALL every cell of the list, else the cells of
// the checked boxes that show a cell.
std::vector<Lod8Cell> selectedLod8Cells(const Lod8CellList& list, const Lod8Selection& selection);

} // namespace varnock
