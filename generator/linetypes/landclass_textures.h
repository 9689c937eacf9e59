#pragma once

#include <array>
#include <cstdint>

namespace varnock {

// Texture of each landclass 0 to 142, for the map display's landclass information.
inline constexpr int kLandclassEntries = 143;
const std::array<std::uint16_t, kLandclassEntries>& landclassTextures();

} // namespace varnock
