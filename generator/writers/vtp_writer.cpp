#include "generator/writers/vtp_writer.h"

#include "generator/writers/vtp_bounds.h"
#include "generator/writers/vtp_line_types.h"
#include "generator/writers/vtp_line_writer.h"
#include "generator/writers/vtp_text.h"
#include "generator/writers/vtp_texture_list.h"

#include <algorithm>

namespace varnock {

namespace {

std::string datamark(int d) {
    return "datamark_v" + trimmedNum(d) + " label word";
}

std::string cellName(const Lod8Cell& c) {
    return "Cellv_" + trimmedNum(c.n8x) + "_" + trimmedNum(c.n8y);
}

} // namespace

VtpSource writeVtpSource(const VtpWriterInput& in, TextOut& data, Reporter& reporter) {
    reporter.print("Writing VTP.... ");
    VtpSource out;
    VtpTextureList textures;
    VtpProgress progress(in.store.vtpPointCount, reporter);
    const VtpLineWriter::Context context{
        in.store,
        in.table,
        in.current,
        textures,
        progress,
        reporter,
        out.dots,
        {mapDotComponent(in.colourBars[0]), mapDotComponent(in.colourBars[1]), mapDotComponent(in.colourBars[2])}};
    const std::vector<VtpLine> lines = vtpLines(in.store);
    const std::vector<std::vector<int>> byCell = linesByCell(in.store, lines, in.cells);
    VtpLineTypes lineTypes(in.table, in.current);

    // The header depends only on the store, so it comes first.
    data += vtpHeaderPart(vtpBounds(in.store));
    std::string cellIds;
    std::string indexEntries;
    int d = -1;
    for (std::size_t c = 0; c < in.cells.size(); ++c) {
        const Lod8Cell& cell = in.cells[c];
        ++d;
        appendLine(data, datamark(d));
        VtpLineWriter writer(context, cell, data);
        auto inCell = byCell[c].begin();
        for (int l = 0; l < static_cast<int>(lines.size()); ++l) {
            const VtpLine& line = lines[static_cast<std::size_t>(l)];
            // Every line's record is read, in store order, so the line type each line gets is the
            // same whichever cells are written. Fill squares past the read-in count have no record
            // of their own and keep the line type before them.
            if (line.start < in.store.readInCount)
                lineTypes.read(in.store.type[static_cast<std::size_t>(line.start)]);
            if (inCell == byCell[c].end() || *inCell != l)
                continue;
            ++inCell;
            if (lineTypes.current().target != LineTarget::Lwm)
                writer.write(line);
        }
        appendLine(cellIds, cellName(cell) + " EQU VTPCellID 0, " + trimmedNum(cell.n8x) + ", " +
                                trimmedNum(cell.n8y));
        appendLine(indexEntries, "VTPIndexEntry " + cellName(cell) + ", VTPStart, datamark_v" +
                                     trimmedNum(d) + ", datamark_v" + trimmedNum(d + 1));
    }
    // The caller's line type ends as the last record read leaves it.
    lineTypes.current();
    out.usedStartingLineType = lineTypes.usedStartingLineType();
    appendLine(data, datamark(d + 1));
    appendLine(data);

    data += cellIds;
    appendLine(data);
    appendLine(data, "VTPIndexStart label word");
    appendLine(data,
               "VTPIndexHeader " + num(static_cast<double>(in.cells.size())) + ", VTPIndexData, VTPStart");
    appendLine(data, "VTPIndexData label word");
    data += indexEntries;
    appendLine(data);
    appendLine(data);
    data += vtpTexturePart(textures);
    return out;
}

VtpSource buildVtpSource(const VtpWriterInput& input, Reporter& reporter) {
    std::string text;
    VtpSource source;
    {
        StringTextOut out(text);
        source = writeVtpSource(input, out, reporter);
    }
    source.text = std::move(text);
    return source;
}

} // namespace varnock
