#pragma once

#include "generator/model/terrain_grid.h"

#include <string>
#include <vector>

namespace varnock {

class MapPointStore;
struct StoreRun;

// The store entries a dynamic path visits, in walking order: every t-th entry from start + 2 to
// end - 13 (backward: from end - 13 down), t = R(Int(1 / density + 0.5)) and at least 1, or
// 10000 for a density of 0.000001 or less. A visited empty slot moves on in the walking direction
// to the next entry with a position; separators are passed over.
std::vector<int> pathWalk(const MapPointStore& store, const StoreRun& run, bool forward, double density);

// Where entry p puts a path: its position shifted sideways by `offset` (negative for the right
// side of the run), in hundred-thousandths of a degree.
LonLat pathPosition(const MapPointStore& store, int p, double offset);

// How an object moves from one path point to the next: the east and north distances in metres
// and the number of steps at `speed` (distance / speed / 10). A speed of 0 or less cannot be
// divided by; such an object takes kSlowestMove steps, the slowest move a path can hold, and so
// does one too small to give a number of steps.
struct PathMove {
    double dx = 0;
    double dy = 0;
    double steps = 0;
};
inline constexpr double kSlowestMove = 65535;
PathMove pathMove(LonLat from, LonLat to, double speed);

// The heading line of a move: "  SET_HEADING  0" north, "  SET_HEADING  32768" south, none when
// the object does not move, else the heading in 16-bit angle units.
std::string headingLine(const PathMove& move);

// The spawn nodes of a path over its walk: from the second point on, one node per point, numbered
// from `firstSpawn`, each setting the previous point's position and moving to the point. Returns
// the number of nodes written.
int writeSpawnNodes(std::string& out, const MapPointStore& store, const std::vector<int>& walk, double offset,
                    double altitude, double speed, int firstSpawn);

} // namespace varnock
