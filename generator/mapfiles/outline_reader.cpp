/*
 * Reads ".bln" and ".ung" outline text by pulling the numbers out of each line. A line with fewer
 * than two numbers starts a shape, and its whole trimmed text is the type matched against boxes P1
 * to P6. Later two-number lines are drawn as points while that shape stays open.
 */
#include "generator/mapfiles/import_drawer.h"
#include "generator/mapfiles/line_numbers.h"
#include "generator/mapfiles/shape_index.h"
#include "generator/mapfiles/shape_readers.h"
#include "generator/mapfiles/text_lines.h"

namespace varnock {

bool readOutlineShapes(std::string_view text, ShapeIndexes& indexes, ImportDrawer& drawer) {
    bool complete = true;
    bool open = false; // points before the first shape line, or of a shape passed over, are not drawn
    LineNumbers numbers;
    TextLines lines(text);
    std::string_view line;
    while (lines.next(line)) {
        extractLineNumbers(line, numbers);
        // A malformed line closes the current shape. The result turns false only when a shape was
        // being drawn, so bad lines before the first type line, or inside a shape passed over,
        // cost nothing.
        if (numbers.malformed) {
            if (open)
                complete = false;
            open = false;
        } else if (numbers.values.size() < 2) {
            const auto index = indexes.next(line, 1);
            open = index.has_value();
            if (open)
                drawer.beginShape(*index);
        } else if (open) {
            drawer.point(numbers.values[0], numbers.values[1]);
        }
    }
    return complete;
}

} // namespace varnock
