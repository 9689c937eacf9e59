/*
 * Writes the LWM and VTP sections of a loaded document as one GeoJSON FeatureCollection and runs
 * the "--geojson" command line. The reader's walkers visit each cell block and call LwmFeatures or
 * VtpFeatures, which keep the current cell, turn fills, polygons and strips into rings of
 * longitudes and latitudes through cellPointToLonLat, and hand them to Features. Features streams
 * each feature at once through one JsonWriter, so the collection must be opened by its constructor
 * and closed by finish after the last feature. runGeoJsonExport loads every path, stops on any
 * unreadable one, and writes into a ".part" file that is renamed over the target only after a
 * complete write.
 */
#include "viewer/export/geojson_export.h"

#include "viewer/export/cell_block.h"
#include "viewer/export/json_writer.h"
#include "viewer/reader/cell_id.h"
#include "viewer/reader/lwm_walker.h"
#include "viewer/reader/message_port.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/reader/texture_list.h"
#include "viewer/reader/vtp_walker.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

namespace tarnbrook {

namespace {

// Nine decimals of a degree are about a tenth of a millimetre on the ground, far finer than the
// 1/255 of an LOD13 cell (some 20 cm) the files store.
constexpr int kDecimals = 9;
// An LOD8 cell is 8192 sub-cell units across and an LOD13 cell 256, so 32 LOD13 cells fit along
// each side of an LOD8 cell.
constexpr double kUnitsPerLod8 = 8192.0;
constexpr double kUnitsPerLod13 = 256.0;

using Ring = std::vector<LonLat>;

// Twice the signed area in degrees squared; positive when the ring runs counter-clockwise.
double signedArea(const Ring& ring) {
    double sum = 0.0;
    // j trails i and starts at the last point, so the edge that closes the ring is summed too;
    // callers pass at least three points.
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        sum += (ring[j].longitude * ring[i].latitude) - (ring[i].longitude * ring[j].latitude);
    return sum;
}

// Any class other than water, land or flatten is written as "transparent".
const char* className(int cellClass) {
    switch (cellClass) {
    case kWaterClass: return "water";
    case kLandClass: return "land";
    case kFlattenClass: return "flatten";
    default: return "transparent";
    }
}

// Features of one collection, each written as it comes.
class Features {
public:
    // The collection is opened here and left open; finish must be called once, after the last
    // feature, to close the array and the object.
    explicit Features(std::ostream& out) : json_(out) {
        json_.beginObject().key("type").string("FeatureCollection").key("features").beginArray().newline();
    }

    void finish() { json_.newline().endArray().endObject().newline(); }

    std::size_t count() const { return count_; }

    // A polygon of one outer ring, closed and wound counter-clockwise as GeoJSON asks.
    void polygon(Ring ring, const std::function<void(JsonWriter&)>& properties) {
        // A ring of fewer than three points is dropped unwritten and is not counted.
        if (ring.size() < 3)
            return;
        if (signedArea(ring) < 0.0)
            std::reverse(ring.begin(), ring.end());
        // GeoJSON rings repeat their first position at the end; this is done after any reversal,
        // so the closing point matches the new start.
        ring.push_back(ring.front());
        begin("Polygon");
        json_.beginArray();
        positions(ring);
        json_.endArray();
        end(properties);
    }

    void lineString(const Ring& line, const std::function<void(JsonWriter&)>& properties) {
        if (line.size() < 2)
            return;
        begin("LineString");
        positions(line);
        end(properties);
    }

private:
    void begin(const char* geometry) {
        // The newline comes before every feature but the first, so finish adds the one after the
        // last.
        if (count_ > 0)
            json_.newline();
        json_.beginObject().key("type").string("Feature");
        json_.key("geometry").beginObject().key("type").string(geometry).key("coordinates");
    }

    // Closes the geometry object, then writes the caller's properties and closes the feature;
    // count_ rises only for features actually written.
    void end(const std::function<void(JsonWriter&)>& properties) {
        json_.endObject().key("properties").beginObject();
        properties(json_);
        json_.endObject().endObject();
        ++count_;
    }

    void positions(const Ring& points) {
        json_.beginArray();
        for (const LonLat& p : points)
            json_.beginArray().number(p.longitude, kDecimals).number(p.latitude, kDecimals).endArray();
        json_.endArray();
    }

    JsonWriter json_;
    std::size_t count_ = 0;
};

// A square of `side` sub-cell units whose north-west corner is (left, top) in LOD8 cell
// (column, row).
Ring square(int column, int row, double left, double top, double side) {
    // The corners run north-west, south-west, south-east, north-east, because a larger sub-cell y
    // lies further south; that order is already counter-clockwise, so polygon never reverses a
    // square.
    return {cellPointToLonLat(column, row, left, top), cellPointToLonLat(column, row, left, top + side),
            cellPointToLonLat(column, row, left + side, top + side), cellPointToLonLat(column, row, left + side, top)};
}

class LwmFeatures : public LwmVisitor {
public:
    LwmFeatures(Features& features, const std::string& file) : features_(features), file_(file) {}

    // Must be called before each walk of a cell block: fill and polygon place their shapes in the
    // column and row stored here. Only water and land cells get a square of the whole cell.
    void cell(const LwmCellId& id, int column) {
        column_ = column;
        row_ = id.row;
        if (id.cellClass != kWaterClass && id.cellClass != kLandClass)
            return;
        features_.polygon(square(column_, row_, 0.0, 0.0, kUnitsPerLod8), [&](JsonWriter& json) {
            json.key("kind").string("lwm-cell").key("class").string(className(id.cellClass));
            lod8(json);
            json.key("file").string(file_);
        });
    }

    void fill(const LwmFill& f) override {
        // A fill of level 2 covers 1 << 2 = 4 LOD13 cells a side, a square of 4 * 256 = 1024
        // sub-cell units starting at its LOD13 column and row.
        const int cells = 1 << f.level;
        features_.polygon(square(column_, row_, f.column * kUnitsPerLod13, f.row * kUnitsPerLod13,
                                 cells * kUnitsPerLod13),
                          [&](JsonWriter& json) {
                              json.key("kind").string("lwm-fill").key("class").string(className(f.cellClass));
                              json.key("size").integer(cells);
                              lod8(json);
                              lod13(json, f.column, f.row);
                              json.key("file").string(file_);
                          });
    }

    void polygon(const LwmGroup& group, const LwmPolygon& polygon) override {
        Ring ring;
        // One place more than the points for the closing position Features::polygon appends.
        ring.reserve(static_cast<std::size_t>(polygon.pointCount) + 1);
        for (int i = 0; i < polygon.pointCount; ++i) {
            const LwmPoint point = polygon.point(i);
            ring.push_back(cellPointToLonLat(column_, row_, point.sx, point.sy));
        }
        features_.polygon(std::move(ring), [&](JsonWriter& json) {
            // A polygon class of 0 is water and every other value land.
            json.key("kind").string("lwm-polygon").key("class").string(polygon.polygonClass == 0 ? "water" : "land");
            json.key("groupClass").string(className(group.groupClass));
            lod8(json);
            lod13(json, group.column, group.row);
            json.key("file").string(file_);
        });
    }

private:
    void lod8(JsonWriter& json) const { json.key("lod8Column").integer(column_).key("lod8Row").integer(row_); }

    // The LOD13 cell in the whole grid, 32 to an LOD8 cell.
    void lod13(JsonWriter& json, int column, int row) const {
        // In LOD8 column 10, LOD13 column 5 is 10 * 32 + 5 = 325 across the whole grid.
        json.key("lod13Column").integer(column_ * 32 + column).key("lod13Row").integer(row_ * 32 + row);
    }

    Features& features_;
    const std::string& file_;
    int column_ = 0;
    int row_ = 0;
};

class TextureNames : public TextureVisitor {
public:
    void texture(const TextureRecord& record) override { names.emplace_back(record.name); }
    std::vector<std::string> names;
};

class VtpFeatures : public VtpVisitor {
public:
    // The section's texture list is read once here, so each polygon can name its texture by index.
    VtpFeatures(Features& features, const TerrainSection& section) : features_(features), file_(section.fileName) {
        TextureNames list;
        walkTextureList(section.textures, section.textureCount, list);
        names_ = std::move(list.names);
    }

    // The cell, area method, layer and texture are kept from the walker's earlier callbacks and
    // stamped on every polygon that follows them.
    void cell(const VtpCellId& id) { id_ = id; }

    void area(const VtpArea& a) override { method2_ = a.method2; }
    void layer(const VtpLayer& l) override { layer_ = l.type; }
    void texture(const VtpTexture& t) override { texture_ = t.id; }

    void polygon(const VtpPolygon& polygon) override {
        Ring points;
        points.reserve(polygon.points.size());
        // A strip's triangles together cover the figure that runs out along its even points and
        // back along its odd ones.
        if (polygon.kind == VtpPolygonKind::Method1Strip) {
            // Six points 0..5 give 0, 2, 4, then 5, 3, 1; five points give 0, 2, 4, then 3, 1. The
            // backward loop stops when i -= 2 passes zero and wraps to a value above the size; a
            // strip of one or no point never enters it.
            for (std::size_t i = 0; i < polygon.points.size(); i += 2)
                points.push_back(lonLat(polygon.points[i]));
            for (std::size_t i = polygon.points.size() - (polygon.points.size() % 2 == 0 ? 1 : 2);
                 i < polygon.points.size(); i -= 2)
                points.push_back(lonLat(polygon.points[i]));
        } else {
            for (const VtpPoint& point : polygon.points)
                points.push_back(lonLat(point));
        }
        const char* shape = polygon.kind == VtpPolygonKind::Method2Line    ? "line"
                            : polygon.kind == VtpPolygonKind::Method1Strip ? "strip"
                                                                           : "fan";
        const auto properties = [&](JsonWriter& json) {
            json.key("kind").string(polygon.kind == VtpPolygonKind::Method2Line ? "vtp-line" : "vtp-area");
            json.key("shape").string(shape);
            json.key("layer").integer(layer_);
            json.key("texture").integer(texture_);
            json.key("textureName")
                .string(texture_ >= 0 && static_cast<std::size_t>(texture_) < names_.size() ? names_[texture_] : "");
            json.key("method").integer(method2_ ? 2 : 1);
            json.key("lod8Column").integer(id_.column).key("lod8Row").integer(id_.row);
            json.key("file").string(file_);
        };
        // Method-2 lines stay open LineStrings; strips and fans become closed polygons.
        if (polygon.kind == VtpPolygonKind::Method2Line)
            features_.lineString(points, properties);
        else
            features_.polygon(std::move(points), properties);
    }

private:
    LonLat lonLat(const VtpPoint& point) const { return cellPointToLonLat(id_.column, id_.row, point.sx, point.sy); }

    Features& features_;
    const std::string& file_;
    std::vector<std::string> names_;
    VtpCellId id_;
    bool method2_ = false;
    int layer_ = 0;
    int texture_ = -1;
};

constexpr const char* kUsage = "usage: tarnbrook --geojson OUT.geojson PATH...\n";

// equivalent reports an error when either path does not exist, so a new output file never matches
// an input.
bool samePath(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

} // namespace

// Each LOD8 cell spans 360/768 = 0.46875 degrees of longitude and 180/512 = 0.3515625 of latitude
// from 180 west and 90 north; column 384, row 256 at sub-cell (0, 0) is longitude 0, latitude 0.
LonLat cellPointToLonLat(int column, int row, double sx, double sy) {
    return {(column + sx / kUnitsPerLod8) * (360.0 / 768.0) - 180.0, 90.0 - (row + sy / kUnitsPerLod8) * (180.0 / 512.0)};
}

// LWM features come first, then VTP ones; one VtpWalker is reused for every VTP block.
std::size_t writeGeoJson(const CTarnbrookDoc& doc, std::ostream& out) {
    Features features(out);
    for (const TerrainSection& section : doc.m_lwmSections) {
        LwmFeatures lwm(features, section.fileName);
        for (const CellIndexEntry& entry : section.cells) {
            const LwmCellId id = decodeLwmCellId(entry.cellId);
            const auto block = cellBlock(section, entry);
            // The cells of a run share one block, each at its own place.
            for (int column = id.column; column <= id.lastColumn(); ++column) {
                lwm.cell(id, column);
                walkLwmCell(section.version, block, lwm);
            }
        }
    }
    VtpWalker walker;
    for (const TerrainSection& section : doc.m_vtpSections) {
        VtpFeatures vtp(features, section);
        for (const CellIndexEntry& entry : section.cells) {
            vtp.cell(decodeVtpCellId(entry.cellId));
            walker.walk(cellBlock(section, entry), vtp);
        }
    }
    features.finish();
    return features.count();
}

// The leading "--geojson" is optional; at least an output and one path must follow, or the usage
// text is printed with exit code 2.
int runGeoJsonExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::size_t i = 0;
    if (i < args.size() && args[i] == "--geojson")
        ++i;
    if (args.size() < i + 2) {
        err << kUsage;
        return 2;
    }
    const std::string output = args[i++];
    const std::vector<std::string> paths(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());

    // Every path must give something: a run that quietly skipped a file would look complete.
    CTarnbrookDoc doc;
    // The recorder collects the reader's error messages, so the first one can be quoted for a file
    // that loads nothing.
    RecordingMessagePort messages;
    doc.setMessagePort(&messages);
    bool unreadable = false;
    for (const std::string& path : paths) {
        // Checked before anything is loaded, so an input named as the output is never overwritten,
        // not even by the ".part" rename.
        if (samePath(path, output)) {
            err << "Will not write over the input " << path << "\n";
            return 1;
        }
        std::error_code error;
        const auto status = std::filesystem::status(path, error);
        // A directory is opened as a whole and is not checked for yielding sections; only the
        // final "nothing to write" test catches an empty one.
        if (status.type() == std::filesystem::file_type::directory) {
            doc.OpenTerrainFile(path, true, false);
            continue;
        }
        if (!std::filesystem::exists(status)) {
            err << "Cannot read " << path << ": no such file\n";
            unreadable = true;
            continue;
        }
        // Cleared for each file so a message found after the load belongs to this path.
        messages.errors.clear();
        if (doc.OpenTerrainFile(path, false, false) > 0)
            continue;
        if (!messages.errors.empty()) {
            err << "Cannot read " << path << ": " << messages.errors.front() << "\n";
            unreadable = true;
        } else if (!std::ifstream(path, std::ios::binary)) {
            err << "Cannot read " << path << ": " << std::strerror(errno) << "\n";
            unreadable = true;
        } // else the same file was named twice and is loaded already
    }
    // One unreadable path fails the whole run before any output is written.
    if (unreadable)
        return 1;
    if (doc.m_lwmSections.empty() && doc.m_vtpSections.empty()) {
        err << "Nothing to write: no LWM or VTP section was read from the given paths\n";
        return 1;
    }

    // Beside the target, renamed over it only when complete.
    const std::string temporary = output + ".part";
    std::size_t count = 0;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) {
            err << "Cannot write " << output << ": " << std::strerror(errno) << "\n";
            return 1;
        }
        count = writeGeoJson(doc, file);
        // Closing flushes the stream, so fail then also catches a write that failed during the
        // flush.
        file.close();
        std::error_code error;
        if (file.fail()) {
            std::filesystem::remove(temporary, error);
            err << "Cannot write " << output << ": the write failed\n";
            return 1;
        }
        std::filesystem::rename(temporary, output, error);
        if (error) {
            // The reason is saved first because the remove below reuses and overwrites error.
            const std::string reason = error.message();
            std::filesystem::remove(temporary, error);
            err << "Cannot write " << output << ": " << reason << "\n";
            return 1;
        }
    }
    // Sections from every path count, including those loaded from directories.
    const std::size_t sections = doc.m_lwmSections.size() + doc.m_vtpSections.size();
    out << "Wrote " << output << " (" << count << " feature" << (count == 1 ? "" : "s") << " from " << sections
        << " section" << (sections == 1 ? "" : "s") << ")\n";
    return 0;
}

} // namespace tarnbrook
