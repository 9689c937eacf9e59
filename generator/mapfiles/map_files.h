#pragma once

#include "generator/model/map_point_store.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace varnock {

// One file of a map: the name suffix, how the store is written into it and how it is read back.
// `check` says whether the bytes are what the file must hold for a store of the given capacity;
// `decode` puts checked bytes into the store. Loading checks every file of a set before it
// decodes any, so a refused set leaves the store as it was.
struct MapFile {
    std::string_view suffix;
    std::string (*encode)(const MapPointStore& store);
    bool (*check)(std::string_view bytes, int capacity);
    void (*decode)(std::string_view bytes, MapPointStore& into);
};

inline constexpr int kMapFileCount = 15;

// The files of a map in the order they are saved and loaded: the arrays n8x, n8y, n13x, n13y,
// x13, y13, grp13, px, py, fill_right, type and tag (each with every index 0 to the capacity),
// the palette, the LOD8 cell list and the store variables. The variables come last, so the
// counts they give are checked against arrays already read.
const std::array<MapFile, kMapFileCount>& mapFiles();

// {folder}{project}{suffix}: `base` is the folder and project name without a suffix.
std::filesystem::path mapFilePath(const std::filesystem::path& base, std::string_view suffix);

// The bytes per entry of the first file; its length tells the capacity a map was saved with.
inline constexpr int kFirstFileEntryBytes = 2;

} // namespace varnock
