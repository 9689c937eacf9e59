#pragma once

#include <limits>

namespace varnock {

class PixelGrid;
class Reporter;

// The Tools panel's area: where the imported data lands in the output bitmap.
struct ImportArea {
    double centreLatitude = 0;
    double centreLongitude = 0;
    double sizeX = 1; // degrees of longitude; 0 is taken as 1
    double sizeY = 1; // degrees of latitude; 0 is taken as 1
    int width = 0;    // O/P BITMAP SIZE
    int height = 0;
};

// When a point is joined to the one before it by a line.
enum class JoinRule {
    Always,           // ".ung", ".dat"
    Within500Pixels,  // ".bln": both pixel steps below 500
    Within005Degrees, // ".mp": both steps below 0.05 degrees
};

// The smallest and largest longitude and latitude of the data read.
struct DataExtent {
    double minLongitude = std::numeric_limits<double>::infinity();
    double maxLongitude = -std::numeric_limits<double>::infinity();
    double minLatitude = std::numeric_limits<double>::infinity();
    double maxLatitude = -std::numeric_limits<double>::infinity();

    bool empty() const { return minLongitude > maxLongitude; }
    void add(double longitude, double latitude);
};

// Draws the shapes of an import file into the bitmap: each point goes to its pixel of the area,
// the first point of a shape sets its pixel, every further one is joined to the one before by a
// line when the join rule allows. Points whose pixel lies outside the bitmap (or on its border,
// with `strictInside`) are dropped, whatever the coordinates in the file, so nothing is written
// outside the bitmap; a shape that leaves the bitmap starts afresh where it comes back, rather
// than being joined across by a line the data does not have. Without a bitmap (SET BOUNDS) only
// the extent is kept.
class ImportDrawer {
public:
    ImportDrawer(const ImportArea& area, PixelGrid* target, JoinRule rule, bool strictInside,
                 Reporter& reporter);

    void beginShape(int index);
    void point(double longitude, double latitude);
    // A polygon is closed back to its first point when both steps are below 0.1 degrees.
    void closeRing();

    const DataExtent& extent() const { return extent_; }
    long pointsRead() const { return pointsRead_; }

private:
    struct Pixel {
        int x = 0;
        int y = 0;
    };

    bool usable(double x, double y) const;
    bool withinDegrees(Pixel a, Pixel b, double limit) const;
    bool joinable(Pixel a, Pixel b) const;

    ImportArea area_;
    PixelGrid* target_;
    JoinRule rule_;
    bool strictInside_;
    Reporter& reporter_;

    int index_ = 0;
    bool hasFirst_ = false;       // a point of this shape has been used
    bool previousInside_ = false; // the point before was used, so the next may join it
    Pixel first_;
    Pixel previous_;
    DataExtent extent_;
    long pointsRead_ = 0;
};

} // namespace varnock
