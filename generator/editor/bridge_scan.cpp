/*
 * Finds where lines run into water in the editor bitmap, lists those crossings and, in make mode,
 * turns them into bridges. scanBridges first takes ten bridge colour indexes from bridgeIndexes,
 * then clears UNDO and the bridge list, and runs a BridgeScan. BridgeScan walks the rows and
 * starts a trace at each unvisited line end whose index is not a shoreline. It follows the line
 * through a visited mask and asks WaterTest whether each pixel lies in water. Each step into water
 * is reported and stored in editor.bridges, and nextBridge later cycles through that list.
 */
#include "generator/editor/bridge_scan.h"

#include "generator/editor/new_colour_index.h"
#include "generator/editor/shore_water.h"
#include "generator/model/decimal_text.h"
#include "generator/linetypes/line_type.h"
#include "generator/model/number_format.h"

#include <algorithm>
#include <vector>

namespace varnock {

std::optional<std::array<int, 10>> bridgeIndexes(LineTypeTable& table, const BridgeTypeRange& range,
                                                 BridgeScanMode mode) {
    std::array<int, 10> indexes{};
    // A lower bound of 0 gives ten zeros and writes no record, so the pixels over the water are
    // set to background and the line is cut.
    if (range.lower == 0)
        return indexes;
    for (int k = 0; k < 10; ++k) {
        // In list mode no record is written. A failure here makes scanBridges give up only in make
        // mode.
        const auto n = newColourIndex(table, 0);
        if (!n)
            return std::nullopt;
        indexes[static_cast<std::size_t>(k)] = *n;
        if (mode == BridgeScanMode::Make) {
            // With the range 5 to 14, k = 0 gives type 5, k = 4 gives 5 + 9 × 4 / 9 = 9, and k = 9
            // gives 14.
            const double type = R(Int(range.lower + (range.upper - range.lower) * k / 9.0));
            table.records[static_cast<std::size_t>(*n)] =
                "1050, water, vtp, 32, 0, " + formatNumber(type) + ", 7, 0, 0,   auto bridge";
        }
    }
    return indexes;
}

std::optional<int> streamIndex(const LineTypeTable& table) {
    // Empty records are skipped. The first record whose field 1 leads with 1024 or 1025 wins, so
    // only one stream index is ever handled.
    for (int k = 1; k <= 250; ++k) {
        const std::string& record = table.records[static_cast<std::size_t>(k)];
        if (isEmptyRecord(record))
            continue;
        const RecordFields fields = splitRecord(record);
        const auto& type = fields.field(1);
        if (type && (leadingInteger(*type) == 1024 || leadingInteger(*type) == 1025))
            return k;
    }
    return std::nullopt;
}

namespace {

class BridgeScan {
public:
    BridgeScan(EditorState& editor, const ShoreIndexes& shore, const std::array<int, 10>& bridges,
               std::optional<int> stream, BridgeScanMode mode, RandomSource& random, Reporter& reporter)
        : editor_(editor), b_(editor.bitmap), water_(editor.bitmap, shore), shore_(shore), bridges_(bridges),
          stream_(stream), make_(mode == BridgeScanMode::Make), random_(random), reporter_(reporter),
          visited_(static_cast<std::size_t>(b_.pixelCount()), 0) {}

    // One bridge index is drawn for each traced line, so every water crossing on that line gets
    // the same index.
    void run() {
        for (int y = 0; y < b_.height(); ++y) {
            if (y % 100 == 0)
                reporter_.print(" Bridges: checking line " + formatNumber(y));
            for (int x = 0; x < b_.width(); ++x) {
                const int c = b_.at(x, y);
                // The tests are cheapest first. The 5 × 5 count in lineEnd runs only for a
                // non-shore line pixel that has not been visited yet.
                if (c == 0 || visited(x, y) || shore_[static_cast<std::size_t>(c)] || !lineEnd(x, y, c))
                    continue;
                // The clamp holds k within the ten slots even when the draw reaches 1.0. In the
                // tests a draw of 0.95 picks the last index.
                const int k = static_cast<int>(Int(random_.next() * 10));
                trace({x, y}, c, bridges_[static_cast<std::size_t>(std::clamp(k, 0, 9))]);
            }
        }
    }

private:
    std::size_t offset(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(b_.width()) +
               static_cast<std::size_t>(x);
    }
    bool visited(int x, int y) const { return visited_[offset(x, y)] != 0; }
    void visit(Pixel p) { visited_[offset(p.x, p.y)] = 1; }
    // The inside test must come first, because visited() indexes the mask directly and would read
    // outside it for a pixel beyond the edge.
    bool unvisitedOf(int x, int y, int c) const {
        return b_.inside(x, y) && b_.at(x, y) == c && !visited(x, y);
    }

    // A line ends here when the 5 x 5 square around holds just two more unvisited pixels of it.
    bool lineEnd(int x, int y, int c) const {
        // The count includes (x, y) itself, so 3 means the pixel plus two others.
        int n = 0;
        for (int yy = y - 2; yy <= y + 2; ++yy) {
            for (int xx = x - 2; xx <= x + 2; ++xx)
                n += unvisitedOf(xx, yy, c) ? 1 : 0;
        }
        return n == 3;
    }

    // Records p for UNDO and, in make mode, gives it `index`.
    void change(Pixel p, int index) {
        // The pixel is recorded for UNDO in list mode as well, although only make mode changes it.
        editor_.undo.recordPixel(b_, p.x, p.y);
        if (make_)
            b_.set(p.x, p.y, index);
    }

    // The eight neighbours are tried first, starting from editor.walkDirection. After that,
    // squares of radius 1 to 5 are searched row by row and the first match is taken. Radius 1
    // holds only the neighbours already tried, so in effect the jump starts at radius 2.
    std::optional<Pixel> next(Pixel p, int c) const {
        for (int k = 0; k < 8; ++k) {
            const Pixel q = p.step(editor_.walkDirection + k);
            if (unvisitedOf(q.x, q.y, c))
                return q;
        }
        // A pixel on the border gets no jump, so the trace ends there.
        if (b_.onBorder(p.x, p.y))
            return std::nullopt;
        for (int r = 1; r <= 5; ++r) {
            for (int y = p.y - r; y <= p.y + r; ++y) {
                for (int x = p.x - r; x <= p.x + r; ++x) {
                    if (unvisitedOf(x, y, c))
                        return Pixel{x, y};
                }
            }
        }
        return std::nullopt;
    }

    void trace(Pixel p, int c, int bridge) {
        // previousInWater starts equal to inWater, so a trace that starts in water makes no bank
        // node at its first pixel.
        bool inWater = water_.inWater(p);
        bool previousInWater = inWater;
        visit(p);
        if (inWater)
            change(p, bridge);
        // Every step visits a pixel not visited before.
        while (const auto q = next(p, c)) {
            visit(*q);
            // The water test runs again only beside a shore, where the state can change.
            if (water_.besideShore(*q))
                inWater = water_.inWater(*q);
            const Pixel previous = p;
            p = *q;
            // The continue skips the update of previousInWater. A stream therefore never shows a
            // change between land and water, and neither bank test below ever fires for it.
            if (inWater && stream_ && c == *stream_) {
                // A stream in the water is removed; it gets no bridge and no banks.
                if (make_)
                    b_.set(q->x, q->y, 0);
                continue;
            }
            if (inWater)
                change(*q, bridge);
            // On kCrossing the road enters water at (7, 4). That pixel is listed, and the land
            // pixel before it, (7, 3), becomes a node.
            if (inWater && !previousInWater) {
                addListed(*q);
                change(previous, kNodeIndex);
            } else if (!inWater && previousInWater) {
                // Leaving the water, the first land pixel is marked, which is (7, 9) on kCrossing.
                change(*q, kNodeIndex);
            }
            previousInWater = inWater;
        }
    }

    void addListed(Pixel q) {
        const std::string line = (make_ ? " Bridge added at " : " Bridge found at ") + formatNumber(q.x) +
                                 ", " + formatNumber(q.y);
        reporter_.diagnostic(line);
        editor_.bridges.listed.push_back({line, q});
    }

    EditorState& editor_;
    EditorBitmap& b_;
    WaterTest water_;
    const ShoreIndexes& shore_;
    const std::array<int, 10>& bridges_;
    std::optional<int> stream_;
    bool make_;
    RandomSource& random_;
    Reporter& reporter_;
    // One byte per pixel, all cleared at construction. Only visit() ever sets a byte, so a pixel
    // that has been traced is never traced again.
    std::vector<std::uint8_t> visited_;
};

} // namespace

bool scanBridges(EditorState& editor, LineTypeTable& table, const BridgeTypeRange& range, BridgeScanMode mode,
                 RandomSource& random, Clock& clock, Reporter& reporter) {
    const double started = clock.secondsSinceMidnight();
    reporter.print("Searching for bridges....");
    const auto bridges = bridgeIndexes(table, range, mode);
    // List mode goes on without indexes and uses ten zeros in their place, since it changes no
    // pixel.
    if (!bridges && mode == BridgeScanMode::Make) {
        reporter.status(kAllIndexesUsedMessage);
        return false;
    }
    // UNDO is cleared first, so undoing afterwards takes back only the pixels this scan recorded.
    editor.undo.clear();
    editor.bridges = {};
    const ShoreIndexes shore = shoreIndexes(table);
    const std::array<int, 10> indexes = bridges.value_or(std::array<int, 10>{});
    BridgeScan(editor, shore, indexes, streamIndex(table), mode, random, reporter).run();
    const double elapsed = clock.secondsSinceMidnight() - started;
    // Elapsed time is cut to hundredths. For example, 10.0 to 12.5 prints 2.5 seconds.
    reporter.status(" Bridges completed. Read time:" + formatNumber(Int(100 * elapsed) / 100) + " seconds");
    return true;
}

std::optional<ShownBridge> nextBridge(EditorState& editor, int pixelSize, Reporter& reporter) {
    BridgeListState& list = editor.bridges;
    if (list.listed.empty())
        return std::nullopt;
    // Adding one modulo the list size wraps from the last listed crossing back to the first.
    list.shown = (list.shown + 1) % static_cast<int>(list.listed.size());
    const ListedBridge& shown = list.listed[static_cast<std::size_t>(list.shown)];
    // The numbers of the line as a double click on it shows them; the line holds two.
    reporter.status(formatNumberTrimmed(shown.pixel.x) + "  " + formatNumberTrimmed(shown.pixel.y) +
                    "  773  774");
    // The view is placed on the crossing's pixel at the pixel size the caller passes in.
    return ShownBridge{shown.line, placementOn(shown.pixel.x, shown.pixel.y, pixelSize)};
}

} // namespace varnock
