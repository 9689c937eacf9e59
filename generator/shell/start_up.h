#pragma once

#include "generator/display/display_state.h"
#include "generator/model/reporter.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/load_settings.h"

namespace varnock {

// The start-up steps that concern the state rather than the windows: the default settings are
// loaded, the display starts afresh with the loaded bitmap offsets and pixel size as the bitmap
// part of its saved view (so RECALL returns to where the last session ended), the bitmap view
// gets pixel size 10 and offset (100, 100), the map view zoom 1, and the LOD8 cell list is
// rebuilt from the store. The window then shows its panels, draws the view, selects point 0 and
// fills the catalogues.
LoadResult startUp(GeneratorState& state, DisplayState& display, Reporter& reporter);

} // namespace varnock
