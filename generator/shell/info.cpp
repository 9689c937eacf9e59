/*
 * Supplies the fixed one-line text that the INFO command shows.
 */
#include "generator/shell/info.h"

namespace varnock {

std::string infoBanner() { return "  Varnock scenery generator, version 0.1, released 13 December 2026"; }

} // namespace varnock
