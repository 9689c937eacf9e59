#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/lod8_cell_list.h"
#include "generator/model/map_point_store.h"
#include "generator/model/reporter.h"
#include "generator/writers/lwm_writer.h"
#include "generator/writers/vtp_polygon_text.h"
#include "generator/writers/vtp_texture_list.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace varnock {

// A line or polygon of the analysed store: `start` is the entry slot of its first group, `end`
// the start of the next line (or the index after the store's last entry). Its first point is
// start + 1; its last point lies 13 entries before `end`, past its last group's exit and corner
// slots and the seven entries of the separator group.
struct VtpLine {
    int start = 0;
    int end = 0;
    // Whether its traced entries hold a no-VTP section (251) or a stop point (252).
    bool noVtp = false;
    bool stopPoint = false;
    int firstPoint() const { return start + 1; }
    int lastPoint() const { return end - 13; }
    bool operator==(const VtpLine&) const = default;
};

// Every line of the store in store order, from entry 7 on (entries 0 to 6 are the placeholder
// and its slots).
std::vector<VtpLine> vtpLines(const MapPointStore& store);

// For each of the given LOD8 cells, the indexes into `lines` of the lines that have a group in
// it, in store order. Other lines leave nothing in that cell's data.
std::vector<std::vector<int>> linesByCell(const MapPointStore& store, const std::vector<VtpLine>& lines,
                                          const std::vector<Lod8Cell>& cells);

// Counts written points against the store's VTP point count and prints a "-" for every further
// 0.445 % of it, so a long write shows it is moving.
class VtpProgress {
public:
    VtpProgress(int vtpPointCount, Reporter& reporter);
    void add(int units);

private:
    double total_;
    double counter_ = 0;
    double threshold_ = 0;
    Reporter& reporter_;
};

// Writes the lines of one LOD8 cell into the data part: wide lines cut into segments at no-VTP
// sections and where the line leaves the cell, filled areas, and bridges.
class VtpLineWriter {
public:
    struct Context {
        const MapPointStore& store;
        const LineTypeTable& table;
        LineType& current;
        VtpTextureList& textures;
        VtpProgress& progress;
        Reporter& reporter;
        std::vector<MapDot>& dots;
        std::array<std::uint8_t, 3> dotColour{};
    };

    VtpLineWriter(Context context, Lod8Cell cell, TextOut& data)
        : c_(context), cell_(cell), data_(data) {}

    // Writes `line` with the current line type, which the caller has read for it.
    void write(const VtpLine& line);

private:
    struct Segment {
        std::vector<VtpPoint> points;
        bool beginsAtFirstGroup = false;
        bool reachesLastGroup = false;
    };

    bool inCell(int i) const;
    bool isBridge(const VtpLine& line) const;
    bool closesOutline(const VtpLine& line) const;
    void walk(const VtpLine& line, bool closing);
    void writeSegment(Segment& segment, bool closing);

    Context c_;
    Lod8Cell cell_;
    TextOut& data_;
    // The first two points of the segment the line's walk began with, for closing an outline.
    std::optional<std::pair<VtpPoint, VtpPoint>> firstTwo_;
};

} // namespace varnock
