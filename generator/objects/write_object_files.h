#pragma once

#include "generator/objects/object_pass.h"
#include "generator/tracing/read_in.h"

namespace varnock {

class Clock;
struct LineTypeTable;

// What the tiled write needs to read the bitmap in again for each tile: read-in's parameters as
// READ DATA takes them (the READ-IN BOX is set per tile) and the parts of the state it works on.
// The stages should carry the object culling stage, so each tile's read-in builds its grid.
struct TileReadIn {
    ReadInParameters parameters;
    LineTypeTable& table;
    ReadInWorkspace& workspace;
    ReadInStages stages;
    Clock& clock;
};

// The READ-IN BOX of tile (i, j) of an n x n split of a W x H bitmap, row j = 0 in the south.
ReadInBox tileBox(int column, int row, int split, int width, int height);
// The tile's centre and size within the frame.
DynamicTile frameTile(const BitmapFrame& frame, int column, int row, int split);

// WRITE FILES: clears the diagnostics list, then one object pass over the store; or, with
// DYNAMIC OBJECTS checked and FILE SPLIT above 1, the tiled write: for each tile column i and
// row j the bitmap is read in again within the tile's box (the first tile from the file, the
// others on the pixel grid already traced) and one pass writes that tile's dynamic file. A tile
// without lines writes nothing; any other failed read-in ends the write. Afterwards the caller
// empties the READ-IN BOX boxes. The result is the last pass's, with the marks of all of them.
ObjectPassResult writeObjectFiles(MapPointStore& store, std::span<const std::string> assignments,
                                  const ObjectPassSettings& settings, int fileSplit, TileReadIn& readIn,
                                  const ObjectCulling& culling, RandomSource& random, ProcessRunner& runner,
                                  Reporter& reporter);

} // namespace varnock
