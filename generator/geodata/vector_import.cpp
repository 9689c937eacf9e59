#include "generator/geodata/vector_import.h"

#include "generator/geodata/gdal_session.h"
#include "generator/geodata/mapping_rules.h"
#include "generator/geodata/outline_raster.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/mapfiles/blank_template.h"
#include "generator/model/number_format.h"
#include "generator/model/reporter.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <memory>

namespace varnock {

namespace {
constexpr int kErasedIndex = 250;
} // namespace

DefaultIndexes defaultIndexes(const LineTypeTable& table) {
    DefaultIndexes d;
    // From 250 on the indexes have meanings of their own (erased, no VTP, stop and node points,
    // islands).
    for (int k = 1; k < kErasedIndex && (d.polygon == 0 || d.line == 0); ++k) {
        if (isEmptyRecord(table.records[std::size_t(k)]))
            continue;
        LineType type;
        parseRow(table, k, type);
        if (d.polygon == 0 && !type.land && type.target == LineTarget::Both)
            d.polygon = k;
        if (d.line == 0 && type.target == LineTarget::Vtp)
            d.line = k;
    }
    return d;
}

bool isVectorDataSet(const std::filesystem::path& file) {
    const std::string e = file.extension().string();
    return !(e == ".mp" || e == ".bln" || e == ".BLN" || e == ".ung" || e == ".dat");
}

namespace {

constexpr long kProgressPoints = 100000; // a status line, for the batch's log
constexpr long kProgressStep = 10000;    // the window's bar moves and its events are let through

constexpr const char* kStopped = "Import stopped: the editor bitmap is left as it was.";

// The fraction done told to the request's callback, with the window's events let through first so
// a press of its stop button is seen. Reading the data is the first half of the work, drawing it
// the second.
class Progress {
public:
    Progress(const ImportProgress& callback, Reporter& reporter) : callback_(callback), reporter_(reporter) {}

    // False once the callback asked to stop.
    bool at(double fraction) {
        reporter_.pumpEvents();
        return !callback_ || callback_(std::clamp(fraction, 0.0, 1.0));
    }

private:
    const ImportProgress& callback_;
    Reporter& reporter_;
};

// Latitude and longitude to the pixel whose centre read-in gives them: the first and last pixel
// centres lie on the frame's edges.
struct Registration {
    double centreLatitude, centreLongitude, sizeX, sizeY;
    int width, height;

    explicit Registration(const ImportArea& a)
        : centreLatitude(a.centreLatitude), centreLongitude(a.centreLongitude), sizeX(a.sizeX == 0 ? 1 : a.sizeX),
          sizeY(a.sizeY == 0 ? 1 : a.sizeY), width(a.width), height(a.height) {}

    PixelPoint pixel(double longitude, double latitude) const {
        return {(width - 1) / 2.0 + (longitude - centreLongitude) * (width - 1) / sizeX,
                (height - 1) / 2.0 + (centreLatitude - latitude) * (height - 1) / sizeY};
    }
};

// A polygon (its outer ring and holes) or a line, in pixel units of the frame.
struct Shape {
    int index = 0;
    bool polygon = false;
    std::vector<std::vector<PixelPoint>> parts;
};

// A refusal: the status line and, for the batch, the reason in the diagnostics list.
struct Refusal {
    ImportOutcome outcome = ImportOutcome::Refused;
    std::string message;
};

ImportResult refuse(const Refusal& r, Reporter& reporter) {
    reporter.diagnostic(r.message);
    reporter.status(r.message);
    ImportResult result;
    result.outcome = r.outcome;
    return result;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The rules of a layer with the attribute's field number in it.
struct LayerRule {
    const MappingRule* rule;
    int field; // -1: a whole-layer rule
};

// Checks every rule against the data set: a layer or attribute it names must be there.
std::vector<std::string> checkRules(const std::vector<MappingRule>& rules, GDALDataset& data,
                                    const std::string& mappingName, const std::string& dataName) {
    std::vector<std::string> errors;
    for (const MappingRule& rule : rules) {
        const std::string where = mappingName + ":" + std::to_string(rule.line) + ": ";
        if (!rule.anyLayer()) {
            OGRLayer* layer = data.GetLayerByName(rule.layer.c_str());
            if (!layer)
                errors.push_back(where + "no layer " + quoted(rule.layer) + " in " + dataName);
            else if (rule.attribute && layer->GetLayerDefn()->GetFieldIndex(rule.attribute->c_str()) < 0)
                errors.push_back(where + "layer " + quoted(rule.layer) + " has no attribute " + quoted(*rule.attribute));
            continue;
        }
        if (!rule.attribute)
            continue;
        bool found = false;
        for (OGRLayer* layer : data.GetLayers())
            found = found || layer->GetLayerDefn()->GetFieldIndex(rule.attribute->c_str()) >= 0;
        if (!found)
            errors.push_back(where + "no layer of " + dataName + " has an attribute " + quoted(*rule.attribute));
    }
    return errors;
}

class ShapeCollector {
public:
    ShapeCollector(const VectorImportRequest& request, const std::vector<MappingRule>* rules, Progress& progress,
                   Reporter& reporter)
        : request_(request), registration_(request.area), rules_(rules), progress_(progress), reporter_(reporter) {
        wgs84_.SetWellKnownGeogCS("WGS84");
        wgs84_.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    }

    std::optional<Refusal> collect(GDALDataset& data, const std::string& dataName) {
        // Only counts the driver knows without reading the data (Shapefile, GeoPackage, GeoJSON);
        // where one does not, the reading half of the bar stays at its start.
        for (OGRLayer* layer : data.GetLayers()) {
            const GIntBig count = layer->GetFeatureCount(FALSE);
            if (count < 0) {
                featuresInAll_ = 0;
                break;
            }
            featuresInAll_ += count;
        }
        for (OGRLayer* layer : data.GetLayers()) {
            if (auto refusal = collectLayer(*layer, dataName))
                return refusal;
        }
        return std::nullopt;
    }

    std::vector<Shape>& shapes() { return shapes_; }
    const DataExtent& extent() const { return extent_; }
    long points() const { return points_; }
    long features() const { return features_; }
    long unmapped() const { return unmapped_; }

private:
    std::optional<Refusal> collectLayer(OGRLayer& layer, const std::string& dataName) {
        std::unique_ptr<OGRCoordinateTransformation> transform;
        if (const OGRSpatialReference* own = layer.GetSpatialRef()) {
            OGRSpatialReference source(*own);
            source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
            if (!source.IsSame(&wgs84_)) {
                transform.reset(OGRCreateCoordinateTransformation(&source, &wgs84_));
                if (!transform)
                    return Refusal{ImportOutcome::Refused, "The reference system of layer " +
                                                               quoted(layer.GetName()) + " of " + dataName +
                                                               " cannot be turned into WGS 84."};
            }
        }
        std::vector<LayerRule> layerRules;
        if (rules_)
            for (const MappingRule& rule : *rules_)
                if (rule.anyLayer() || rule.layer == layer.GetName()) {
                    const int field =
                        rule.attribute ? layer.GetLayerDefn()->GetFieldIndex(rule.attribute->c_str()) : -1;
                    if (!rule.attribute || field >= 0)
                        layerRules.push_back({&rule, field});
                }
        layer.ResetReading();
        for (const auto& feature : layer) {
            ++features_;
            const OGRGeometry* geometry = feature->GetGeometryRef();
            if (!geometry)
                continue;
            int index = 0;
            if (rules_) {
                index = mappedIndex(*feature, layerRules);
                if (index == 0) {
                    ++unmapped_;
                    continue;
                }
            }
            if (auto refusal = addGeometry(*geometry, index, transform.get(), dataName))
                return refusal;
        }
        return std::nullopt;
    }

    static int mappedIndex(const OGRFeature& feature, const std::vector<LayerRule>& rules) {
        for (const LayerRule& r : rules) {
            if (r.field < 0)
                return r.rule->index;
            if (feature.IsFieldSetAndNotNull(r.field) && r.rule->value == feature.GetFieldAsString(r.field))
                return r.rule->index;
        }
        return 0;
    }

    std::optional<Refusal> addGeometry(const OGRGeometry& g, int index, OGRCoordinateTransformation* transform,
                                       const std::string& dataName) {
        if (g.hasCurveGeometry()) {
            const std::unique_ptr<OGRGeometry> linear(g.getLinearGeometry());
            return linear ? addGeometry(*linear, index, transform, dataName) : std::nullopt;
        }
        switch (wkbFlatten(g.getGeometryType())) {
        case wkbPolygon:
            for (const OGRLinearRing* ring : *g.toPolygon())
                if (auto refusal = addCurve(*ring, true, index, transform, dataName))
                    return refusal;
            endShape();
            return std::nullopt;
        case wkbLineString: {
            auto refusal = addCurve(*g.toLineString(), false, index, transform, dataName);
            endShape();
            return refusal;
        }
        case wkbMultiPolygon:
        case wkbMultiLineString:
        case wkbGeometryCollection:
            for (const OGRGeometry* part : *g.toGeometryCollection())
                if (auto refusal = addGeometry(*part, index, transform, dataName))
                    return refusal;
            return std::nullopt;
        default:
            return std::nullopt; // points and surfaces of other kinds draw no outline
        }
    }

    std::optional<Refusal> addCurve(const OGRSimpleCurve& curve, bool closed, int index,
                                    OGRCoordinateTransformation* transform, const std::string& dataName) {
        const int n = curve.getNumPoints();
        if (n == 0)
            return std::nullopt;
        if (index == 0) {
            index = closed ? request_.defaults.polygon : request_.defaults.line;
            if (index == 0)
                return Refusal{ImportOutcome::Refused,
                               std::string(closed ? "No line type of kind water going to both files"
                                                  : "No line type going to the VTP file") +
                                   " for the " + (closed ? "polygons" : "lines") + " of " + dataName +
                                   ": add one on the Line Types panel or name a mapping file."};
        }
        xs_.resize(std::size_t(n));
        ys_.resize(std::size_t(n));
        curve.getPoints(xs_.data(), sizeof(double), ys_.data(), sizeof(double));
        if (transform) {
            ok_.assign(std::size_t(n), TRUE);
            transform->Transform(n, xs_.data(), ys_.data(), nullptr, ok_.data());
        }
        shape_.index = index;
        shape_.polygon = closed;
        std::vector<PixelPoint>& points = shape_.parts.emplace_back();
        points.reserve(std::size_t(n));
        for (std::size_t k = 0; k < std::size_t(n); ++k) {
            if (transform && !ok_[k])
                continue; // a point with no place on the earth: its neighbours are joined
            extent_.add(xs_[k], ys_[k]);
            points.push_back(registration_.pixel(xs_[k], ys_[k]));
            if (++points_ % kProgressPoints == 0)
                reporter_.status("            Reading point " + formatNumber(static_cast<double>(points_)));
            if (points_ % kProgressStep == 0 && !progress_.at(readFraction(double(k + 1) / n)))
                return Refusal{ImportOutcome::Refused, kStopped};
        }
        if (points.empty())
            shape_.parts.pop_back();
        return std::nullopt;
    }

    // Half the work times the share of the features read, the one being read counted by `part`.
    double readFraction(double part) const {
        if (featuresInAll_ <= 0)
            return 0;
        return 0.5 * (double(features_ - 1) + part) / double(featuresInAll_);
    }

    void endShape() {
        if (!shape_.parts.empty())
            shapes_.push_back(std::move(shape_));
        shape_ = {};
    }

    const VectorImportRequest& request_;
    Registration registration_;
    const std::vector<MappingRule>* rules_;
    Progress& progress_;
    Reporter& reporter_;
    OGRSpatialReference wgs84_;
    Shape shape_; // the one being read
    std::vector<Shape> shapes_;
    DataExtent extent_;
    std::vector<double> xs_, ys_;
    std::vector<int> ok_;
    long points_ = 0, features_ = 0, unmapped_ = 0;
    GIntBig featuresInAll_ = 0;
};

// The mapping file's rules, or the refusal that lists its faults.
std::optional<Refusal> readRules(const VectorImportRequest& request, GDALDataset& data, const std::string& dataName,
                                 std::vector<MappingRule>& rules, Reporter& reporter) {
    const std::string name = request.mapping->string();
    if (!std::filesystem::is_regular_file(*request.mapping))
        return Refusal{ImportOutcome::FileNotFound, "Mapping file not found: " + name};
    MappingParse parse = readMappingFile(*request.mapping);
    if (parse.errors.empty())
        parse.errors = checkRules(parse.rules, data, name, dataName);
    if (parse.errors.empty()) {
        rules = std::move(parse.rules);
        return std::nullopt;
    }
    for (std::size_t k = 1; k < parse.errors.size(); ++k)
        reporter.diagnostic(parse.errors[k]);
    return Refusal{ImportOutcome::Refused, parse.errors.front()};
}

struct DrawnPath {
    int index;
    PixelPath path;
    bool alongFrame = false; // its pixels on the frame's border close a polygon cut by the frame
};

bool insideFrame(const Shape& shape, int width, int height) {
    for (const auto& part : shape.parts)
        for (const PixelPoint& p : part)
            if (!(p.x >= 0 && p.x <= width - 1 && p.y >= 0 && p.y <= height - 1))
                return false;
    return true;
}

void addRings(const OGRGeometry& g, int width, int height, std::vector<PixelPoint>& points, int index,
              std::vector<DrawnPath>& out) {
    const auto flat = wkbFlatten(g.getGeometryType());
    if (flat == wkbPolygon) {
        std::vector<PixelPath> paths;
        for (const OGRLinearRing* ring : *g.toPolygon()) {
            points.clear();
            for (const OGRPoint& p : *ring) // the cut's own points may stray outside by a rounding
                points.push_back({std::clamp(p.getX(), 0.0, width - 1.0), std::clamp(p.getY(), 0.0, height - 1.0)});
            paths.clear();
            rasterizePath(points, true, width, height, paths);
            for (PixelPath& path : paths)
                out.push_back({index, std::move(path), true});
        }
    } else if (flat == wkbMultiPolygon || flat == wkbGeometryCollection) {
        for (const OGRGeometry* part : *g.toGeometryCollection())
            addRings(*part, width, height, points, index, out);
    }
}

// The polygon in pixel units; `thinned` passes over points in the same pixel as the point kept
// before them, which changes no drawn pixel but spares the cut most of the work on detailed data.
OGRPolygon pixelPolygon(const Shape& shape, bool thinned) {
    OGRPolygon polygon;
    for (const auto& part : shape.parts) {
        auto ring = std::make_unique<OGRLinearRing>();
        ring->setNumPoints(int(part.size()), FALSE);
        int kept = 0;
        long lastX = 0, lastY = 0;
        for (std::size_t k = 0; k < part.size(); ++k) {
            const long x = std::lround(part[k].x), y = std::lround(part[k].y);
            if (thinned && kept > 0 && x == lastX && y == lastY && k + 1 < part.size())
                continue;
            ring->setPoint(kept++, part[k].x, part[k].y);
            lastX = x;
            lastY = y;
        }
        ring->setNumPoints(kept);
        ring->closeRings();
        polygon.addRingDirectly(ring.release());
    }
    return polygon;
}

// A polygon the frame cuts, cut as a polygon: the part inside, closed along the frame's edge
// where the data goes on outside. False when the data is not a polygon that can be cut (it
// crosses itself); its rings are then cut as lines that end on the border.
bool cutPolygon(const Shape& shape, int width, int height, std::vector<DrawnPath>& out) {
    OGRPolygon polygon = pixelPolygon(shape, true);
    if (!polygon.IsValid()) {
        // Thinning can make a narrow neck touch itself; the data as it is may still be sound.
        polygon = pixelPolygon(shape, false);
        if (!polygon.IsValid())
            return false;
    }
    OGRLinearRing edge;
    edge.addPoint(0, 0);
    edge.addPoint(width - 1, 0);
    edge.addPoint(width - 1, height - 1);
    edge.addPoint(0, height - 1);
    edge.addPoint(0, 0);
    OGRPolygon frame;
    frame.addRing(&edge);
    const std::unique_ptr<OGRGeometry> inside(polygon.Intersection(&frame));
    if (!inside)
        return false;
    std::vector<PixelPoint> points;
    addRings(*inside, width, height, points, shape.index, out);
    return true;
}

} // namespace

ImportResult importVector(const VectorImportRequest& request, EditorImage& image, Reporter& reporter) {
    reporter.status(importStartText(request.mode));
    reporter.print("  Importing data....");
    const std::string dataName = request.file.string();
    registerGdalDrivers();
    GdalErrors errors;
    const GDALDatasetUniquePtr data(GDALDataset::Open(dataName.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    if (!data)
        return refuse({ImportOutcome::FileNotFound,
                       "Cannot open " + dataName + " as vector data: " + errors.last("no driver reads it")},
                      reporter);
    const bool drawing = request.mode != ImportMode::SetBounds;
    if (drawing && (request.area.width < 2 || request.area.height < 2))
        return refuse({ImportOutcome::Refused, "Import refused: O/P BITMAP SIZE " +
                                                   formatNumberTrimmed(request.area.width) + " x " +
                                                   formatNumberTrimmed(request.area.height) +
                                                   " is not a bitmap size the editor can hold."},
                      reporter);
    std::vector<MappingRule> rules;
    if (request.mapping)
        if (auto refusal = readRules(request, *data, dataName, rules, reporter))
            return refuse(*refusal, reporter);

    reporter.status("  Reading " + dataName + "....");
    Progress progress(request.progress, reporter);
    ShapeCollector collector(request, request.mapping ? &rules : nullptr, progress, reporter);
    if (auto refusal = collector.collect(*data, dataName))
        return refuse(*refusal, reporter);
    if (collector.shapes().empty())
        return refuse({ImportOutcome::Refused,
                       "No lines or polygons to import in " + dataName +
                           (collector.unmapped() > 0 ? ": no mapping rule takes any of its features." : ".")},
                      reporter);
    if (collector.unmapped() > 0)
        reporter.diagnostic("Features no mapping rule takes, left out: " +
                            formatNumberTrimmed(static_cast<double>(collector.unmapped())));

    ImportResult result;
    result.pointsRead = collector.points();
    if (!drawing) {
        listImportExtent(collector.extent(), reporter);
        result.bounds = importBoundsOf(collector.extent());
        reportImportEnd(request.mode, result, true, true, reporter);
        return result;
    }

    reporter.status("  Drawing " + formatNumberTrimmed(static_cast<double>(collector.shapes().size())) +
                    " lines and rings....");
    std::vector<DrawnPath> drawn;
    std::vector<PixelPath> paths;
    const int w = request.area.width, h = request.area.height;
    const double pointsInAll = std::max(1.0, double(collector.points()));
    long pointsDrawn = 0;
    for (Shape& shape : collector.shapes()) {
        if (!shape.polygon || insideFrame(shape, w, h) || !cutPolygon(shape, w, h, drawn))
            for (const auto& part : shape.parts) {
                paths.clear();
                rasterizePath(part, shape.polygon, w, h, paths);
                for (PixelPath& p : paths)
                    drawn.push_back({shape.index, std::move(p)});
            }
        const long before = pointsDrawn;
        for (const auto& part : shape.parts)
            pointsDrawn += long(part.size());
        shape.parts = {}; // drawn: its memory is free for the bitmap
        if (before / kProgressStep != pointsDrawn / kProgressStep &&
            !progress.at(0.5 + 0.5 * double(pointsDrawn) / pointsInAll))
            return refuse({ImportOutcome::Refused, kStopped}, reporter);
    }
    // The last chance to stop before the bitmap changes, for any data set large enough to report.
    if (collector.points() >= kProgressStep && !progress.at(1.0))
        return refuse({ImportOutcome::Refused, kStopped}, reporter);
    if (drawn.empty())
        return refuse({ImportOutcome::Refused, "Nothing of " + dataName +
                                                   " lies inside the import area: check the Tools panel's "
                                                   "CENTRE POSITION and SIZE (DEGREES)."},
                      reporter);
    if (auto refused = prepareImportTarget(request.mode, request.area, image, reporter))
        return *refused;
    // Where a cut polygon runs along the frame's edge it has no shore: those pixels take the
    // no-VTP index, as BITMAP EDGES gives them.
    for (const DrawnPath& d : drawn)
        for (const RasterPixel p : d.path.pixels) {
            // MERGE may draw into a bitmap of another size than the frame's: only on its pixels.
            if (!image.pixels.inside(p.x, p.y))
                continue;
            const bool border = p.x == 0 || p.y == 0 || p.x == w - 1 || p.y == h - 1;
            image.pixels.set(p.x, p.y, static_cast<std::int16_t>(d.alongFrame && border ? kNoVtpIndex : d.index));
        }

    listImportExtent(collector.extent(), reporter);
    const bool templateFound = applyBlankTemplate(request.blankTemplate, image);
    reportImportEnd(request.mode, result, true, templateFound, reporter);
    return result;
}

} // namespace varnock
