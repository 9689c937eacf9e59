#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"

#include <array>
#include <cstdint>

namespace varnock {

// Whether each colour index's line type goes to the VTP file alone, asked of the line-type table
// once per index for one pass over the bitmap, so that a pass over millions of pixels does not
// parse a record per pixel. Asking the table stores the default road record for an index that
// has none, as every target lookup does; only indexes a pass meets are asked.
class IndexTargets {
public:
    explicit IndexTargets(LineTypeTable& table) : table_(table) { known_.fill(-1); }

    bool vtpOnly(int index) {
        std::int8_t& k = known_[static_cast<std::size_t>(index & 0xff)];
        if (k < 0)
            k = targetOf(table_, index, scratch_) == LineTarget::Vtp ? 1 : 0;
        return k == 1;
    }

private:
    LineTypeTable& table_;
    LineType scratch_;
    std::array<std::int8_t, 256> known_{};
};

} // namespace varnock
