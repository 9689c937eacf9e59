/*
 * Writes the LWM assembler source for the selected LOD8 cells. It emits a fixed header, then for
 * each LOD8 cell a datamark label and the polygons of each LOD13 cell in it, then the cell ID
 * equates and an index tying each cell to its pair of datamarks. LwmBuilder streams cell data
 * straight into the TextOut. It collects equates and index entries in strings and appends them at
 * the end, once every cell is numbered. chainHeads finds each LOD13 cell's starting groups in one
 * pass, and assembleCell turns each into polygons. The result carries cull state, the largest
 * polygon size and one map dot per written LOD13 cell.
 */
#include "generator/writers/lwm_writer.h"

#include "generator/tracing/lod13_kinds.h"
#include "generator/model/number_format.h"
#include "generator/tracing/polygon_assembly.h"
#include "generator/tracing/trace_context.h"

#include <algorithm>
#include <map>
#include <utility>

namespace varnock {

namespace {

// Every line ends in CR LF, whatever the platform.
constexpr const char* kEol = "\r\n";

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

std::string trimmed(double v) {
    return formatNumberTrimmed(v);
}

// The header refers to LWMIndexStart, LWMStart and LWMEnd, labels that build() writes later in the
// file.
std::string fileHeader() {
    std::string h;
    for (const char* line :
         {"    include TDFMacros.inc", "    include TDFHeaders.inc", "",
          "  BGLHeader 89,-89,179,-179,LWMHeader,TerrainHeaderStart", "", "   LWMHeader  label  word", "",
          "  LWMFileHeader 513,LWMIndexStart,LWMStart,LWMEnd", "", "    LWMStart  label word"}) {
        h += line;
        h += kEol;
    }
    return h;
}

// Cell d's data runs from datamark_d to datamark_(d+1), so the labels mark the boundaries between
// LOD8 cells.
std::string datamark(int d) {
    return "  datamark_" + trimmed(d) + "     label  word" + kEol;
}

// Every group start that begins a chain of its LOD13 cell (a chain head, or a group alone in its
// cell), in store order, for each of the given LOD8 cells. One pass over the store serves every
// LOD8 cell, so a project of many cells is not read once per cell.
std::map<std::pair<int, int>, std::vector<int>> chainHeads(const MapPointStore& store,
                                                           const std::vector<Lod8Cell>& cells) {
    // Every requested cell gets an entry, even if no group is found in it, so build() can look
    // each one up with at().
    std::map<std::pair<int, int>, std::vector<int>> heads;
    for (const Lod8Cell& c : cells)
        heads[{c.n8x, c.n8y}];
    // The loop reads the tag two entries past i, so it stops at the last stored entry and never
    // goes past two below capacity.
    const int last = std::min(store.lastIndex, store.capacity() - 2);
    for (int i = 1; i <= last; ++i) {
        // A group starts where grp13 changes from the previous entry; a separator is never taken
        // as a group start.
        if (store.grp13[at(i)] == store.grp13[at(i - 1)] || store.isSeparator(i))
            continue;
        const auto& mark = store.tag[at(i + 2)];
        // Only tags 1 and 2 mark groups that begin a chain. An empty tag or any other value skips
        // the group, which is then reached only through its chain.
        if (!mark || (*mark != 1 && *mark != 2))
            continue;
        // Groups that lie in LOD8 cells not asked for are dropped here.
        const auto found = heads.find({store.n8x[at(i)], store.n8y[at(i)]});
        if (found != heads.end())
            found->second.push_back(i);
    }
    return heads;
}

class LwmBuilder {
public:
    LwmBuilder(const LwmWriterInput& input, TextOut& text, Reporter& reporter)
        : in_(input), text_(text), reporter_(reporter), kinds_{input.table, input.current, input.store.readInCount},
          dotColour_{mapDotComponent(input.colourBars[0]), mapDotComponent(input.colourBars[1]),
                     mapDotComponent(input.colourBars[2])} {}

    // Cells are written in the order given, and events are pumped after each LOD8 cell.
    LwmSource build() {
        const auto heads = chainHeads(in_.store, in_.cells);
        TextOut& text = text_;
        text += fileHeader();
        for (const Lod8Cell& c : in_.cells) {
            writeLod8Cell(c, heads.at({c.n8x, c.n8y}));
            reporter_.pumpEvents();
        }
        text += kEol;
        // d_ ends at the last cell's number, so d_ + 1 is the closing datamark. With no cells that
        // is datamark_0.
        text += datamark(d_ + 1);
        text += kEol;
        text += kEol;
        text += cellIds_;
        text += kEol;
        // The index header's count, d_ + 1, equals the number of LOD8 cells written; three cells
        // leave d_ at 2 and give 3.
        text += std::string("     LWMIndexStart  label word") + kEol + kEol + "  LWMIndexHeader  " +
                trimmed(d_ + 1) + ",LWMIndexData" + kEol + kEol + "  LWMIndexData  label  word" + kEol;
        text += index_;
        text += "  LWMEnd  label  word";
        text += kEol;
        // out_ is moved out, so build() is meant to run once per builder.
        return std::move(out_);
    }

private:
    void writeLod8Cell(const Lod8Cell& c, const std::vector<int>& heads) {
        // d_ starts at -1, so the first cell takes datamark_0.
        ++d_;
        text_ += kEol;
        text_ += datamark(d_);
        for (const int head : heads)
            writeLod13Cell(head);
        const std::string x = trimmed(c.n8x);
        const std::string y = trimmed(c.n8y);
        const std::string cell = "Cell_" + x + "_" + y;
        cellIds_ += "   " + cell + "  EQU LWMCellID  0,0,3," + x + "," + y + kEol;
        // The second cell (d_ 1), for example, gets the entry datamark_1 to datamark_2.
        index_ += "  LWMIndexEntry  " + cell + ",LWMStart,datamark_" + trimmed(d_) + ",datamark_" +
                  trimmed(d_ + 1) + kEol;
    }

    void writeLod13Cell(int head) {
        const MapPointStore& store = in_.store;
        const CellAssembly cell = assembleCell(store, kinds_, head);
        // cullCounter is overwritten for every LOD13 cell, so the result keeps the value of the
        // last cell assembled. cullError stays set once any cell sets it.
        out_.cullCounter = cell.cullCounter;
        if (cell.cullError)
            out_.cullError = true;
        // A cell that yields no polygons writes no header and gets no map dot.
        if (cell.polygons.empty())
            return;
        // The header counts the polygons, the water square under a lone island included.
        const int written =
            static_cast<int>(cell.polygons.size()) +
            static_cast<int>(std::count_if(cell.polygons.begin(), cell.polygons.end(),
                                           [](const CellPolygon& p) { return p.waterSquareFirst; }));
        text_ += kEol;
        text_ += cellHeader(written, store.n13x[at(head)], store.n13y[at(head)]);
        text_ += kEol;
        std::vector<int> points;
        for (const CellPolygon& polygon : cell.polygons) {
            // A polygon takes its height and land flag from its first piece; the two branches
            // below may then override the flag.
            PolygonAttributes a =
                polygonAttributes(store, in_.table, in_.current, cell.pieces[at(polygon.pieces[0])]);
            if (polygon.waterSquareFirst)
                writeWaterSquare(a.height);
            if (polygon.island)
                a.land = true;
            else if (cell.pieces[at(polygon.pieces[0])].type == kIslandColour)
                // An island is traced with the water on its right, as every outline is, so where
                // it crosses the cell's border its pieces close round the water beside it: that
                // polygon is water, whatever the island's record says.
                a.land = false;
            // points is cleared and reused, so its storage carries over from polygon to polygon.
            points.clear();
            for (const int p : polygon.pieces) {
                const std::vector<int> more = piecePoints(store, cell.pieces[at(p)]);
                points.insert(points.end(), more.begin(), more.end());
            }
            writePolygon(points, a.land, a.height);
        }
        out_.dots.push_back({head, dotColour_[0], dotColour_[1], dotColour_[2]});
    }

    std::string cellHeader(int polygons, int x, int y) const {
        const std::string place = ",1," + trimmed(x) + "," + trimmed(y);
        // Up to six polygons use the plain header. More use the Ex form with 7 and the remainder,
        // so 9 polygons write 7 and 2.
        if (polygons <= 6)
            return "  LWMDataAreaDrawPolygons " + trimmed(polygons) + "," + in_.trim + place;
        return "  LWMDataAreaDrawPolygonsEx 7," + in_.trim + place + "," + trimmed(polygons - 7);
    }

    // Water over the whole LOD13 cell, for islands that no outline crossing the cell surrounds.
    void writeWaterSquare(double height) {
        const std::pair<int, int> corners[] = {{1, 1}, {255, 1}, {255, 255}, {1, 255}};
        polygonHeader(4, false, height);
        for (const auto& [x, y] : corners)
            pointLine(x, y);
    }

    void writePolygon(const std::vector<int>& points, bool land, double height) {
        polygonHeader(static_cast<int>(points.size()), land, height);
        for (const int i : points)
            pointLine(in_.store.x13[at(i)], in_.store.y13[at(i)]);
    }

    void polygonHeader(int n, bool land, double height) {
        const std::string attributes = trimmed(land ? 1 : 0) + "," + trimmed(height) + ",0";
        // Below 63 points the count goes in the plain header. From 63 on, the Ex form writes 63
        // and the remainder, so 70 points give 63 and 7.
        if (n < 63)
            text_ += "   LWMPoly2  " + trimmed(n) + ",0," + attributes + kEol;
        else
            text_ += "   LWMPoly2Ex   63,0," + attributes + "," + formatNumber(n - 63) + kEol;
        // A new maximum is printed only when the count grows, so each step up appears once in the
        // output.
        if (n > out_.maximumPolygonPoints) {
            out_.maximumPolygonPoints = n;
            reporter_.print("    Maximum polygon points: " + formatNumber(n));
        }
    }

    // Point lines are most of the file; their two numbers are bytes, so their texts are made once.
    void pointLine(int x, int y) {
        static constexpr std::string_view head = "        LWMPoint ";
        // The first number uses the general form and the second the trimmed form, as the two byte
        // tables hold them.
        const std::string& first = numbers_.general[at(x)];
        const std::string& second = numbers_.trimmed[at(y)];
        // room() reserves exactly the line's length: the head, both numbers, and 3 for the comma
        // and CR LF. commit() takes the end pointer, so the reserved size must match what is
        // copied.
        char* p = text_.room(head.size() + first.size() + second.size() + 3);
        p = std::copy(head.begin(), head.end(), p);
        p = std::copy(first.begin(), first.end(), p);
        *p++ = ',';
        p = std::copy(second.begin(), second.end(), p);
        *p++ = '\r';
        *p++ = '\n';
        text_.commit(p);
    }

    // Both tables hold texts for 0 to 255, so any uint8_t x13 or y13 value indexes within range.
    struct ByteTexts {
        ByteTexts() {
            for (int v = 0; v < 256; ++v) {
                general[at(v)] = formatNumber(v);
                trimmed[at(v)] = formatNumberTrimmed(v);
            }
        }
        std::array<std::string, 256> general;
        std::array<std::string, 256> trimmed;
    };

    const LwmWriterInput& in_;
    TextOut& text_;
    Reporter& reporter_;
    const KindContext kinds_;
    const std::array<std::uint8_t, 3> dotColour_;
    const ByteTexts numbers_;
    // The number of the current LOD8 cell, -1 before the first one is written.
    int d_ = -1;
    // Collected while cells are written and appended after the last one, because in the file they
    // come after all the cell data.
    std::string cellIds_;
    std::string index_;
    LwmSource out_;
};

} // namespace

LwmSource writeLwmSource(const LwmWriterInput& input, TextOut& text, Reporter& reporter) {
    return LwmBuilder(input, text, reporter).build();
}

LwmSource buildLwmSource(const LwmWriterInput& input, Reporter& reporter) {
    std::string text;
    LwmSource source;
    {
        // out is destroyed before text is moved into the result, so the writer is finished with
        // the string when it is taken.
        StringTextOut out(text);
        source = writeLwmSource(input, out, reporter);
    }
    source.text = std::move(text);
    return source;
}

std::uint8_t mapDotComponent(int bar) {
    // A bar of 0 gives 255 and a bar of 12850 gives 155, one step down per 128.5. Results outside
    // 0 to 255 are clamped.
    return static_cast<std::uint8_t>(std::clamp(Int(255 - bar / 128.5), 0.0, 255.0));
}

} // namespace varnock
