#pragma once

// For tests: editor bitmaps drawn as text and read back as text.

#include "generator/editor/editor_bitmap.h"
#include "generator/model/test_bitmap.h"
#include "generator/tracing/trace_test_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace varnock::test {

// The model's legend, and 'C' for the corridor index 255, 'E' for a road edge (180), 'B' for 12.
inline std::map<char, int> editorLegend() {
    std::map<char, int> legend = defaultLegend();
    legend['C'] = 255;
    legend['E'] = 180;
    legend['B'] = 12;
    return legend;
}

inline EditorBitmap editorBitmapOf(const std::vector<std::string>& rows) {
    const TestBitmap t = drawBitmap(rows, editorLegend());
    EditorBitmap b(t.width, t.height, t.palette);
    for (int y = 0; y < t.height; ++y) {
        for (int x = 0; x < t.width; ++x)
            b.set(x, y, t.pixels[static_cast<std::size_t>(y * t.width + x)]);
    }
    return b;
}

// The bitmap as rows of legend characters; an index the legend lacks shows as '?'.
inline std::vector<std::string> rowsOf(const EditorBitmap& b) {
    std::map<int, char> back;
    for (const auto& [ch, index] : editorLegend())
        back[index] = ch;
    std::vector<std::string> rows;
    for (int y = 0; y < b.height(); ++y) {
        std::string row;
        for (int x = 0; x < b.width(); ++x) {
            const auto it = back.find(b.at(x, y));
            row += it == back.end() ? '?' : it->second;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace varnock::test
