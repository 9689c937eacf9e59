#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace varnock {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

// A colour packed for whole rows of points: 0xFFRRGGBB, or 0 for "draw nothing here".
using PackedColour = std::uint32_t;
inline constexpr PackedColour kNoColour = 0;
inline constexpr PackedColour pack(Rgb c) {
    return 0xFF000000u | (std::uint32_t(c.red) << 16) | (std::uint32_t(c.green) << 8) | std::uint32_t(c.blue);
}
inline constexpr Rgb unpack(PackedColour c) {
    return {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)};
}

// The picture of the main window, addressed in logical units with the origin at the top left and
// y growing downward. The drawable area is kPictureWidth x kPictureHeight; anything drawn outside
// it is clipped by the surface. A point of pen width w is a filled square about w units across.
inline constexpr double kPictureWidth = 16200;
inline constexpr double kPictureHeight = 10700;

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void clear(Rgb background) = 0;
    virtual void point(double x, double y, Rgb colour, int penWidth) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Rgb colour, int penWidth) = 0;
    // The outline of the rectangle through two corners.
    virtual void box(double x1, double y1, double x2, double y2, Rgb colour, int penWidth) = 0;
    virtual void circle(double x, double y, double radius, Rgb colour, int penWidth) = 0;
    // Text whose top left corner is at (x, y).
    virtual void text(double x, double y, const std::string& text, Rgb colour) = 0;

    // Point k of the row at (x0 + k * dx, y) in colours[k], skipping kNoColour. The bitmap view
    // draws millions of points a redraw, so a surface may do this faster than point by point.
    virtual void pointRow(double y, double x0, double dx, std::span<const PackedColour> colours,
                          int penWidth) {
        for (std::size_t k = 0; k < colours.size(); ++k)
            if (colours[k] != kNoColour)
                point(x0 + double(k) * dx, y, unpack(colours[k]), penWidth);
    }

    // The same for a row of colour indexes and the colour of each index; the bitmap view hands
    // its pixel rows over as they are.
    using ColourTable = std::array<PackedColour, 256>;
    virtual void indexedRow(double y, double x0, double dx, std::span<const std::uint8_t> indexes,
                            const ColourTable& colours, int penWidth) {
        for (std::size_t k = 0; k < indexes.size(); ++k)
            if (colours[indexes[k]] != kNoColour)
                point(x0 + double(k) * dx, y, unpack(colours[indexes[k]]), penWidth);
    }
};

} // namespace varnock
