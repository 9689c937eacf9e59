/*
 * Turns the lines of a TerraScene text file into the Main panel's four position texts.
 * terraSceneCorners scans the first 30 lines for four corner keys. readTerraScene reports the
 * corners as diagnostics, takes the centre as their mean and the size as their absolute
 * difference, so corners given either way round give the same boxes.
 */
#include "generator/terrain/terrascene.h"

#include "generator/model/decimal_text.h"
#include "generator/model/number_format.h"

#include <array>
#include <cmath>

namespace varnock {

namespace {

// A value of a text file that overflows the double range is no position.
double finiteOr0(double v) {
    return std::isfinite(v) ? v : 0;
}

// Example: 0.123456789 becomes 12345678.9, is cut to 12345678, and gives 0.12345678. Sizes reach
// here as absolute values.
double cutTo8Decimals(double size) {
    return Int(size * 100000000) / 100000000;
}

} // namespace

TerraSceneCorners terraSceneCorners(const std::vector<std::string>& lines) {
    TerraSceneCorners c;
    const std::array<std::pair<std::string_view, double*>, 4> keys{{
        {"textures.lowerLeft.latitude=", &c.lowerLatitude},
        {"textures.lowerLeft.longitude=", &c.leftLongitude},
        {"textures.upperRight.latitude=", &c.upperLatitude},
        {"textures.upperRight.longitude=", &c.rightLongitude},
    }};
    // Each line is tried against all four keys, and a later matching line overwrites the value. At
    // most 100 characters after the key are handed to leadingDecimal.
    for (std::size_t n = 0; n < lines.size() && n < 30; ++n) {
        const std::string_view line = lines[n];
        for (const auto& [key, value] : keys)
            if (line.starts_with(key))
                *value = finiteOr0(leadingDecimal(line.substr(key.size(), 100)).value);
    }
    return c;
}

std::optional<TerraSceneBounds> readTerraScene(std::string_view bytes, const std::vector<std::string>& lines,
                                               Reporter& reporter) {
    // Only the byte count decides not found: the lines are not looked at and no diagnostics are
    // written.
    if (bytes.size() < 10) {
        reporter.status("  ****** TerraScene text file not found ******");
        return std::nullopt;
    }
    const TerraSceneCorners c = terraSceneCorners(lines);
    reporter.diagnostic("Lower latitude: " + formatNumber(c.lowerLatitude));
    reporter.diagnostic("Left longitude: " + formatNumber(c.leftLongitude));
    reporter.diagnostic("Top latitude: " + formatNumber(c.upperLatitude));
    reporter.diagnostic("Right longitude: " + formatNumber(c.rightLongitude));
    return TerraSceneBounds{
        formatNumber((c.lowerLatitude + c.upperLatitude) / 2),
        formatNumber((c.leftLongitude + c.rightLongitude) / 2),
        formatNumber(cutTo8Decimals(std::abs(c.rightLongitude - c.leftLongitude))),
        formatNumber(cutTo8Decimals(std::abs(c.upperLatitude - c.lowerLatitude))),
    };
}

} // namespace varnock
