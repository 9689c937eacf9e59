#include "generator/mapfiles/import_drawer.h"
#include "generator/mapfiles/line_numbers.h"
#include "generator/mapfiles/shape_index.h"
#include "generator/mapfiles/shape_readers.h"
#include "generator/mapfiles/text_lines.h"

#include <string>

namespace varnock {

namespace {

// The boxes a region kind is matched against: polygons P1 to P6, lines P7 to P12, no box for
// other kinds (points).
int firstBoxOf(std::string_view kind) {
    if (kind == "RGN80")
        return 1;
    if (kind == "RGN40")
        return 7;
    return 0;
}

// The numbers of a "Data0" line follow its "=", so the 0 of the key is not read as one.
std::string_view dataPart(std::string_view line) {
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? line.substr(5) : line.substr(equals + 1);
}

} // namespace

bool readMpShapes(std::string_view text, ShapeIndexes& indexes, ImportDrawer& drawer) {
    bool complete = true;
    std::string kind;
    std::string type;
    LineNumbers numbers;
    TextLines lines(text);
    std::string_view line;
    while (lines.next(line)) {
        if (line.starts_with("[")) {
            // Each section is a region of its own; only "[RGN..." names a kind.
            kind = line.starts_with("[RGN") ? std::string(line.substr(1, 5)) : std::string();
            type.clear();
        } else if (line.starts_with("Type=")) {
            type = std::string(trimLine(line.substr(5)));
        } else if (line.starts_with("Data0")) {
            const auto index = indexes.next(type, firstBoxOf(kind));
            if (!index)
                continue;
            extractLineNumbers(dataPart(line), numbers);
            drawer.beginShape(*index);
            for (std::size_t k = 0; k + 1 < numbers.values.size(); k += 2)
                drawer.point(numbers.values[k + 1], numbers.values[k]);
            if (numbers.malformed)
                complete = false;
            else if (kind == "RGN80")
                drawer.closeRing();
        }
    }
    return complete;
}

} // namespace varnock
