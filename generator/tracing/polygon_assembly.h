#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/tracing/lod13_kinds.h"
#include "generator/model/map_point_store.h"
#include "generator/tracing/piece_table.h"

#include <vector>

namespace varnock {

// Joining a cell's pieces follows successors until the start piece comes back; pieces drawn
// wrongly can send it round a loop that never does. This many copied pieces end it.
inline constexpr int kCullLimit = 99999;

// One polygon of a LOD13 cell as the land/water mask gets it.
struct CellPolygon {
    std::vector<int> pieces; // indexes into the piece table, in output order
    int number = 0;          // 1, 2, ... for joined polygons; 0 for a piece that stands alone
    // An island lying wholly inside the cell: written as land whatever its record says.
    bool island = false;
    // Before this island comes a full water square (1,1) (255,1) (255,255) (1,255) of the
    // island's height: the cell holds only pieces without border points and this island is its
    // first piece, so nothing else would put the water around it.
    bool waterSquareFirst = false;
};

struct CellAssembly {
    std::vector<Piece> pieces;
    std::vector<int> outputList;       // piece indexes in the order they were copied
    std::vector<CellPolygon> polygons; // in writing order; empty when the cell was abandoned
    bool cullError = false;
    int cullCounter = 1; // restarts at 1 for every cell
};

// Numbers the pieces into polygons and lists the cell's polygons in writing order: the joined
// polygons 1, 2, ..., then every piece without a number alone, then the islands lying inside
// the cell. Past kCullLimit copied pieces the cell is abandoned with cullError set.
CellAssembly assemblePieces(std::vector<Piece> pieces);

// The same for the chain that starts at `head`, from the pieces that go into the mask.
CellAssembly assembleCell(const MapPointStore& store, const KindContext& kinds, int head);

// The entries whose points a piece contributes: its slots that hold a point (x13 not 0) from the
// entry slot to the last corner slot.
std::vector<int> piecePoints(const MapPointStore& store, const Piece& piece);

// Colour, land flag and height of a polygon, from the start entry of its first piece. Parsing
// the record updates `current`, as every record read does.
struct PolygonAttributes {
    int colour = 0;
    bool land = false;
    double height = 0;
};
PolygonAttributes polygonAttributes(const MapPointStore& store, const LineTypeTable& table, LineType& current,
                                    const Piece& first);

// The elevation stored with the polygon that entry i belongs to: the separator that follows the
// first separator entry found from i onward holds 11000 + elevation. 0 when there is none.
double polygonElevation(const MapPointStore& store, int i);

} // namespace varnock
