#pragma once

#include "generator/linetypes/line_type_table.h"
#include "generator/linetypes/polygon_records.h"

#include <string>
#include <string_view>
#include <vector>

namespace varnock {

class MapPointStore;
class Reporter;

// The ten boxes of the Line types panel, kept as the texts they show.
struct LineTypeBoxes {
    std::string type = "1045";
    std::string waterLand = "water";
    std::string target = "both";
    std::string width = "100";
    std::string height = "0";
    std::string bridge = "3";
    std::string layer = "100";
    std::string smooth = "2";
    std::string random = "10";
    std::string comments = "road, tarmac, 10 meters wide";
};

// The panel's own state: its boxes and the selected line of the parameter list. The parameter
// list itself (ready-made records, `List2`) is saved with the project, so its owner keeps it and
// the operations below take it.
struct LineTypePanel {
    LineTypeBoxes boxes;
    int selectedParameter = -1; // -1: none selected
};

using ParameterList = std::vector<std::string>;

// A record from the boxes, each field right-aligned in its column so that the records line up
// in the parameter list.
std::string buildRecord(const LineTypeBoxes& boxes);

// Writes the ten fields of a parsed line type into the boxes.
void showInBoxes(const LineType& lineType, LineTypeBoxes& boxes);

// USE: a texture line of the catalogue puts its number into the type box; headings do nothing.
void useCatalogueLine(std::string_view line, LineTypeBoxes& boxes);

// Clicks on the water/land box and on the lwm/vtp box.
void toggleWaterLand(LineTypeBoxes& boxes);
void cycleTarget(LineTypeBoxes& boxes);

// ADD and REMOVE on the parameter list.
void addParameter(const LineTypePanel& panel, ParameterList& parameters);
void removeParameter(LineTypePanel& panel, ParameterList& parameters);

// The status line when a record is to go to the editor's colour index and none is chosen.
inline constexpr const char* kNoEditorColour = " No colour index chosen in the editor: the record was not written.";

// Double click on the parameter list: the selected line goes into the table. Returns the row
// written; in editor mode with no colour index chosen, the status line says why nothing was.
std::optional<int> useParameter(const LineTypePanel& panel, const ParameterList& parameters,
                                LineTypeTable& table, const MapPointStore& store,
                                const RecordDestination& destination, Reporter& reporter);

// UPDATE POLYGON: the record from the boxes goes into the table, then every record is listed in
// the diagnostics list (or, in editor mode with no colour index chosen, the status line says why
// nothing was written).
std::optional<int> updatePolygon(const LineTypePanel& panel, LineTypeTable& table, const MapPointStore& store,
                                 const RecordDestination& destination, Reporter& reporter);

// Shows the line type of point i in the boxes: its polygon's record when it has one, else its
// colour index's. (The Objects panel fills its assignment list from the same point.)
void showPointLineType(const LineTypeTable& table, const MapPointStore& store, int i, LineType& current,
                       LineTypeBoxes& boxes);

// NEXT POLY (steps 1) and the main window's "++" (steps 10): selects the polygon `steps`
// polygons on from the selected point and shows its line type in the boxes and, for the main
// window's buttons, on the status line of statusLine. Returns the selected entry; showing the
// point and its mark is the map display's part.
int selectNextPolygon(const LineTypeTable& table, MapPointStore& store, int steps, LineType& current,
                      LineTypeBoxes& boxes, Reporter* statusLine = nullptr);

} // namespace varnock
