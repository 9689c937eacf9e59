#include "generator/shell/start_up.h"

namespace varnock {

LoadResult startUp(GeneratorState& state, DisplayState& display, Reporter& reporter) {
    LoadResult loaded = loadSettings({state.settings, state.lineTypes, state.lists, state.store},
                                     SettingsSource::Default, reporter);
    // The Objects panel's label mode needs no change here: start-up inverts it and toggles it
    // once, which leaves the loaded mode and only makes the panel show its captions.
    ViewSettings& view = state.settings.view;
    // The loaded offsets are the last session's; they become the saved view before the bitmap
    // view starts at its defaults.
    display = DisplayState{};
    display.savedOffsetX = view.bitmapOffsetX;
    display.savedOffsetY = view.bitmapOffsetY;
    display.savedPixelSize = view.pixelSize;
    view.pixelSize = 10;
    view.bitmapOffsetX = 100;
    view.bitmapOffsetY = 100;
    view.zoom = 1;
    // Whatever the store holds after the load keeps its LOD8 cell list in step with it.
    state.store.n8.build(state.store);
    return loaded;
}

} // namespace varnock
