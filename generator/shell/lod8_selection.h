#pragma once

#include "generator/shell/project_settings.h"
#include "generator/writers/lwm_cell_selection.h"

namespace varnock {

// The LOD8 Squares panel as both writers read it: PROCESS ALL and the twenty boxes' checks.
inline Lod8Selection lod8Selection(const Lod8SquaresPanel& panel) {
    return {panel.processAll, panel.squares};
}

} // namespace varnock
