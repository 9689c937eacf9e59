#pragma once

#include <string>

namespace tarnbrook {

// A latitude or longitude as the viewer shows it, in the status bar and in the position comments
// of the LWM source: hemisphere letter, whole degrees and minutes ("N47* 30.00'") with "Position
// in minutes" ticked, else signed decimal degrees ("47.500000").
std::string latitudeText(double degrees, bool inMinutes);
std::string longitudeText(double degrees, bool inMinutes);

} // namespace tarnbrook
