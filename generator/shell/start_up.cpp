#include "generator/shell/start_up.h"

namespace varnock {

LoadResult startUp(GeneratorState& state, Reporter& reporter) {
    LoadResult loaded = loadSettings({state.settings, state.lineTypes, state.lists, state.store},
                                     SettingsSource::Default, reporter);
    // The Objects panel's label mode needs no change here: start-up inverts it and toggles it
    // once, which leaves the loaded mode and only makes the panel show its captions.
    ViewSettings& view = state.settings.view;
    view.pixelSize = 10;
    view.bitmapOffsetX = 100;
    view.bitmapOffsetY = 100;
    view.zoom = 1;
    return loaded;
}

} // namespace varnock
