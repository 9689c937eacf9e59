/*
 * Backs the Line types panel: its boxes are turned into an aligned record and back, clicked
 * through their fixed words, and written into the line type table from a parameter list or
 * directly, and each polygon step shows the selected point's line type.
 */
#include "generator/linetypes/line_type_panel.h"

#include "generator/model/map_point_store.h"
#include "generator/model/number_format.h"
#include "generator/model/reporter.h"

namespace varnock {

namespace {

// The piece (text and comma) preceded by `unit` repeated (width - length of piece) times.
std::string padded(const std::string& text, int width, std::string_view unit) {
    const std::string piece = text + ",";
    std::string out;
    // The count is in units, not characters: "water," is 6 long, so width 7 adds one unit of two
    // blanks, giving "  water,"; pieces at or above the width get none.
    for (int n = width - static_cast<int>(piece.size()); n > 0; --n)
        out += unit;
    return out + piece;
}

} // namespace

std::string buildRecord(const LineTypeBoxes& b) {
    // Nine padded fields, each closed by its comma, then four blanks and the comments, which
    // splitRecord takes back as everything after the ninth comma.
    return b.type + "," + padded(b.waterLand, 7, "  ") + padded(b.target, 6, " ") + padded(b.width, 5, "  ") +
           padded(b.height, 6, "  ") + padded(b.bridge, 3, "  ") + padded(b.layer, 6, "  ") +
           padded(b.smooth, 4, "  ") + padded(b.random, 7, "  ") + "    " + b.comments;
}

void showInBoxes(const LineType& t, LineTypeBoxes& b) {
    b.type = formatNumberTrimmed(t.type);
    b.waterLand = t.land ? "land" : "water";
    b.target = t.targetText;
    b.width = formatNumberTrimmed(t.width);
    b.height = formatNumberTrimmed(t.height);
    b.bridge = formatNumberTrimmed(t.bridge);
    b.layer = formatNumberTrimmed(t.layer);
    b.smooth = formatNumberTrimmed(t.smooth);
    b.random = formatNumberTrimmed(t.random);
    b.comments = t.comments;
}

void useCatalogueLine(std::string_view line, LineTypeBoxes& boxes) {
    // Only lines beginning with 1 count as texture lines; their first four characters become the
    // type.
    if (!line.empty() && line.front() == '1')
        boxes.type = std::string(line.substr(0, 4));
}

void toggleWaterLand(LineTypeBoxes& boxes) {
    // Anything but exactly water, including Water or an empty box, turns to water.
    boxes.waterLand = boxes.waterLand == "water" ? "land" : "water";
}

void cycleTarget(LineTypeBoxes& boxes) {
    // Unknown text, such as VTP or an empty box, restarts the cycle at both.
    std::string& t = boxes.target;
    if (t == "lwm")
        t = "vtp";
    else if (t == "vtp")
        t = "both";
    else if (t == "both")
        t = "area";
    else if (t == "area")
        t = "lwm";
    else
        t = "both";
}

void addParameter(const LineTypePanel& panel, ParameterList& parameters) {
    parameters.push_back(buildRecord(panel.boxes));
}

void removeParameter(LineTypePanel& panel, ParameterList& parameters) {
    const int i = panel.selectedParameter;
    // A selection of -1, or one left past the end after removals, does nothing.
    if (i < 0 || i >= static_cast<int>(parameters.size()))
        return;
    parameters.erase(parameters.begin() + i);
    // Cleared so a second REMOVE cannot take the line that moved into the freed slot.
    panel.selectedParameter = -1;
}

std::optional<int> useParameter(const LineTypePanel& panel, const ParameterList& parameters,
                                LineTypeTable& table, const MapPointStore& store,
                                const RecordDestination& destination, Reporter& reporter) {
    const int i = panel.selectedParameter;
    if (i < 0 || i >= static_cast<int>(parameters.size()))
        return std::nullopt;
    // Checked before writing, so an unchosen editor colour never sends the record to row 0.
    if (destination.editorMode && destination.editorColour == 0) {
        reporter.status(kNoEditorColour);
        return std::nullopt;
    }
    return writeRecordIntoTable(table, store, destination, parameters[static_cast<std::size_t>(i)]);
}

std::optional<int> updatePolygon(const LineTypePanel& panel, LineTypeTable& table, const MapPointStore& store,
                                 const RecordDestination& destination, Reporter& reporter) {
    if (destination.editorMode && destination.editorColour == 0) {
        reporter.status(kNoEditorColour);
        return std::nullopt;
    }
    const auto row = writeRecordIntoTable(table, store, destination, buildRecord(panel.boxes));
    // Listed after the write, so the diagnostics show the new record.
    listRecords(table, reporter);
    return row;
}

void showPointLineType(const LineTypeTable& table, const MapPointStore& store, int i, LineType& current,
                       LineTypeBoxes& boxes) {
    parseRow(table, lineTypeRow(store, i), current);
    showInBoxes(current, boxes);
}

int selectNextPolygon(const LineTypeTable& table, MapPointStore& store, int steps, LineType& current,
                      LineTypeBoxes& boxes, Reporter* statusLine) {
    int i = store.selectedPoint;
    // nextPolygon is applied once per step from the selected point, so ten steps can wrap round
    // the store more than once.
    for (int n = 0; n < steps; ++n)
        i = nextPolygon(store, i);
    store.selectedPoint = i;
    store.polygonStart = polygonStartOf(store, i);
    showPointLineType(table, store, i, current, boxes);
    if (statusLine)
        showLineType(table, lineTypeRow(store, i), current, *statusLine);
    return i;
}

} // namespace varnock
