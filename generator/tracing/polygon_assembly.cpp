/*
 * Turns a cell's pieces into the polygons the mask writer gets. assemblePieces uses Numbering to
 * follow nextPiece successors from each unnumbered piece, giving joined pieces a common number.
 * Every copy goes into outputList and is counted against kCullLimit. listPolygons then orders the
 * joined polygons, the pieces left alone and the islands inside the cell. The remaining functions
 * read a piece's points, a polygon's elevation and its colour and land flag from the store.
 */
#include "generator/tracing/polygon_assembly.h"

#include "generator/linetypes/polygon_records.h"

#include <algorithm>

namespace varnock {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The piece type isIslandInside tests for.
constexpr int kIslandType = 254;

struct Numbering {
    CellAssembly& cell;

    // Copies a piece to the output list; false once the cell has to be abandoned.
    bool copy(int piece) {
        // The piece is listed before the limit check, so the copy that ends the cell is still in
        // outputList.
        cell.outputList.push_back(piece);
        ++cell.cullCounter;
        // The counter starts at 1, so the 99999th copy takes it to 100000 and abandons the cell.
        if (cell.cullCounter > kCullLimit) {
            cell.cullError = true;
            return false;
        }
        return true;
    }

    // Follows successors from `start` until it comes back. A start without any successor stays
    // unnumbered so that it is written alone (an island inside the cell stays an island).
    bool joinFrom(int start, int number) {
        std::vector<Piece>& pieces = cell.pieces;
        if (!copy(start))
            return false;
        // The start is numbered only once a first successor is found, so a piece without one stays
        // at 0.
        bool found = false;
        int j = start;
        while (true) {
            const auto k = nextPiece(pieces, j);
            // Only a missing successor or a return to the start ends the loop; a cycle that never
            // returns ends through copy failing.
            if (!k || *k == start)
                break;
            if (!found)
                pieces[at(start)].polygon = number;
            found = true;
            pieces[at(*k)].polygon = number;
            if (!copy(*k))
                return false;
            j = *k;
        }
        return true;
    }
};

// Pieces without border points have an empty entry slot, so entry.x == 0 marks an island wholly
// inside the cell.
bool isIslandInside(const Piece& p) { return p.type == kIslandType && p.entry.x == 0; }

void listPolygons(CellAssembly& cell) {
    const std::vector<Piece>& pieces = cell.pieces;
    int highest = 0;
    for (const Piece& p : pieces)
        highest = std::max(highest, p.polygon);
    // Numbered polygons take their pieces in outputList order, which is the order the join visited
    // them.
    for (int k = 1; k <= highest; ++k) {
        CellPolygon polygon;
        polygon.number = k;
        for (const int i : cell.outputList)
            if (pieces[at(i)].polygon == k)
                polygon.pieces.push_back(i);
        if (!polygon.pieces.empty())
            cell.polygons.push_back(polygon);
    }
    // Unnumbered pieces that are not inside islands follow one by one in piece index order, before
    // any inside island.
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i)
        if (pieces[at(i)].polygon == 0 && !isIslandInside(pieces[at(i)]))
            cell.polygons.push_back({{i}, 0, false, false});
    // True only when no piece of the cell has border points; only piece 0 can then get the water
    // square.
    const bool noBorderPoints =
        std::all_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.entry.x == 0; });
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i)
        if (pieces[at(i)].polygon == 0 && isIslandInside(pieces[at(i)]))
            cell.polygons.push_back({{i}, 0, true, i == 0 && noBorderPoints});
}

} // namespace

CellAssembly assemblePieces(std::vector<Piece> pieces) {
    CellAssembly cell;
    cell.pieces = std::move(pieces);
    const int n = static_cast<int>(cell.pieces.size());
    if (n == 0)
        return cell;
    Numbering numbering{cell};
    int number = 1;
    // The last piece never starts a join; it is handled after the loop.
    for (int i = 0; i + 1 < n; ++i) {
        if (cell.pieces[at(i)].polygon != 0)
            continue;
        if (!numbering.joinFrom(i, number))
            return cell;
        // The number advances only when the join numbered its start, so a lone piece uses no
        // number.
        if (cell.pieces[at(i)].polygon != 0)
            ++number;
    }
    // The last piece is copied only if no join reached it; otherwise the loop above already copied
    // it.
    if (cell.pieces[at(n - 1)].polygon == 0 && !numbering.copy(n - 1))
        return cell;
    listPolygons(cell);
    return cell;
}

CellAssembly assembleCell(const MapPointStore& store, const KindContext& kinds, int head) {
    return assemblePieces(buildPieceTable(store, kinds, head, PieceSelection::MaskGroups));
}

std::vector<int> piecePoints(const MapPointStore& store, const Piece& piece) {
    std::vector<int> points;
    // Clamps the range to [0, capacity]; the end slot itself is excluded.
    const int last = std::min(piece.end, store.capacity() + 1);
    for (int i = std::max(piece.start, 0); i < last; ++i)
        if (store.x13[at(i)] != 0)
            points.push_back(i);
    return points;
}

double polygonElevation(const MapPointStore& store, int i) {
    const int last = std::min(store.lastIndex, store.capacity());
    int j = std::max(i, 0);
    // Scans to the first separator at or after i; if none lies within the last entry, or the
    // separator is the last entry, the result is 0.
    while (j <= last && !store.isSeparator(j))
        ++j;
    if (j + 1 > last)
        return 0;
    return store.n8y[at(j + 1)] - 11000.0;
}

PolygonAttributes polygonAttributes(const MapPointStore& store, const LineTypeTable& table, LineType& current,
                                    const Piece& first) {
    PolygonAttributes a;
    const int s = first.start;
    // Entries past the read-in count carry their value directly in type, so colour and height both
    // come from it and current is left unchanged.
    if (store.readInCount > 0 && s > store.readInCount) {
        a.colour = store.type[at(s)];
        a.height = store.type[at(s)];
        return a;
    }
    a.colour = lineTypeRow(store, s);
    parseRow(table, a.colour, current);
    a.land = current.land;
    a.height = polygonElevation(store, s);
    return a;
}

} // namespace varnock
