/*
 * Builds the opening of each exported file: the whole-degree bounds for the BGLHeader line, the
 * comment block that names the source file and lists its bounds, and the local time used as the
 * creation date.
 */
#include "viewer/export/source_head.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace tarnbrook {

namespace {

// Truncates toward zero, so -71.5 gives -71 and 9.69 gives 9; NaN and values outside the int range
// give 0.
int cutTowardZero(double value) {
    const double cut = std::trunc(value);
    // A damaged header can hold anything; keep the cast defined.
    if (!(cut > -2147483648.0 && cut < 2147483647.0))
        return 0;
    return static_cast<int>(cut);
}

void writeBound(SourceText& out, const char* prefix, double value) {
    char text[400];
    // Each bound is written with five decimals, and SourceText turns the "\n" into CR LF.
    std::snprintf(text, sizeof text, "%s%.5f\n", prefix, value);
    out << text;
}

} // namespace

HeaderBounds headerBounds(const TerrainSection& section) {
    // An east bound of 8.7 becomes 9 through the + 0.99, but 8.005 stays 8 because 8.995 cuts to
    // 8.
    return HeaderBounds{cutTowardZero(section.north), cutTowardZero(section.south - 1.0),
                        cutTowardZero(section.east + 0.99), cutTowardZero(section.west)};
}

void writeSourceComment(SourceText& out, std::string_view createdAt, const TerrainSection& section) {
    out << "; Created by Tarnbrook at " << createdAt << "\n; Original filename\t: " << section.fileName
        << "\n; Original boundary\t:\n";
    writeBound(out, ";\tN ", section.north);
    writeBound(out, ";\tS ", section.south);
    writeBound(out, ";\tE ", section.east);
    writeBound(out, ";\tW ", section.west);
    out << ";\n; Please note that only LWMs and VTPs are disassembled. Any other\n"
           "; information in the original file is not here.\n";
}

std::string localDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local))
        return {};
    char text[128];
    const std::size_t length = std::strftime(text, sizeof text, "%c", &local);
    return std::string(text, length);
}

} // namespace tarnbrook
