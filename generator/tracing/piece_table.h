#pragma once

#include "generator/tracing/border_crossing.h"
#include "generator/tracing/lod13_kinds.h"
#include "generator/model/map_point_store.h"

#include <optional>
#include <vector>

namespace varnock {

// The part of an outline inside one LOD13 cell: the group from its entry slot (start) to the
// last of its five trailing slots (end - 1), with the angles of its entry and exit points.
struct Piece {
    int start = 0;
    int end = 0; // exclusive
    double entryAngle = kNoAngle;
    double exitAngle = kNoAngle;
    int polygon = 0; // 0: not yet assigned
    CellPoint entry;
    CellPoint exit;
    int linkMark = 1; // tag(start + 2) of the group
    int type = 0;     // type of the entry slot: the colour, 254 for an island

    int exitSlot() const { return end - 5; }
    int firstCornerSlot() const { return end - 4; }
};

// The index after the last entry of the group that starts at `start`.
int groupEnd(const MapPointStore& store, int start);

// The group starts of the chain whose first group starts at `head`, following the links in
// `tag`. Links that do not lead forward inside the store end the walk, so a damaged store
// cannot make it run forever.
std::vector<int> chainGroups(const MapPointStore& store, int head);

enum class PieceSelection {
    // Every group of the chain; lines and areas take part with no angles, so they are never
    // joined to anything. The corner and fill passes use this.
    EveryGroup,
    // Only what goes into the land/water mask: groups of kind "lwm" or "both" and fill squares.
    // The polygon assembly uses this.
    MaskGroups,
};

std::vector<Piece> buildPieceTable(const MapPointStore& store, const KindContext& kinds, int head,
                                   PieceSelection selection);

// The piece that follows piece p going clockwise along the cell border, with the water on the
// right: the nearest angle after p's exit angle among the other pieces' angles decides, the first
// piece in table order and its entry before its exit on a tie. Nothing when p has no exit point
// or the nearest angle is another piece's exit.
std::optional<int> nextPiece(const std::vector<Piece>& pieces, int p);

// Whether some piece has an entry or exit angle after a and up to b, going clockwise.
bool pieceBetween(const std::vector<Piece>& pieces, double a, double b);

} // namespace varnock
