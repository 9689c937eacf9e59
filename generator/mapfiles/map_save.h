#pragma once

#include "generator/model/map_point_store.h"

#include <filesystem>

namespace varnock {

class Reporter;

// MAPS "SAVE": writes the store as the map files {base}{suffix}, `base` being the maps folder
// and the project name. Prints "  Saving map....", "    Saving " and the path of each file, and
// "Map saved.". The set is written as a whole: when any file cannot be written the status line
// says which, the old map files stay as they were, and false is returned.
bool saveMap(const MapPointStore& store, const std::filesystem::path& base, Reporter& reporter);

} // namespace varnock
