#pragma once

#include <cstdint>

namespace tarnbrook {

// The colours, pens and thresholds of the map drawing, kept apart from the painting so each
// choice can be checked without a surface.

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

namespace colour {
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
// Grid
inline constexpr Rgb kGrid{224, 224, 224};
inline constexpr Rgb kLod13Grid{192, 192, 192};
// Aircraft marker and trail
inline constexpr Rgb kMarkerCross{224, 32, 32};
inline constexpr Rgb kMarkerArrow{160, 32, 32};
inline constexpr Rgb kTrail{192, 64, 64};
// LWM
inline constexpr Rgb kEdge{255, 0, 0};
inline constexpr Rgb kCornerPoint{126, 71, 41};
inline constexpr Rgb kLandPolygon{64, 160, 64};
inline constexpr Rgb kFlatten{128, 0, 0};
inline constexpr Rgb kWaterCell{96, 96, 255};
inline constexpr Rgb kLandCell{96, 192, 96};
inline constexpr Rgb kPlainPolygon{240, 240, 240};
inline constexpr Rgb kTransparentWater{96, 144, 255};
inline constexpr Rgb kUnsetHeightWater{113, 195, 219};
// VTP
inline constexpr Rgb kVtpCellPen{128, 110, 110};
inline constexpr Rgb kVtpPolygonPen{96, 80, 80};
inline constexpr Rgb kVtpPolygonFill{192, 192, 64};
inline constexpr Rgb kSpecialTextureLine{64, 48, 48};
} // namespace colour

// Heights and values of the polygon or fill record that a transparent-water brush is chosen for.
struct WaterHeights {
    std::int16_t heightA = 0;
    std::int16_t heightB = 0;
    std::uint8_t valueA = 0;
    std::uint8_t valueB = 0;
};

// The transparent-water brush of a water-class polygon in a transparent group, or of a water fill
// record outside version 0x0100.
Rgb transparentWaterColour(std::uint16_t version, bool outlines, const WaterHeights& heights);

// The brush of an LWM polygon: land polygons are always green; water polygons take their
// group's colour.
Rgb lwmPolygonColour(int groupClass, int polygonClass, std::uint16_t version, bool outlines, const WaterHeights& heights);

// Below this zoom only LWM cell backgrounds and large fill records are drawn.
inline constexpr double kDetailPixelsPerCell = 12.0;

// Whether a cell's polygon groups are drawn at this zoom.
bool drawLwmDetail(double pixelsPerCell, bool drawAlways);
// Whether a fill record of size level L is drawn at this zoom.
bool drawLwmFill(int level, double pixelsPerCell, bool drawAlways);
// Whether vertices are marked, with scale s in pixels per sub-cell unit.
bool markVertices(bool points, double s, bool drawAlways);
// The width of the vertex dots: 2.5 x s, at least 3, cut to whole pixels.
int pointPenWidth(double s);
// The four corners of the LOD13 cell get their own dot colour.
bool isCornerVertex(std::uint8_t x, std::uint8_t y);

enum class LineStyle { Solid, Dashed, Dotted };

struct LineLook {
    LineStyle style = LineStyle::Solid;
    Rgb colour;
    bool operator==(const LineLook&) const = default;
};

// The look of a VTP line by its layer type (the layer byte without its top bit); lines with the
// section's "1211"/"1212" texture are dotted whatever their layer.
LineLook vtpLineLook(int layerType, bool specialTexture);

// The pen width of a VTP line segment of the given width code ending at a wide point, and ending
// at a child point.
int widePointPenWidth(int widthCode, double s);
int childPointPenWidth(int widthCode, double s);
// Whether a segment of this width code is drawn (else the pen only moves).
bool drawVtpSegment(int widthCode, double s, bool drawAlways);

} // namespace tarnbrook
