/*
 * Decides whether a pixel breaks the trace rule. neighbourCount counts the eight surrounding
 * pixels that join the pixel's line, classify caches once per colour index whether the rule looks
 * at that index, and errorAt turns the count into an error kind. The line-type lookups go through
 * IndexTargets and are made at most once per index in one ErrorRule.
 */
#include "generator/editor/error_rule.h"

#include "generator/tracing/trace_context.h"

namespace varnock {

std::string errorMessage(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::IsolatedPoint:
        return "    Isolated point: Right-click to delete.";
    case ErrorKind::BreakOrRedundant:
        return "    Break or redundant point detected: Left-click to add point, right-click to delete point.";
    case ErrorKind::TooManyPoints:
        return "    Too many points / corner point: Right-click to delete.";
    case ErrorKind::AdjacentNodes:
        return "   Adjacent node points: Right-click to delete.";
    }
    return {};
}

// True for 251 itself, or for any non-zero index whose line type does not go to the VTP file
// alone.
bool ErrorRule::countsBesideNoVtp(int index) {
    // Background is never part of a line; asking its line type would store a road record in row 0.
    return index == kNoVtpIndex || (index != 0 && !targets_.vtpOnly(index));
}

int ErrorRule::neighbourCount(int x, int y) {
    const int c = bitmap_.at(x, y);
    int n = 0;
    for (int d = 0; d < 8; ++d) {
        const int nx = x + kDirectionDx[d];
        const int ny = y + kDirectionDy[d];
        // Neighbours off the bitmap never count, so a line that ends on the border shows as a
        // break there.
        if (!bitmap_.inside(nx, ny))
            continue;
        const int v = bitmap_.at(nx, ny);
        // A neighbour counts when it holds the same index or 251; around a 251 pixel, any index
        // that countsBesideNoVtp accepts also counts. Example: in "LXM" the X pixel counts both
        // the L and the M, so n is 2 and it passes.
        if (v == c || v == kNoVtpIndex || (c == kNoVtpIndex && countsBesideNoVtp(v)))
            ++n;
    }
    return n;
}

bool ErrorRule::classify(int index) {
    // A node point is examined without asking its line type; any other index needs a line type
    // that does not go to the VTP file alone.
    const bool e = bitmap_.onLine(index) && (index == kNodeIndex || !targets_.vtpOnly(index));
    // The cache holds 1 or 0 after the first lookup, and -1 until then; & 0xff keeps the slot
    // within 0 to 255.
    examined_[static_cast<std::size_t>(index & 0xff)] = e ? 1 : 0;
    return e;
}

std::optional<ErrorKind> ErrorRule::errorAt(int x, int y) {
    const int c = bitmap_.at(x, y);
    if (!examined(c))
        return std::nullopt;
    const int n = neighbourCount(x, y);
    // A node point passes only when no other node or 251 pixel touches it.
    if (c == kNodeIndex)
        return n == 0 ? std::nullopt : std::optional(ErrorKind::AdjacentNodes);
    if (n == 0)
        return ErrorKind::IsolatedPoint;
    if (n == 1)
        return ErrorKind::BreakOrRedundant;
    if (n > 2)
        return ErrorKind::TooManyPoints;
    // Exactly two counted neighbours is the only count that passes for a line pixel.
    return std::nullopt;
}

} // namespace varnock
