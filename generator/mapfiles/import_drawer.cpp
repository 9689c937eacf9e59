/*
 * Projects each longitude and latitude of an import onto the area's bitmap and draws shapes with
 * the shape index as the pixel value: beginShape resets the per-shape state, point widens the
 * extent, drops unusable pixels and sets or joins the rest, and closeRing links the last used
 * point back to the first. Every point read counts toward a progress message every 500 points,
 * even without a bitmap.
 */
#include "generator/mapfiles/import_drawer.h"

#include "generator/mapfiles/bitmap_line.h"
#include "generator/model/number_format.h"
#include "generator/model/pixel_grid.h"
#include "generator/model/reporter.h"

#include <algorithm>
#include <cmath>

namespace varnock {

namespace {

constexpr int kProgressPoints = 500;
constexpr double kPixelJump = 500;
constexpr double kDegreeJump = 0.05;
constexpr double kClosingJump = 0.1;

} // namespace

void DataExtent::add(double longitude, double latitude) {
    minLongitude = std::min(minLongitude, longitude);
    maxLongitude = std::max(maxLongitude, longitude);
    minLatitude = std::min(minLatitude, latitude);
    maxLatitude = std::max(maxLatitude, latitude);
}

ImportDrawer::ImportDrawer(const ImportArea& area, PixelGrid* target, JoinRule rule, bool strictInside,
                           Reporter& reporter)
    : area_(area), target_(target), rule_(rule), strictInside_(strictInside), reporter_(reporter) {
    // Zero sizes become 1 so that the projection and the degree test never divide by zero.
    if (area_.sizeX == 0)
        area_.sizeX = 1;
    if (area_.sizeY == 0)
        area_.sizeY = 1;
}

void ImportDrawer::beginShape(int index) {
    index_ = index;
    hasFirst_ = false;
    previousInside_ = false;
}

// Tested on the unrounded floor so that coordinates far outside never reach an integer.
bool ImportDrawer::usable(double x, double y) const {
    const int margin = strictInside_ ? 1 : 0;
    return x >= margin && x < target_->width() - margin && y >= margin && y < target_->height() - margin;
}

bool ImportDrawer::withinDegrees(Pixel a, Pixel b, double limit) const {
    // Pixel steps are turned back into degrees; with width 1000 and sizeX 2 a pixel is 0.002
    // degrees, so the 0.05 limit allows steps of under 25 pixels.
    return std::abs(b.x - a.x) * area_.sizeX / area_.width < limit &&
           std::abs(b.y - a.y) * area_.sizeY / area_.height < limit;
}

bool ImportDrawer::joinable(Pixel a, Pixel b) const {
    switch (rule_) {
    case JoinRule::Always:
        return true;
    case JoinRule::Within500Pixels:
        return std::abs(b.x - a.x) < kPixelJump && std::abs(b.y - a.y) < kPixelJump;
    case JoinRule::Within005Degrees:
        return withinDegrees(a, b, kDegreeJump);
    }
    return false;
}

void ImportDrawer::point(double longitude, double latitude) {
    if (++pointsRead_ % kProgressPoints == 0) {
        reporter_.print("            Reading point " + formatNumber(static_cast<double>(pointsRead_)));
        reporter_.pumpEvents();
    }
    extent_.add(longitude, latitude);
    if (!target_)
        return;
    // Example: width 1000, sizeX 2, centre longitude 0 and longitude 0.5 give 500 + 1000 * 0.5 / 2
    // = 750; y grows southwards because latitude is taken away from the centre.
    const double x = Int(area_.width / 2.0 + area_.width * (longitude - area_.centreLongitude) / area_.sizeX);
    const double y = Int(area_.height / 2.0 + area_.height * (area_.centreLatitude - latitude) / area_.sizeY);
    if (!usable(x, y)) {
        previousInside_ = false;
        return;
    }
    const Pixel p{static_cast<int>(x), static_cast<int>(y)};
    const auto value = static_cast<std::int16_t>(index_);
    // A point that is not joinable draws nothing but still becomes the previous point that the
    // next one joins from.
    if (!previousInside_)
        target_->set(p.x, p.y, value);
    else if (joinable(previous_, p))
        drawBitmapLine(*target_, previous_.x, previous_.y, p.x, p.y, value);
    if (!hasFirst_) {
        first_ = p;
        hasFirst_ = true;
    }
    previous_ = p;
    previousInside_ = true;
}

void ImportDrawer::closeRing() {
    if (target_ && hasFirst_ && previousInside_ && withinDegrees(previous_, first_, kClosingJump))
        drawBitmapLine(*target_, previous_.x, previous_.y, first_.x, first_.y,
                       static_cast<std::int16_t>(index_));
}

} // namespace varnock
