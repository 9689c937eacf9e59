#pragma once

#include "viewer/simlink/link_timing.h"

#include <ostream>

namespace tarnbrook {

inline constexpr const char* kNoSimulatorLink = "no simulator link";

// tarnbrook --link-status: connects as Follow does and prints which link answered and where the
// aircraft is, the position as the status bar shows it ("Position in minutes" or degrees):
//
//   Link: FSUIPC
//   Latitude: N51* 30.00'
//   Longitude: W0* 15.00'
//   Heading: 90.0
//
// Returns 0, or 1 after printing "no simulator link" when no link gives a position.
int runLinkStatus(std::ostream& out, bool minutes, LinkTiming timing = {});

} // namespace tarnbrook
