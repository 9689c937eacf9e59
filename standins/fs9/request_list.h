#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace fs9 {

class AircraftValues;

// Serves the list of requests a FSUIPC or FDSConnection client queued in its section, in order:
// a read {1, offset, size, token, size bytes} gets its bytes filled, a write {2, offset, size,
// size bytes} is taken; 0 ends the list. True when the whole list was served; false at the first
// request of another kind, one that runs past the section, or one outside the offset space. The
// requests before it stay served.
bool serveRequests(std::span<std::uint8_t> section, AircraftValues& values, const std::string& link);

} // namespace fs9
