/*
 * Maps each editor mode to the text of the mode box, with no mode as an empty string.
 */
#include "generator/editor/editor_state.h"

namespace varnock {

std::string modeText(EditorMode mode) {
    switch (mode) {
    case EditorMode::None:
        return "";
    case EditorMode::Points:
        return "points";
    case EditorMode::Lines:
        return "lines";
    case EditorMode::Polygon:
        return "polygon";
    case EditorMode::SetColour:
        return "set colour";
    case EditorMode::PickColour:
        return "pick colour";
    case EditorMode::Background:
        return "background";
    case EditorMode::NoVtp:
        return "no vtp";
    }
    // Reached only for a value outside the named modes.
    return "";
}

} // namespace varnock
