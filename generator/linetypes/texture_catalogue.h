#pragma once

#include <array>
#include <string_view>

namespace varnock {

// The Line types panel's list of VTP textures: group headings (they begin with blanks) and
// texture lines (they begin with the four-digit texture number), in display order.
inline constexpr int kTextureCatalogueLines = 199;
const std::array<std::string_view, kTextureCatalogueLines>& textureCatalogue();

// The texture number a catalogue line offers, or 0 for a heading.
int catalogueTextureNumber(std::string_view line);

} // namespace varnock
