/*
 * Builds the name and the CR LF text of the file that accompanies an exported bitmap: the cell
 * range and resolution, then the boundary in degrees and minutes and in decimal degrees.
 */
#include "viewer/shell/companion_text.h"

#include "viewer/export/source_export.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace tarnbrook {

// Names shorter than four characters give nothing. The stem keeps its case and the extension is
// always upper case: "map.bmp" becomes "map.TXT".
std::optional<std::string> companionFileName(const std::string& bitmapName) {
    if (bitmapName.size() < 4)
        return std::nullopt;
    std::string tail = bitmapName.substr(bitmapName.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (tail != ".BMP")
        return std::nullopt;
    return bitmapName.substr(0, bitmapName.size() - 4) + ".TXT";
}

namespace {

// The first call only measures. The second writes length + 1 bytes so the terminator lands on the
// string's own trailing null rather than cutting the text short.
std::string format(const char* pattern, auto... values) {
    const int length = std::snprintf(nullptr, 0, pattern, values...);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, values...);
    return text;
}

// Degrees are the truncated magnitude and minutes its fraction times 60; -0.5 with 'E'/'W' prints
// "W0* 30.000000'".
std::string degreesMinutes(const char* pattern, double value, char positive, char negative) {
    const double magnitude = std::fabs(value);
    const int degrees = static_cast<int>(magnitude);
    return format(pattern, value < 0 ? negative : positive, degrees, (magnitude - degrees) * 60.0);
}

// Adds a CR before each LF; text that already holds CR LF would end up with two CRs.
std::string withCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

} // namespace

std::string companionText(const std::string& bitmapName, const ExportCells& c, int pixelsPerCell) {
    // Both ranges are inclusive, and they are widened to long long so the product cannot overflow
    // int.
    const long long cells =
        (static_cast<long long>(c.x1) - c.x0 + 1) * (static_cast<long long>(c.y1) - c.y0 + 1);
    // Each cell is 180 / 512 = 0.3515625 degrees tall and 360 / 768 = 0.46875 wide. The south and
    // east edges use y1 + 1 and x1 + 1 so that the whole last cell is covered: y0 = 109 gives a
    // northern edge of 90 - 38.3203125 = 51.6796875.
    const double north = 90.0 - c.y0 * 0.3515625;
    const double west = c.x0 * 0.46875 - 180.0;
    const double south = 90.0 - (c.y1 + 1) * 0.3515625;
    const double east = (c.x1 + 1) * 0.46875 - 180.0;
    // A total of exactly one cell reads "cell"; any other count reads "cells".
    std::string text =
        format("Image file %s written by Tarnbrook\nFrom cell %d,%d to %d,%d (%lld cell%s total)\n"
               "at a resolution of %d pixels per cell.\n\nBoundary:\t",
               bitmapName.c_str(), c.x0, c.y0, c.x1, c.y1, cells, cells == 1 ? "" : "s", pixelsPerCell);
    text += degreesMinutes("%c%d* %.6f' ", north, 'N', 'S');
    text += degreesMinutes("%c%d* %.6f' -> ", west, 'E', 'W');
    text += degreesMinutes("%c%d* %.6f' ", south, 'N', 'S');
    text += degreesMinutes("%c%d* %.6f'\n", east, 'E', 'W');
    text += format("        :\t%.6lf, %.6lf -> %.6lf, %.6lf\n", north, west, south, east);
    return withCrLf(text);
}

} // namespace tarnbrook
