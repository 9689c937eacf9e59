#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tarnbrook {

class CTarnbrookDoc;

// Longitude and latitude in degrees (WGS 84) of the point (sx, sy) sub-cell units east and south
// of the north-west corner of LOD8 cell (column, row).
struct LonLat {
    double longitude = 0.0;
    double latitude = 0.0;
};
LonLat cellPointToLonLat(int column, int row, double sx, double sy);

// Writes every LWM and VTP section of the document as one GeoJSON FeatureCollection, coordinates
// in longitude, latitude order:
//   - LWM cells of class water or land as squares ("lwm-cell"), fill records as squares
//     ("lwm-fill"), and polygons ("lwm-polygon") with their class ("water" or "land"), the class of
//     their group, their LOD8 and LOD13 cell and the file. A run of cells gives the features of
//     every cell of the run, each at its own place.
//   - VTP lines as LineStrings ("vtp-line") and fans and strips as Polygons ("vtp-area") with the
//     layer type, the texture id and name, the LOD8 cell and the file.
// Rings are closed and wound counter-clockwise; figures too small for their geometry (a ring of
// fewer than three points, a line of one point) are left out. Returns the number of features.
std::size_t writeGeoJson(const CTarnbrookDoc& doc, std::ostream& out);

// tarnbrook --geojson OUT.geojson PATH...
//
// Opens every path (a BGL file or a folder of them) and writes what was read as GeoJSON to
// OUT.geojson through a temporary file renamed over it, so a failed run leaves any earlier file as
// it was. args are the arguments after the program name; a leading "--geojson" is skipped.
// Returns 0 when the file was written, 1 when a path cannot be read, nothing of LWM or VTP was
// loaded or OUT.geojson cannot be written (nothing is written then), 2 for a bad command line;
// the reasons go to err, the summary to out. Needs no display.
int runGeoJsonExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tarnbrook
