#pragma once

#include "generator/model/bitmap_frame.h"
#include "generator/objects/object_definition.h"

#include <string>
#include <tuple>
#include <vector>

namespace varnock {

class MapPointStore;
class RandomSource;
struct StoreRun;

// The part of the project one dynamic file covers: a tile of the tiled write, or the whole frame.
struct DynamicTile {
    int column = 0; // i, from the west
    int row = 0;    // j, from the south
    double centreLatitude = 0;
    double centreLongitude = 0;
    double sizeX = 0;
    double sizeY = 0;
};

// The tile of the whole frame, numbered 0, 0.
DynamicTile wholeFrameTile(const BitmapFrame& frame);

// The dynamic-scenery macro source of one object pass: the database header and the loading and
// activation sections, then for every run of the store its object chain, object definitions and
// paths, then the end. Only the first 220 objects are defined in full; objects numbered above
// them keep their chain entry and definition label, and an assignment that begins when 221
// objects exist makes none.
class DynamicSource {
public:
    static constexpr int kObjectLimit = 221;
    // Objects past the limit are labels only; numbering stops at the largest 16-bit number, so a
    // count typed with a few zeros too many cannot fill the memory with them.
    static constexpr int kLastObjectNumber = 32767;

    struct Options {
        double pathDensity = 1;   // DENSITY: 1 every point of a run, 0.5 every second, ...
        double minimumLength = 0; // LENGTH: runs of fewer entries get no dynamic objects
    };

    DynamicSource(const BitmapFrame& frame, const DynamicTile& tile, Options options);

    // Every run in store order: begin, its dynamic assignments, end. `moreRunsFollow` is false
    // only for the last run, whose chain ends the file's object list.
    void beginRun(const StoreRun& run);
    void addAssignment(const MapPointStore& store, const StoreRun& run,
                       const DynamicDefinition& definition, RandomSource& random);
    void endRun(bool moreRunsFollow);

    // The whole source text, with its end.
    std::string finish();

    int objects() const { return objects_; }
    int pathNodes() const { return spawnNodes_; }

private:
    struct Path {
        std::tuple<double, bool, double, double> key; // offset, right side, direction, altitude
        int number = 0;
        int firstSpawn = 0;
        int lastSpawn = 0;
        bool hasSpawns = false;
    };

    const Path& choosePath(const MapPointStore& store, const StoreRun& run,
                           const DynamicDefinition& definition, std::vector<int>& walk, bool& isNew);
    void addObject(const DynamicDefinition& definition, const Path& path, int carsPlaced,
                   RandomSource& random);
    std::string pathLabel(const Path& path) const;

    Options options_;
    std::string file_;
    std::string chain_;
    std::string definitions_;
    std::string paths_;
    int polygon_ = -1;
    std::vector<Path> polygonPaths_;
    int lastObject_ = 0;
    int objects_ = 0;
    int spawnNodes_ = 0;
};

} // namespace varnock
