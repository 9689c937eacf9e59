/*
 * Builds and queries the piece table of a chain. chainGroups follows the tag links forward from a
 * head. buildPieceTable turns each group into a Piece with its slot range and the border angles of
 * its entry and exit slots. nextPiece and pieceBetween compare those angles clockwise around the
 * cell. The links and the slots must already be in place.
 */
#include "generator/tracing/piece_table.h"

#include <algorithm>

namespace varnock {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Clockwise distance in degrees, folded once as the original comparison does.
double clockwise(double d) { return d < 0 ? d + 360 : d; }

} // namespace

int groupEnd(const MapPointStore& store, int start) {
    const int last = std::min(store.lastIndex, store.capacity());
    int j = start + 1;
    // The scan is bounded by min(lastIndex, capacity), so the result is at most that bound + 1.
    while (j <= last && store.grp13[at(j)] == store.grp13[at(start)])
        ++j;
    return j;
}

std::vector<int> chainGroups(const MapPointStore& store, int head) {
    std::vector<int> groups{head};
    int current = head;
    while (true) {
        const auto& link = store.tag[at(current)];
        // Tag 1 marks an unlinked group and 5 the last member, so both end the walk. Head 40 with
        // tag 55, whose tag is 5, gives {40, 55}.
        if (!link || *link == 1 || *link == 5)
            break;
        const int next = static_cast<int>(*link);
        if (next <= current || next > store.lastIndex)
            break;
        groups.push_back(next);
        current = next;
    }
    return groups;
}

std::vector<Piece> buildPieceTable(const MapPointStore& store, const KindContext& kinds, int head,
                                   PieceSelection selection) {
    std::vector<Piece> pieces;
    for (const int start : chainGroups(store, head)) {
        const bool lineOrArea = kinds.isLineOrArea(store, start);
        if (selection == PieceSelection::MaskGroups && !kinds.isLwmOrBoth(store, start) &&
            !kinds.isFillPoint(start))
            continue;
        Piece p;
        p.start = start;
        p.end = groupEnd(store, start);
        p.type = store.type[at(start)];
        p.entry = {store.x13[at(start)], store.y13[at(start)]};
        // Clamped at 0, so a group ending before index 5 reads entry 0 instead of a negative
        // index.
        const int exitSlot = std::max(p.exitSlot(), 0);
        p.exit = {store.x13[at(exitSlot)], store.y13[at(exitSlot)]};
        // With EveryGroup, only groups that are not lines or areas and whose entry slot holds a
        // point get angles. The rest keep kNoAngle, which pieceBetween skips.
        const bool angled = selection == PieceSelection::MaskGroups || (!lineOrArea && p.entry.x != 0);
        if (angled) {
            p.entryAngle = borderAngle(p.entry.x, p.entry.y);
            p.exitAngle = borderAngle(p.exit.x, p.exit.y);
        }
        if (store.holds(start + 2) && store.tag[at(start + 2)])
            p.linkMark = static_cast<int>(*store.tag[at(start + 2)]);
        pieces.push_back(p);
    }
    return pieces;
}

std::optional<int> nextPiece(const std::vector<Piece>& pieces, int p) {
    const double e = pieces[at(p)].exitAngle;
    if (e == kNoAngle)
        return std::nullopt;
    double best = 360;
    int bestPiece = -1;
    bool bestIsEntry = false;
    for (int q = 0; q < static_cast<int>(pieces.size()); ++q) {
        if (q == p)
            continue;
        const double entryDiff = clockwise(pieces[at(q)].entryAngle - e);
        // Strict tests keep the earlier piece on a tie, and an entry beats the same piece's exit.
        // With an exit at 90, q entering at 100 and r leaving at 95, r's exit wins (5) and the
        // result is nothing.
        if (entryDiff < best) {
            best = entryDiff;
            bestPiece = q;
            bestIsEntry = true;
        }
        const double exitDiff = clockwise(pieces[at(q)].exitAngle - e);
        if (exitDiff < best) {
            best = exitDiff;
            bestPiece = q;
            bestIsEntry = false;
        }
    }
    if (bestPiece < 0 || !bestIsEntry)
        return std::nullopt;
    return bestPiece;
}

bool pieceBetween(const std::vector<Piece>& pieces, double a, double b) {
    // The window is (a, b]. An angle equal to a folds to nearly 360 and is left out, while one
    // equal to b passes: with a = 90 and b = 135.2266, the angle 135.2266 counts and 90 does not.
    const double span = clockwise(b - a + 0.000001);
    for (const Piece& q : pieces) {
        for (const double t : {q.entryAngle, q.exitAngle}) {
            if (t == kNoAngle)
                continue;
            if (clockwise(t - a - 0.000001) < span)
                return true;
        }
    }
    return false;
}

} // namespace varnock
