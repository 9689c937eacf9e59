#pragma once

#include "viewer/view/terrain_palette.h"

#include <array>
#include <string>

namespace tarnbrook {

// The landclass numbers 0 to 255: each has a name, a group and a colour on the map.
enum LandclassGroup {
    kWatery = 0,
    kGrassy,
    kForest,
    kBare,
    kFields,
    kCities,
    kOthers,
    kUnused,
    kUndefined,
};
inline constexpr int kLandclassGroupCount = 9;

struct Landclass {
    std::string name;
    LandclassGroup group = kUnused;
};

const std::array<Landclass, 256>& landclassTable();
const char* landclassGroupName(int group);
// The map colour of a class byte.
Pixel555 landclassColour(std::uint8_t value);

} // namespace tarnbrook
