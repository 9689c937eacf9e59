#pragma once

#include "generator/model/bitmap_frame.h"
#include "generator/objects/object_definition.h"

#include <string>
#include <vector>

namespace varnock {

class AptFiles;
class CullingGrid;
class MapPointStore;
class RandomSource;
class Reporter;
struct StoreRun;

// Where a placed object is marked on the map: a point of pen width 4 in red at this map position
// (global LOD13 cell units, as the map transform takes them).
struct ObjectMark {
    double x = 0;
    double y = 0;
};
inline constexpr int kObjectMarkPenWidth = 4;

// What static placement reads besides the run and its definition.
struct StaticPlacement {
    const MapPointStore& store;
    const BitmapFrame& frame; // the project's frame; its centre is the file's reference point
    std::string objectPath;   // the folder of the library files, as typed
    CullingGrid* culling;     // null: no culling
    int cullAmount;           // AMOUNT: objects keep amount - 1 cells clear around them
    RandomSource& random;
};

// Places the objects of one definition along a run: a candidate point every few entries
// (the spacing follows the density, scaled by the density factor `factor`, and the group), sizes
// and parameters drawn for each, no object on an empty slot, a separator or next to a node point,
// the object turned along the run and shifted to its side, and culled by the grid. Each object goes
// to `apt` and gets its map mark. False when an .apt file could not be written.
bool placeStaticObjects(const StaticPlacement& placement, const StoreRun& run,
                        const StaticDefinition& definition, double factor, AptFiles& apt,
                        std::vector<ObjectMark>& marks, Reporter& reporter);

} // namespace varnock
