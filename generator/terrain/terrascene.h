#pragma once

#include "generator/model/reporter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnock {

// The four corners a TerraScene text file gives, 0 for a key it does not hold.
struct TerraSceneCorners {
    double lowerLatitude = 0;
    double leftLongitude = 0;
    double upperLatitude = 0;
    double rightLongitude = 0;
};

// The corners from the file's lines: only the first 30 are examined, a line counts when it begins
// with a key exactly (letter case too), and a key met again overrides the earlier value.
TerraSceneCorners terraSceneCorners(const std::vector<std::string>& lines);

// The Main panel's four position boxes as READ TS TEXT writes them, in the general number format.
struct TerraSceneBounds {
    std::string centreLatitude;
    std::string centreLongitude;
    std::string sizeX;
    std::string sizeY;
};

// READ TS TEXT on the file's bytes and its lines (split as the settings reader splits them): the
// not-found message for a file of fewer than 10 bytes, else the four diagnostics lines and the
// boxes' new texts. Sizes are cut to 8 decimals, the centre is not.
std::optional<TerraSceneBounds> readTerraScene(std::string_view bytes, const std::vector<std::string>& lines,
                                               Reporter& reporter);

} // namespace varnock
