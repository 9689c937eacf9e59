#pragma once

namespace varnock {

class MapPointStore;

// The run's direction at a store entry, as objects are turned and shifted sideways by it.
struct LineDirection {
    double orientation = 0; // degrees, 0 to 360, for the object's ORIENTATION
    double theta = 0;       // radians, 0 to 2 pi, for the side shift
};

// The direction from store entry `behind` to `ahead`, from their positions inside their LOD13
// cells. When `ahead` is an empty slot (x13 0) the global positions of `centre` + 7 and
// `centre` - 1 stand in, and when `behind` is one, those of `centre` + 1 and `centre` - 7.
// A direction straight north or south (no east-west component) is taken as the limit of the
// angle there, a quarter turn, never a division by zero. Entries outside the store read as empty.
LineDirection lineDirection(const MapPointStore& store, int centre, int ahead, int behind);

} // namespace varnock
