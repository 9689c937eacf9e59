#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/lod8_cell_list.h"
#include "generator/model/map_point_store.h"
#include "generator/model/reporter.h"
#include "generator/model/text_out.h"
#include "generator/writers/lwm_writer.h"

#include <array>
#include <string>
#include <vector>

namespace varnock {

struct VtpWriterInput {
    const MapPointStore& store;
    const LineTypeTable& table;
    // The current line type: every line's record is read into it, and the bridge writer clears
    // its bridge field.
    LineType& current;
    std::vector<Lod8Cell> cells; // in writing order
    // The Tools panel's first three colour scroll bars, which give the map dots their colour.
    std::array<int, 3> colourBars{};
};

struct VtpSource {
    std::string text; // the whole file, CR LF line ends (buildVtpSource only)
    // One dot at the first entry of every group written, for the map.
    std::vector<MapDot> dots;
    // Whether the text or the line type left at the end depend on the line type the writer was
    // given (see VtpLineTypes::usedStartingLineType).
    bool usedStartingLineType = false;
};

// The vector source for the given LOD8 cells: for each cell the lines, areas and bridges of the
// store that lie in it, then the cell identifiers and the index, then the texture list. The
// header's bounds cover every point of the store. Prints "Writing VTP.... " and a "-" each time
// another share of the store's VTP points has been written.
VtpSource buildVtpSource(const VtpWriterInput& input, Reporter& reporter);

// The same source written to `data` as it is made, for a file that need not be held in memory
// whole; the result's own text stays empty.
VtpSource writeVtpSource(const VtpWriterInput& input, TextOut& data, Reporter& reporter);

} // namespace varnock
