#include "generator/editor/repair_passes.h"

#include "generator/model/number_format.h"

#include <algorithm>
#include <cstdlib>

namespace varnock {

namespace {

// Neighbours of a pixel by name; N is up.
enum Side { N, E, S, W };

bool same(const EditorBitmap& b, int x, int y, Side side, int c) {
    static constexpr int dx[] = {0, 1, 0, -1};
    static constexpr int dy[] = {-1, 0, 1, 0};
    return b.at(x + dx[side], y + dy[side]) == c;
}

// Clears (x, y) when it is coloured and one of the two right angles given is closed.
void clearCorner(EditorBitmap& b, int x, int y, Side a1, Side a2, Side b1, Side b2) {
    const int c = b.at(x, y);
    if (!b.onLine(c))
        return;
    if ((same(b, x, y, a1, c) && same(b, x, y, a2, c)) || (same(b, x, y, b1, c) && same(b, x, y, b2, c)))
        b.set(x, y, 0);
}

// Whether the pixels of colour c around (x, y) still hang together, corner to corner, without
// (x, y). An L-corner of a staircase is such a pixel; the pixel where a branch meets a line is not:
// taking it out cuts the branch off and leaves a break that nothing mends.
bool neighboursHangTogether(const EditorBitmap& b, int x, int y, int c) {
    static constexpr int dx[] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int dy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
    int group[8];
    int groups = 0;
    for (int i = 0; i < 8; ++i)
        group[i] = b.at(x + dx[i], y + dy[i]) == c ? groups++ : -1;
    // Join neighbours that touch each other (a step of at most one in each direction).
    for (bool joined = true; joined;) {
        joined = false;
        for (int i = 0; i < 8; ++i)
            for (int j = i + 1; j < 8; ++j) {
                if (group[i] < 0 || group[j] < 0 || group[i] == group[j])
                    continue;
                if (std::abs(dx[i] - dx[j]) <= 1 && std::abs(dy[i] - dy[j]) <= 1) {
                    const int from = std::max(group[i], group[j]);
                    const int to = std::min(group[i], group[j]);
                    for (int& g : group)
                        if (g == from)
                            g = to;
                    joined = true;
                }
            }
    }
    int first = -1;
    for (const int g : group) {
        if (g < 0)
            continue;
        if (first < 0)
            first = g;
        else if (g != first)
            return false;
    }
    return true;
}

} // namespace

void cornerPass(EditorBitmap& b, const ReadInBox& box, Reporter& reporter) {
    // A box typed with a negative left or top edge still keeps the pass inside the bitmap.
    const int left = std::max(box.left, 0);
    const int top = std::max(box.top, 0);
    for (int y = top + 1; y < box.bottom; ++y) {
        if (y % 500 == 0)
            reporter.print("            Checking line " + formatNumber(y));
        const std::uint8_t* row = b.row(y);
        const std::uint8_t* above = row - b.width();
        const std::uint8_t* below = row + b.width();
        for (int x = left + 1; x < box.right; ++x) {
            const int c = row[x];
            if (!b.onLine(c))
                continue;
            const bool n = above[x] == c;
            const bool e = row[x + 1] == c;
            const bool s = below[x] == c;
            const bool w = row[x - 1] == c;
            if (((n && e) || (e && s) || (s && w) || (w && n)) && neighboursHangTogether(b, x, y, c))
                b.set(x, y, 0);
        }
    }
}

void edgeCornerPass(EditorBitmap& b, Reporter& reporter) {
    const int w = b.width();
    const int h = b.height();
    reporter.print("      Checking LH edge....");
    for (int y = 1; y <= h - 2; ++y)
        clearCorner(b, 0, y, N, E, E, S);
    reporter.print("      Checking RH edge....");
    for (int y = 1; y <= h - 2; ++y)
        clearCorner(b, w - 1, y, S, W, W, N);
    reporter.print("      Checking bottom edge....");
    for (int x = 1; x <= w - 2; ++x)
        clearCorner(b, x, h - 1, N, E, W, N);
    reporter.print("      Checking top edge....");
    for (int x = 1; x <= w - 2; ++x)
        clearCorner(b, x, 0, S, W, E, S);
}

void borderStubPass(EditorBitmap& b, IndexTargets& targets) {
    const int w = b.width();
    const int h = b.height();
    // (x, y) with its inward step (ix, iy) and the step along the border (ax, ay).
    auto check = [&](int x, int y, int ix, int iy, int ax, int ay) {
        const int c = b.at(x, y);
        if (c == 0 || targets.vtpOnly(c))
            return;
        const int inX = x + ix;
        const int inY = y + iy;
        if (b.at(inX, inY) != c && b.at(inX - ax, inY - ay) != c && b.at(inX + ax, inY + ay) != c)
            b.set(x, y, 0);
    };
    for (int x = 1; x <= w - 2; ++x)
        check(x, 0, 0, 1, 1, 0);
    for (int y = 1; y <= h - 2; ++y)
        check(w - 1, y, -1, 0, 0, 1);
    for (int x = w - 2; x >= 1; --x)
        check(x, h - 1, 0, -1, 1, 0);
    for (int y = h - 2; y >= 1; --y)
        check(0, y, 1, 0, 0, 1);
}

} // namespace varnock
