#pragma once

#include "generator/tracing/lod13_kinds.h"
#include "generator/model/map_point_store.h"
#include "generator/tracing/piece_table.h"

#include <vector>

namespace varnock {

// Writes into a piece's corner slots the cell corners its outline passes going clockwise from
// its exit point, stopping before the first corner beyond which another piece (or its own entry)
// comes first. Nothing for a piece without an exit point or whose exit and entry angles agree.
void insertCorners(MapPointStore& store, const std::vector<Piece>& pieces, const Piece& piece);

// The fill state to the right of the chain inside its LOD13 row: 0 when its east border is
// crossed or lies on land, the elevation + 1 of the water that covers it otherwise.
double chainFillValue(const MapPointStore& store, const std::vector<Piece>& pieces);

// Whether the chain agrees that water reaches its west border from the cell before it: yes when
// its corner slots hold both west corners and no piece crosses the west border, or when no piece
// crosses any border (nothing to tell; an island or a lake inside the cell).
bool chainWestInWater(const MapPointStore& store, const std::vector<Piece>& pieces);

// For every chain head of the mask: corners for each piece and the chain's `fill_right`; every
// other group gets `fill_right` 0.
void addFillPoints(MapPointStore& store, const KindContext& kinds);

} // namespace varnock
