#pragma once

#include "generator/model/reporter.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/load_settings.h"

namespace varnock {

// The start-up steps that concern the state rather than the windows: the default settings are
// loaded, the bitmap view gets pixel size 10 and offset (100, 100), the map view zoom 1, and the
// LOD8 cell list is rebuilt from the store. The window then shows its panels, resets and draws
// the view, selects point 0 and fills the catalogues.
LoadResult startUp(GeneratorState& state, Reporter& reporter);

} // namespace varnock
