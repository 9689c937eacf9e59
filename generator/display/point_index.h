#pragma once

namespace varnock {

class MapPointStore;

// The point index buttons: "+" / "-" step by 1 and -1, "++" / "- -" by 10 and -10 from `from`.
// Past the last point index the selection wraps to 0, below 0 to the last point index; empty
// slots (x13 0) are passed over in the direction of travel.
int stepPointIndex(const MapPointStore& store, int from, int delta);

} // namespace varnock
