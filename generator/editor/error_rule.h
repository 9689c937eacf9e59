#pragma once

#include "generator/editor/editor_bitmap.h"
#include "generator/editor/index_targets.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace varnock {

// What is wrong with a pixel that breaks the rule read-in needs: every pixel of an LWM line has
// exactly two neighbours of its own colour, and a node point has none.
enum class ErrorKind {
    IsolatedPoint,    // no neighbour
    BreakOrRedundant, // one neighbour
    TooManyPoints,    // more than two: a corner or a thickening
    AdjacentNodes,    // a node point beside another
};

// The status line's text for each kind, after the position.
std::string errorMessage(ErrorKind kind);

// The neighbour count and the error rule over one bitmap, with the line types looked up once per
// colour index.
class ErrorRule {
public:
    ErrorRule(const EditorBitmap& bitmap, LineTypeTable& table) : bitmap_(bitmap), targets_(table) {
        examined_.fill(-1);
    }

    // n(x, y): the neighbours inside the bitmap that hold the pixel's index or 251; beside a 251
    // pixel also those whose line type does not go to the VTP file alone.
    int neighbourCount(int x, int y);

    // Whether the rule looks at pixels of this index: coloured (not grey) and either a node point
    // or a line type that does not go to the VTP file alone.
    bool examined(int index) {
        const std::int8_t e = examined_[static_cast<std::size_t>(index & 0xff)];
        return e < 0 ? classify(index) : e == 1;
    }

    std::optional<ErrorKind> errorAt(int x, int y);

    IndexTargets& targets() { return targets_; }

private:
    bool classify(int index);
    bool countsBesideNoVtp(int index);

    const EditorBitmap& bitmap_;
    IndexTargets targets_;
    std::array<std::int8_t, 256> examined_{};
};

} // namespace varnock
