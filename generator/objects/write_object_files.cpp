/*
 * Computes each tile's read-in box and frame part, then runs the object pass either once over the
 * whole frame or, for a tiled dynamic write, once per tile after reading the bitmap in again
 * within that tile's box. Marks from every pass are gathered into the result.
 */
#include "generator/objects/write_object_files.h"

#include "generator/model/number_format.h"
#include "generator/model/reporter.h"

namespace varnock {

ReadInBox tileBox(int column, int row, int split, int width, int height) {
    const auto cut = [split](int k, int size) {
        // Example: split 3 over 100 pixels gives cuts 0, 33, 66 and 100.
        return static_cast<int>(Int(static_cast<double>(k) * size / split));
    };
    // Rows count from the bottom of the bitmap: with split 2 and height 300, row 0 covers pixels
    // 150 to 300.
    return {cut(column, width), cut(column + 1, width), cut(split - row - 1, height),
            cut(split - row, height)};
}

DynamicTile frameTile(const BitmapFrame& frame, int column, int row, int split) {
    const double sizeX = frame.sizeX / split;
    const double sizeY = frame.sizeY / split;
    // Example: centre latitude 51.5, height 0.3 and split 2 put row 0 at 51.5 - 0.15 + 0.075 =
    // 51.425.
    return {column,
            row,
            frame.centreLatitude - frame.sizeY / 2 + sizeY / 2 + row * sizeY,
            frame.centreLongitude - frame.sizeX / 2 + sizeX / 2 + column * sizeX,
            sizeX,
            sizeY};
}

ObjectPassResult writeObjectFiles(MapPointStore& store, std::span<const std::string> assignments,
                                  const ObjectPassSettings& settings, int fileSplit, TileReadIn& readIn,
                                  const ObjectCulling& culling, RandomSource& random, ProcessRunner& runner,
                                  Reporter& reporter) {
    reporter.clearDiagnostics();
    if (!settings.dynamicObjects || fileSplit <= 1)
        return runObjectPass(store, assignments, settings, wholeFrameTile(settings.frame), culling, random,
                             runner, reporter);

    ObjectPassResult last;
    std::vector<ObjectMark> marks;
    bool first = true;
    for (int i = 0; i < fileSplit; ++i) {
        for (int j = 0; j < fileSplit; ++j) {
            ReadInParameters p = readIn.parameters;
            p.box = tileBox(i, j, fileSplit, settings.frame.width, settings.frame.height);
            // Only the very first read-in loads the file. first turns false even when that tile
            // has no polygons, so every later tile reuses the pixel grid.
            p.keepPixelGrid = !first;
            const ReadInResult r = varnock::readIn(p, store, readIn.table, readIn.workspace, readIn.stages,
                                                   reporter, readIn.clock, random);
            first = false;
            if (r.outcome == ReadInOutcome::NoPolygons)
                continue;
            // Any other failed read-in returns a default result without marks.
            if (!r.succeeded())
                return {};
            last = runObjectPass(store, assignments, settings, frameTile(settings.frame, i, j, fileSplit),
                                 culling, random, runner, reporter);
            marks.insert(marks.end(), last.marks.begin(), last.marks.end());
            if (!last.succeeded)
                return last;
        }
    }
    // When every tile had no polygons, the result has no marks and still reports success.
    last.marks = std::move(marks);
    last.succeeded = true;
    return last;
}

} // namespace varnock
