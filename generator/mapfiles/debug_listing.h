#pragma once

#include <string>
#include <vector>

namespace varnock {

class MapPointStore;
class Reporter;

// Tools "DEBUG": the store entries from index - 25 (at least 0) to index + 200 (at most N), one
// line each with the index, n8x, n8y, x13, y13, fill_right, type and grp13 in fixed columns,
// under a header that repeats after every 30 entry lines. Where a polygon ends (a separator
// after a point) a line gives its number and height.
std::vector<std::string> debugListing(const MapPointStore& store, int index);

// Clears the diagnostics list and fills it with the listing.
void showDebugListing(const MapPointStore& store, int index, Reporter& reporter);

// The index "--" lists from next: 25 back, not below 0.
int debugStepBack(int index);

// The index "+" lists from next: 25 on, back to 0 past N, then on past empty slots (x13 0).
int debugStepForward(const MapPointStore& store, int index);

} // namespace varnock
