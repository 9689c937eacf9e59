#pragma once

#include <optional>
#include <string>

namespace tarnbrook {

class CTarnbrookDoc;

// What the status bar shows for a point of the view: latitude, longitude, the LOD8 cell, the
// LOD13 cell inside it and the area file pattern.
struct StatusTexts {
    std::string latitude;
    std::string longitude;
    std::string cell;
    std::string area;
    std::string file;
};

// The texts for the view point (x, y), or nothing while no LWM, VTP or TMF section is loaded (the
// status bar is then left as it is).
std::optional<StatusTexts> statusTextsAt(const CTarnbrookDoc& doc, double x, double y, bool minutes);

// The label of the info pane for the "Additional Info:" choice.
std::string infoLabel(int infoType);

} // namespace tarnbrook
