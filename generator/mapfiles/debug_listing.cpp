/*
 * Turns a window of store entries into text lines for the DEBUG tool: debugListing clamps the
 * window to N and the capacity, writes a header and one column-aligned line per entry through
 * putAt, inserts a polygon line where a run of separators starts, and repeats the header after
 * every 30 entry lines. showDebugListing swaps these lines into the reporter's diagnostics, and
 * the step functions pick where the next listing starts.
 */
#include "generator/mapfiles/debug_listing.h"

#include "generator/model/map_point_store.h"
#include "generator/model/number_format.h"
#include "generator/model/reporter.h"

#include <algorithm>
#include <string_view>

namespace varnock {

namespace {

constexpr int kBefore = 25;
constexpr int kAfter = 200;
constexpr int kLinesPerHeader = 30;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Puts text at the 1-based column; a line already longer than that keeps one blank before it,
// so that a wide number never swallows its neighbour.
void putAt(std::string& line, int column, std::string_view text) {
    // Example: "Index" and then column 8 pads the line to seven characters and writes "n8x" from
    // column 8; a line whose length already equals column - 1 still gets the blank, so the text
    // then starts one column later.
    const std::size_t start = static_cast<std::size_t>(column - 1);
    if (line.size() < start)
        line.resize(start, ' ');
    else if (!line.empty())
        line += ' ';
    line += text;
}

std::string number(double v) {
    return formatNumberTrimmed(v);
}

std::string header() {
    std::string line = "Index";
    putAt(line, 8, "n8x");
    putAt(line, 13, "n8y");
    putAt(line, 20, "x13");
    putAt(line, 25, "y13");
    putAt(line, 30, "fill right");
    putAt(line, 42, "type_data");
    putAt(line, 52, "grp13");
    return line;
}

std::string entryLine(const MapPointStore& s, int i) {
    const std::size_t k = at(i);
    std::string line;
    putAt(line, 2, number(i));
    putAt(line, 8, number(s.n8x[k]));
    putAt(line, 13, number(s.n8y[k]));
    putAt(line, 20, number(s.x13[k]));
    putAt(line, 25, number(s.y13[k]));
    if (s.fill_right[k])
        putAt(line, 35, number(*s.fill_right[k]));
    putAt(line, 42, number(s.type[k]));
    putAt(line, 52, number(s.grp13[k]));
    return line;
}

// The first separator after a point holds the polygon's number, the one after it 11000 + height.
std::string polygonLine(const MapPointStore& s, int i) {
    // Example: n8y 3 on the separator and 11007 on the next entry give "Polygon 2 height: 7"; the
    // height is left out when the next index is not held.
    std::string line = "      Polygon " + number(s.n8y[at(i)] - 1);
    if (s.holds(i + 1))
        line += " height: " + number(s.n8y[at(i + 1)] - 11000);
    return line;
}

} // namespace

std::vector<std::string> debugListing(const MapPointStore& store, int index) {
    const int last = std::clamp(store.lastIndex, 0, store.capacity());
    const int first = std::clamp(index - kBefore, 0, last);
    const int end = std::clamp(index + kAfter, 0, last);
    std::vector<std::string> lines{header()};
    int entryLines = 0;
    for (int i = first; i <= end; ++i) {
        // The i > 0 test keeps index -1 from being asked about, and only the first of consecutive
        // separators gets a polygon line.
        if (i > 0 && store.isSeparator(i) && !store.isSeparator(i - 1))
            lines.push_back(polygonLine(store, i));
        lines.push_back(entryLine(store, i));
        if (++entryLines % kLinesPerHeader == 0) {
            lines.emplace_back();
            lines.push_back(header());
        }
    }
    return lines;
}

void showDebugListing(const MapPointStore& store, int index, Reporter& reporter) {
    reporter.clearDiagnostics();
    for (const std::string& line : debugListing(store, index))
        reporter.diagnostic(line);
}

int debugStepBack(int index) {
    return std::max(0, index - kBefore);
}

int debugStepForward(const MapPointStore& store, int index) {
    const int last = std::clamp(store.lastIndex, 0, store.capacity());
    // Example with N 40 and empty slots 0, 20 and 21: index 20 gives 45, which is past N, so 0,
    // and the empty slot 0 moves it on to 1; index -5 gives 20, which moves on to 22.
    int i = index + kBefore > last ? 0 : std::max(0, index + kBefore);
    // A store of empty slots only would pass over forever; one lap is enough to know.
    for (int tries = 0; tries <= last && store.x13[at(i)] == 0; ++tries)
        i = i + 1 > last ? 0 : i + 1;
    return i;
}

} // namespace varnock
