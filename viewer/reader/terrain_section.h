#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarnbrook {

// One cell of an LWM or VTP section: where its block lies in the section's data.
struct CellIndexEntry {
    std::uint32_t cellId = 0;
    std::int32_t offset = 0; // start of the block within data
    std::int32_t size = 0;   // bytes actually read; a short read keeps fewer than the index said
};

// A rendering the terrain drawing keeps for one TMF data cell. The view derives its image type
// from this, so the reader can drop stale renderings without knowing what they are.
class CachedTile {
public:
    virtual ~CachedTile() = default;
};

// One slot of a TMF section's tile cache: the rendering and the tile it shows, (-1, -1) when free.
struct TmfCacheEntry {
    std::unique_ptr<CachedTile> tile;
    std::int32_t tileX = -1;
    std::int32_t tileY = -1;
};

enum NavaidKind { kNdb = 0, kVor = 1 };

// One radio beacon of a navaid set.
struct NavaidRecord {
    std::int32_t kind = kNdb;
    double latitude = 0.0;
    double longitude = 0.0;
    double frequency = 0.0; // kHz for an NDB, MHz for a VOR
    std::string name;       // at most 47 characters; empty until a name subrecord arrives
    std::string ident;      // five characters
};

// One section of one file. LWM and VTP sections use cells; TMF sections use tmfCache and
// tmfContext; a navaid set uses navaids. The other containers of a section stay empty.
struct TerrainSection {
    std::vector<CellIndexEntry> cells;
    std::vector<TmfCacheEntry> tmfCache;
    std::vector<NavaidRecord> navaids;
    std::int32_t dataSize = 0;  // LWM/VTP: bytes in data, declared positions included; TMF: library's size
    std::int32_t cellCount = 0; // entries in cells, tmfCache or navaids
    std::int32_t listRow = 0;   // the file-list row whose check box decides drawing and export
    std::uint16_t version = 0;  // LWM 0x0100/0x0201/0x0300, VTP 0x0100, TMF 0 elevation / 1 class
    std::vector<std::uint8_t> data;     // LWM/VTP: cell blocks in index order; TMF: section data
    std::vector<std::uint8_t> textures; // VTP: texture list; TMF: the index handed to TMFRender
    std::int32_t textureCount = 0;      // VTP: textures in the list
    void* tmfContext = nullptr;         // TMF: the TMFRender context of this section
    std::string fileName;               // the path as opened
    double north = 0.0;
    double south = 0.0;
    double east = 0.0;
    double west = 0.0;
    std::int64_t fileTime = 0; // modification time when read, seconds since the epoch
};

} // namespace tarnbrook
