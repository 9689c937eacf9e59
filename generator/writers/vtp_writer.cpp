#include "generator/writers/vtp_writer.h"

#include "generator/writers/vtp_bounds.h"
#include "generator/writers/vtp_line_writer.h"
#include "generator/writers/vtp_text.h"
#include "generator/writers/vtp_texture_list.h"

#include <algorithm>

namespace varnock {

namespace {

std::uint8_t dotComponent(int bar) { return static_cast<std::uint8_t>(std::clamp(Int(255 - bar / 128.5), 0.0, 255.0)); }

std::string datamark(int d) { return "datamark_v" + trimmedNum(d) + " label word"; }

std::string cellName(const Lod8Cell& c) { return "Cellv_" + trimmedNum(c.n8x) + "_" + trimmedNum(c.n8y); }

} // namespace

VtpSource buildVtpSource(const VtpWriterInput& in, Reporter& reporter) {
    reporter.print("Writing VTP.... ");
    VtpSource out;
    VtpTextureList textures;
    VtpProgress progress(in.store.vtpPointCount, reporter);
    const VtpLineWriter::Context context{
        in.store, in.table, in.current, textures, progress, reporter, out.dots,
        {dotComponent(in.colourBars[0]), dotComponent(in.colourBars[1]), dotComponent(in.colourBars[2])}};
    const std::vector<VtpLine> lines = vtpLines(in.store);

    std::string data;
    std::string cellIds;
    std::string indexEntries;
    int d = -1;
    for (const Lod8Cell& cell : in.cells) {
        ++d;
        appendLine(data, datamark(d));
        VtpLineWriter writer(context, cell, data);
        for (const VtpLine& line : lines) {
            // Fill squares past the read-in count have no record of their own.
            if (line.start < in.store.readInCount)
                parseRow(in.table, in.store.type[static_cast<std::size_t>(line.start)], in.current);
            if (in.current.target != "lwm")
                writer.write(line);
        }
        appendLine(cellIds, cellName(cell) + " EQU VTPCellID 0, " + trimmedNum(cell.n8x) + ", " + trimmedNum(cell.n8y));
        appendLine(indexEntries, "VTPIndexEntry " + cellName(cell) + ", VTPStart, datamark_v" + trimmedNum(d) +
                                     ", datamark_v" + trimmedNum(d + 1));
    }
    appendLine(data, datamark(d + 1));
    appendLine(data);

    std::string index = cellIds;
    appendLine(index);
    appendLine(index, "VTPIndexStart label word");
    appendLine(index, "VTPIndexHeader " + num(static_cast<double>(in.cells.size())) + ", VTPIndexData, VTPStart");
    appendLine(index, "VTPIndexData label word");
    index += indexEntries;
    appendLine(index);
    appendLine(index);

    out.text = vtpHeaderPart(vtpBounds(in.store)) + data + index + vtpTexturePart(textures);
    return out;
}

} // namespace varnock
