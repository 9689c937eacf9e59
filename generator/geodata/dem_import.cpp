/*
 * Makes an 8-bit grey terrain bitmap file, in memory, from an elevation raster that GDAL opens.
 * terrainBitmapFromDem checks the request and places every grid point of the frame in the data's
 * reference system and then in its pixel space. It reads the smallest window of the first band
 * that covers those points into a HeightWindow, samples each point and turns height over scale
 * into a grey level. greyBitmap then lays the levels out as a bitmap file, and every refusal goes
 * through refuse and yields no bitmap.
 */
#include "generator/geodata/dem_import.h"

#include "generator/geodata/gdal_session.h"
#include "generator/model/number_format.h"
#include "generator/model/reporter.h"
#include "generator/terrain/elevation_mesh.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace varnock {

namespace {

// More cells than this in the part of the model that covers the frame is more than a terrain
// bitmap of at most 65535 x 65535 grey levels can use; such a model wants cutting first.
constexpr double kMaxWindowCells = 200e6;
// A 14-byte file header, a 40-byte info header and 256 palette entries of 4 bytes each: 14 + 40 +
// 1024 = 1078.
constexpr std::size_t kHeaderBytes = 1078;

// Writes the low `bytes` bytes of v at `at`, least significant first, which is how the bitmap
// format stores its numbers.
void put(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k)
        out[at + std::size_t(k)] = static_cast<std::uint8_t>(v >> (8 * k));
}

// An 8-bit bitmap with a grey palette, rows bottom up; the width is a multiple of 4, so rows need
// no padding.
std::vector<std::uint8_t> greyBitmap(int width, int height, const std::vector<std::uint8_t>& topDown) {
    const std::size_t w = std::size_t(width), h = std::size_t(height);
    std::vector<std::uint8_t> out(kHeaderBytes + w * h, 0);
    out[0] = 'B';
    out[1] = 'M';
    put(out, 2, std::uint32_t(out.size()), 4);
    put(out, 10, kHeaderBytes, 4);
    put(out, 14, 40, 4);
    put(out, 18, std::uint32_t(width), 4);
    put(out, 22, std::uint32_t(height), 4);
    put(out, 26, 1, 2);
    put(out, 28, 8, 2);
    put(out, 34, std::uint32_t(w * h), 4);
    // Offset 46 holds the count of palette colours used; the entry at 54 + 4k gets k in its first
    // three bytes, and its fourth byte stays 0.
    put(out, 46, 256, 4);
    for (std::size_t k = 0; k < 256; ++k)
        out[54 + 4 * k] = out[55 + 4 * k] = out[56 + 4 * k] = static_cast<std::uint8_t>(k);
    for (std::size_t row = 0; row < h; ++row)
        std::copy_n(topDown.begin() + std::ptrdiff_t((h - 1 - row) * w), w, out.begin() + std::ptrdiff_t(kHeaderBytes + row * w));
    return out;
}

// The same text goes to both the diagnostic and the status line.
std::nullopt_t refuse(const std::string& message, Reporter& reporter) {
    reporter.diagnostic(message);
    reporter.status(message);
    return std::nullopt;
}

// The heights of a window of the model, read once, with bilinear sampling at model pixel
// positions (u, v), pixel corners on whole numbers.
class HeightWindow {
public:
    bool read(GDALRasterBand& band, int x0, int y0, int columns, int rows) {
        x0_ = x0;
        y0_ = y0;
        columns_ = columns;
        rows_ = rows;
        values_.resize(std::size_t(columns) * std::size_t(rows));
        int hasNoData = 0;
        noData_ = band.GetNoDataValue(&hasNoData);
        hasNoData_ = hasNoData != 0;
        // Reads straight into doubles, whatever the band's own type, so sample needs no
        // conversion; spacings of 0 mean tightly packed.
        return band.RasterIO(GF_Read, x0, y0, columns, rows, values_.data(), columns, rows, GDT_Float64, 0, 0,
                             nullptr) == CE_None;
    }

    std::optional<double> sample(double u, double v) const {
        // Cell centres lie half a cell in; beyond the outer centres the edge cell holds.
        const double cu = std::clamp(u - 0.5 - x0_, 0.0, double(columns_ - 1));
        const double cv = std::clamp(v - 0.5 - y0_, 0.0, double(rows_ - 1));
        // i stops at columns - 2 so that i1 can be the next column; a one-column window gives i =
        // i1 = 0.
        const int i = std::min(int(cu), columns_ - 2 < 0 ? 0 : columns_ - 2);
        const int j = std::min(int(cv), rows_ - 2 < 0 ? 0 : rows_ - 2);
        const int i1 = std::min(i + 1, columns_ - 1), j1 = std::min(j + 1, rows_ - 1);
        const double fu = cu - i, fv = cv - j;
        const double a = at(i, j), b = at(i1, j), c = at(i, j1), d = at(i1, j1);
        if (!valid(a) || !valid(b) || !valid(c) || !valid(d)) {
            // Beside a hole only the nearest cell is trusted.
            const double n = at(fu < 0.5 ? i : i1, fv < 0.5 ? j : j1);
            return valid(n) ? std::optional(n) : std::nullopt;
        }
        return (a * (1 - fu) + b * fu) * (1 - fv) + (c * (1 - fu) + d * fu) * fv;
    }

private:
    double at(int i, int j) const { return values_[std::size_t(j) * std::size_t(columns_) + std::size_t(i)]; }
    bool valid(double h) const { return std::isfinite(h) && !(hasNoData_ && h == noData_); }

    int x0_ = 0, y0_ = 0, columns_ = 0, rows_ = 0;
    double noData_ = 0;
    bool hasNoData_ = false;
    std::vector<double> values_;
};

} // namespace

std::optional<std::vector<std::uint8_t>> terrainBitmapFromDem(const DemRequest& request, Reporter& reporter) {
    const std::string name = request.file.string();
    // bitmapSizeError's message takes precedence; a width below 4 is refused with its own text.
    if (const auto error = bitmapSizeError(request.width, request.height); error || request.width < 4)
        return refuse(error ? *error : " No terrain bitmap size to make the elevation bitmap at.", reporter);
    // Written as !(> 0) so that a NaN scale is refused too.
    if (!(request.scale > 0))
        return refuse(" Elevation refused: SCALE must be above 0 metres per grey step.", reporter);
    if (!(request.frame.sizeX > 0) || !(request.frame.sizeY > 0))
        return refuse(" Elevation refused: the terrain mesh has no size.", reporter);

    registerGdalDrivers();
    GdalErrors errors;
    const GDALDatasetUniquePtr data(GDALDataset::Open(name.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    if (!data || data->GetRasterCount() < 1)
        return refuse("Cannot open " + name + " as elevation data: " + errors.last("no driver reads it as a raster"),
                      reporter);
    double toGeo[6], toPixel[6];
    const OGRSpatialReference* own = data->GetSpatialRef();
    if (data->GetGeoTransform(toGeo) != CE_None || !own || !GDALInvGeoTransform(toGeo, toPixel))
        return refuse("Elevation data " + name + " has no place on the earth (no reference system or geotransform).",
                      reporter);
    OGRSpatialReference wgs84, target(*own);
    wgs84.SetWellKnownGeogCS("WGS84");
    // Traditional GIS order puts longitude in x and latitude in y for both systems, which is how
    // us and vs are filled below.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const std::unique_ptr<OGRCoordinateTransformation> transform(OGRCreateCoordinateTransformation(&wgs84, &target));
    if (!transform)
        return refuse("The reference system of " + name + " cannot be reached from WGS 84.", reporter);

    reporter.status(" Reading elevation from " + name + "....");
    // Every grid point's place in the model's pixels.
    const int w = request.width, h = request.height;
    std::vector<double> us(std::size_t(w) * std::size_t(h)), vs(us.size());
    std::vector<int> ok(us.size(), TRUE);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t k = std::size_t(y) * std::size_t(w) + std::size_t(x);
            // Grid points sit at pixel corners: x = 0 is the west edge, and the east edge itself
            // is never sampled.
            us[k] = request.frame.west() + x * request.frame.sizeX / w;
            vs[k] = request.frame.north() - y * request.frame.sizeY / h;
        }
    // The transform works in place: us and vs hold WGS 84 longitude and latitude before it and the
    // data's own coordinates after it.
    transform->Transform(int(us.size()), us.data(), vs.data(), nullptr, ok.data());
    const int columns = data->GetRasterXSize(), rows = data->GetRasterYSize();
    // The bounds start inverted, so if no point is valid, minU stays above maxU and the refusal
    // below catches it.
    double minU = columns, maxU = 0, minV = rows, maxV = 0;
    for (std::size_t k = 0; k < us.size(); ++k) {
        const double gx = us[k], gy = vs[k];
        // The inverse geotransform turns the data's coordinates into pixel positions, with pixel
        // corners on whole numbers.
        us[k] = toPixel[0] + gx * toPixel[1] + gy * toPixel[2];
        vs[k] = toPixel[3] + gx * toPixel[4] + gy * toPixel[5];
        if (!ok[k] || !(us[k] >= 0 && us[k] <= columns && vs[k] >= 0 && vs[k] <= rows)) {
            ok[k] = FALSE;
            continue;
        }
        minU = std::min(minU, us[k]);
        maxU = std::max(maxU, us[k]);
        minV = std::min(minV, vs[k]);
        maxV = std::max(maxV, vs[k]);
    }
    if (minU > maxU || minV > maxV)
        return refuse("Elevation data " + name + " does not reach the terrain mesh area.", reporter);
    // One cell of margin on each side, clamped to the raster, gives sample its neighbours: minU =
    // 10.3 and maxU = 20.6 give x0 = 9 and x1 = 22, so 13 columns.
    const int x0 = std::max(0, int(std::floor(minU)) - 1), y0 = std::max(0, int(std::floor(minV)) - 1);
    const int x1 = std::min(columns, int(std::ceil(maxU)) + 1), y1 = std::min(rows, int(std::ceil(maxV)) + 1);
    // This is checked before reading: 200e6 cells held as doubles would take 1.6 GB.
    if (double(x1 - x0) * double(y1 - y0) > kMaxWindowCells)
        return refuse("Elevation data " + name + " is too fine for the terrain mesh area: cut or resample it first.",
                      reporter);
    HeightWindow window;
    if (!window.read(*data->GetRasterBand(1), x0, y0, x1 - x0, y1 - y0))
        return refuse("Elevation data " + name + " could not be read: " + errors.last("read error"), reporter);

    std::vector<std::uint8_t> grey(us.size(), 0);
    long missing = 0;
    for (std::size_t k = 0; k < us.size(); ++k) {
        const std::optional<double> height = ok[k] ? window.sample(us[k], vs[k]) : std::nullopt;
        if (!height) {
            ++missing;
            continue;
        }
        // Whatever R gives for the height over the scale is clamped to 0 to 255 before the cast,
        // so the cast never wraps.
        grey[k] = static_cast<std::uint8_t>(std::clamp(R(*height / request.scale), 0.0, 255.0));
    }
    // Missing points keep grey 0 and are reported once as a total, not one by one.
    if (missing > 0)
        reporter.diagnostic("Elevation: " + formatNumberTrimmed(double(missing)) +
                            " grid points outside the data or without data set to 0.");
    return greyBitmap(w, h, grey);
}

} // namespace varnock
