#pragma once

#include "generator/tracing/lod13_kinds.h"
#include "generator/model/map_point_store.h"

namespace varnock {

// Links the groups that lie in the same LOD13 cell into chains through `tag`. Every entry's tag
// becomes 1 first. The first group of a cell whose kind goes into the mask heads the chain and
// gets tag(start + 2) = 2; every later group of that cell, of any kind, is linked to it in store
// order: tag(start) and tag(start + 1) of a member hold the start and the end (exclusive) of
// the next member, tag(start + 2) of the next member becomes 3, and the last member's tag is 5.
void linkChains(MapPointStore& store, const KindContext& kinds);

// Whether the group starting at i heads a chain (or is a group alone in its cell).
bool isChainHead(const MapPointStore& store, int i);

} // namespace varnock
