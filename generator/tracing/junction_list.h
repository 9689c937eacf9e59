#pragma once

#include <cstdint>
#include <vector>

namespace varnock {

// Pixels where the line tracer stepped onto a pixel with exactly two other set neighbours: the
// places where ADD NODES later looks for road junctions. Restarted at every read-in.
struct JunctionPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool operator==(const JunctionPoint&) const = default;
};

using JunctionList = std::vector<JunctionPoint>;

} // namespace varnock
