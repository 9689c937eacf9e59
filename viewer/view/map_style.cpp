/*
 * Pure functions that turn LWM and VTP record classes, versions, heights, layer codes and the zoom
 * scale into brushes, line looks, pen widths and draw-or-skip decisions. None touches a painter or
 * keeps state, so they can be called in any order and checked alone.
 */
#include "viewer/view/map_style.h"

#include "viewer/reader/cell_id.h"
#include "viewer/reader/lwm_walker.h"
#include "viewer/view/view_geometry.h"

#include <algorithm>

namespace tarnbrook {

Rgb transparentWaterColour(std::uint16_t version, bool outlines, const WaterHeights& h) {
    // The checks run in order, so version 0x0100 or outlines off gives the pale brush whatever the
    // heights hold, even {5, 5, 1, 1}.
    if (version == kLwmVersion100 || !outlines)
        return colour::kTransparentWater;
    // Both heights must equal -9999; -9999 with 0 falls through to the deep water brush.
    if (h.heightA == -9999 && h.heightB == h.heightA)
        return colour::kUnsetHeightWater;
    if (h.heightA == 0 && h.heightB == 0 && h.valueA == 0 && h.valueB == 0)
        return colour::kTransparentWater;
    return colour::kWaterCell;
}

Rgb lwmPolygonColour(int groupClass, int polygonClass, std::uint16_t version, bool outlines, const WaterHeights& heights) {
    if (polygonClass == kLandClass)
        return colour::kLandPolygon;
    switch (groupClass) {
    case kFlattenClass: return colour::kFlatten;
    case kTransparentClass: return transparentWaterColour(version, outlines, heights);
    default: return colour::kPlainPolygon;
    }
}

bool drawLwmDetail(double pixelsPerCell, bool drawAlways) {
    // Written as not-below so that exactly 12 pixels per cell draws while 11.99 does not.
    return drawAlways || !(pixelsPerCell < kDetailPixelsPerCell);
}

bool drawLwmFill(int level, double pixelsPerCell, bool drawAlways) {
    // Level 3 and up is drawn at any zoom; at 10 pixels per cell level 2 is skipped.
    return level > 2 || drawLwmDetail(pixelsPerCell, drawAlways);
}

// The dot would be 2.5 x s pixels wide, so without drawAlways s must exceed 0.04.
bool markVertices(bool points, double s, bool drawAlways) { return points && (2.5 * s > 0.1 || drawAlways); }

int pointPenWidth(double s) { return truncToInt32(std::max(2.5 * s, 3.0)); }

bool isCornerVertex(std::uint8_t x, std::uint8_t y) {
    return (x == 0 || x == 255) && (y == 0 || y == 255);
}

LineLook vtpLineLook(int layerType, bool specialTexture) {
    if (specialTexture)
        return {LineStyle::Dotted, colour::kSpecialTextureLine};
    switch (layerType) {
    case 4: return {LineStyle::Solid, {64, 64, 224}};
    case 5: return {LineStyle::Dashed, {64, 48, 48}};
    case 6: return {LineStyle::Solid, {128, 96, 96}};
    case 7: return {LineStyle::Solid, {0, 0, 0}};
    case 8: return {LineStyle::Solid, {224, 224, 60}};
    default: return {LineStyle::Solid, {128, 160, 128}};
    }
}

int widePointPenWidth(int widthCode, double s) { return truncToInt32(widthCode * s); }

int childPointPenWidth(int widthCode, double s) { return truncToInt32(std::max(widthCode * s, 1.0)); }

bool drawVtpSegment(int widthCode, double s, bool drawAlways) { return drawAlways || widthCode * s > 0.025; }

} // namespace tarnbrook
