#pragma once

#include "viewer/view/draw_options.h"

class QSettings;

namespace tarnbrook {

// What the main window keeps between runs: the controls panel's switches, the chosen terrain
// palette and the one-time message bits. Read once when the main window is created and written
// once when it closes, in the settings group "Config".
struct ViewerConfig {
    DrawOptions options;
    int palette = 0;
    int warnings = 0;
};

// Missing values take their first-run defaults. "DrawTMF" and "Palette" are read only when the
// terrain library is present; without it terrain drawing stays off. A terrain type outside the
// three choices falls back to "Colour", since it selects a bit of the terrain flags.
ViewerConfig readViewerConfig(QSettings& settings, bool terrainAvailable);

void writeViewerConfig(QSettings& settings, const ViewerConfig& config);

} // namespace tarnbrook
