/*
 * Reads a ".dat" text line by line and draws every shape with kDatIndex: a line of one number
 * starts a new shape, a pair adds a point while a shape is open, and a malformed line closes it
 * until the next single number.
 */
#include "generator/mapfiles/import_drawer.h"
#include "generator/mapfiles/line_numbers.h"
#include "generator/mapfiles/shape_readers.h"
#include "generator/mapfiles/text_lines.h"

namespace varnock {

bool readDatShapes(std::string_view text, ImportDrawer& drawer) {
    bool complete = true;
    bool open = true; // the file's first points form a line without a line of their own
    drawer.beginShape(kDatIndex);
    LineNumbers numbers;
    TextLines lines(text);
    std::string_view line;
    while (lines.next(line)) {
        extractLineNumbers(line, numbers);
        if (numbers.malformed) {
            // Only a malformed line that cuts an open shape counts as lost data; further malformed
            // lines while closed change nothing.
            if (open)
                complete = false;
            open = false;
        } else if (numbers.values.size() == 1) {
            drawer.beginShape(kDatIndex);
            open = true;
        } else if (numbers.values.size() == 2 && open) {
            drawer.point(numbers.values[0], numbers.values[1]);
        }
    }
    return complete;
}

} // namespace varnock
