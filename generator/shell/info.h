#pragma once

#include <string>

namespace varnock {

// The one-line INFO banner: program name, version and release date.
std::string infoBanner();

} // namespace varnock
