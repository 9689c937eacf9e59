#pragma once

// Data sets for the tests, written through GDAL's own API into a scratch folder.

#include "generator/geodata/gdal_session.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace varnock::test {

using Ring = std::vector<std::pair<double, double>>; // x (longitude or easting), y

inline Ring circle(double cx, double cy, double radius, int points = 64) {
    Ring r;
    for (int k = 0; k <= points; ++k) {
        const double a = 2 * M_PI * (k % points) / points;
        r.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    return r;
}

struct TestFeature {
    std::vector<Ring> rings; // a polygon: outer ring then holes; empty for a line
    Ring line;
    std::string kind;        // the "kind" attribute
};

// One layer of `features` in a new data set of `driver`, in the reference system `epsg`.
inline void writeLayer(const std::filesystem::path& file, const char* driver, const std::string& layerName,
                       OGRwkbGeometryType type, int epsg, const std::vector<TestFeature>& features) {
    registerGdalDrivers();
    GDALDriver* d = GetGDALDriverManager()->GetDriverByName(driver);
    GDALDatasetUniquePtr data(d->Create(file.string().c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    OGRSpatialReference srs;
    srs.importFromEPSG(epsg);
    srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRLayer* layer = data->CreateLayer(layerName.c_str(), &srs, type, nullptr);
    OGRFieldDefn kind("kind", OFTString);
    layer->CreateField(&kind);
    for (const TestFeature& f : features) {
        OGRFeature feature(layer->GetLayerDefn());
        feature.SetField("kind", f.kind.c_str());
        if (f.rings.empty()) {
            OGRLineString line;
            for (const auto& [x, y] : f.line)
                line.addPoint(x, y);
            feature.SetGeometry(&line);
        } else {
            OGRPolygon polygon;
            for (const Ring& r : f.rings) {
                OGRLinearRing ring;
                for (const auto& [x, y] : r)
                    ring.addPoint(x, y);
                polygon.addRing(&ring);
            }
            feature.SetGeometry(&polygon);
        }
        layer->CreateFeature(&feature);
    }
}

} // namespace varnock::test
